#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <string>

namespace baker {

class Palette;

/// The other sheets whose sprites a sheet shows with `<image href="sheet/sprite">`.
class Lenders {
public:
    struct Picture {
        std::string m_dataUri;
        glm::vec2 m_size{};
    };

    /// Reads the sheets under the art folder that the borrower's text names.
    Lenders(const std::string& a_borrowerText, const std::filesystem::path& a_artFolder, const Palette& a_palette,
            std::string a_styles);

    /// Everything that the borrowed pictures depend on.
    std::string Inputs() const;
    /// Takes `sheet/sprite`; empty when there is no such sprite.
    std::optional<Picture> Draw(const std::string& a_name) const;

private:
    struct Source {
        std::filesystem::path m_file;
        std::string m_text;
    };

    std::map<std::string, Source> m_sheets;
    std::string m_styles;
};

}  // namespace baker
