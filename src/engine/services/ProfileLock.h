#pragma once

#include <filesystem>

namespace engine {

/// Marks a profile folder as in use until it is destroyed or the process ends, however that happens.
class ProfileLock {
public:
    ProfileLock() = default;
    ProfileLock(const ProfileLock&) = delete;
    ~ProfileLock();

    /// False only when someone else holds the folder. One that cannot be made or locked is not refused: the game
    /// still plays, and its saves report their own failures.
    bool Acquire(const std::filesystem::path& a_folder);

private:
    void Release();

    int m_descriptor = -1;
};

}  // namespace engine
