#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The saved key-value store. Changes stay in memory until Flush writes them all in one transaction.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    /// What Open found, so that the game can tell the player.
    enum class Opening { Read, KeptAside, LeftUnread };

    /// This run's store.
    static Preferences& Instance();

    /// Loads the file and saves to it from now on. A damaged file is kept aside and the store starts empty.
    void Open(const std::filesystem::path& a_file);
    /// Read for a missing file too, and for a store that was never opened.
    Opening HowOpened() const { return m_opening; }

    bool HasKey(std::string_view a_key) const;
    /// Null for a missing key.
    const Value* Find(std::string_view a_key) const;

    /// A missing key, or one that holds another type, gives the default.
    int GetInt(std::string_view a_key, int a_default = 0) const;
    float GetFloat(std::string_view a_key, float a_default = 0.0f) const;
    std::string GetString(std::string_view a_key, std::string_view a_default = {}) const;

    void SetInt(std::string_view a_key, int a_value);
    void SetFloat(std::string_view a_key, float a_value);
    void SetString(std::string_view a_key, std::string_view a_value);
    void DeleteAll();

    /// False, with an error in the log, when nothing was saved: the last good save stays, and the next call tries
    /// again.
    [[nodiscard]] bool Flush();

    /// What a restart would load.
    const Values& Saved() const { return m_saved; }

private:
    std::filesystem::path m_file;
    Values m_values;
    Values m_saved;
    Opening m_opening = Opening::Read;
};

}  // namespace engine
