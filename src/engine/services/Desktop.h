#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Hands links and shared pictures to the desktop's opener. Without an opener it only records them.
class Desktop {
public:
    /// This run's desktop.
    static Desktop& Instance();

    /// The program that is started with each link or file as its one argument.
    void SetOpener(std::string a_program) { m_opener = std::move(a_program); }

    /// Opens a web or mail address, such as the store page. Anything else is refused with a warning.
    bool OpenLink(std::string_view a_url);

    /// A desktop has no share sheet: this shows the picture, from where the player can pass it on, and logs the words.
    bool Share(std::string_view a_text, std::string_view a_link, const std::filesystem::path& a_image);

    /// Every link and file handed over in this run.
    const std::vector<std::string>& Opened() const { return m_opened; }

private:
    bool Open(std::string a_target);

    std::string m_opener;
    std::vector<std::string> m_opened;
};

}  // namespace engine
