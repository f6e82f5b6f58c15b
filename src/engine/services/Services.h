#pragma once

#include <filesystem>
#include <stdexcept>

namespace engine {

/// How a run's services meet the machine.
struct ServiceOptions {
    /// Keeps the save, the cache and the pictures in this one folder. Empty means the user's own folders.
    std::filesystem::path m_profile;
    /// Lets links and shares reach the desktop. Only the game's own binary turns this on.
    bool m_opensDesktop = false;
};

/// Another running copy holds the profile.
class ProfileInUse : public std::runtime_error {
public:
    explicit ProfileInUse(const std::filesystem::path& a_profile);
    const std::filesystem::path& Profile() const { return m_profile; }

private:
    std::filesystem::path m_profile;
};

/// Connects this run's folders, preferences and ranking to the disk; call it once, before the first scene.
/// Until then they work in memory. Throws ProfileInUse, before it reads anything, when another running copy holds the
/// profile, because two games saving to one file would overwrite each other's progress.
void OpenServices(const ServiceOptions& a_options);

}  // namespace engine
