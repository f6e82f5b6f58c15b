#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <system_error>

namespace engine {

/// The folders the game may write to. They need not exist yet.
struct Folders {
    /// This run's folders.
    static Folders& Instance();
    /// The user's own data, cache and pictures folders.
    static Folders ForUser();
    /// Everything under one folder.
    static Folders Inside(const std::filesystem::path& a_profile);

    std::filesystem::path m_profile;
    std::filesystem::path m_cache;
    std::filesystem::path m_pictures;
};

/// Bytes available on the volume that holds, or would hold, the path; 0 when that cannot be told.
std::int64_t FreeBytes(const std::filesystem::path& a_path);

/// Writes a whole file, making its folder. A failure is logged and leaves an earlier file of that name as it was.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& a_file, std::span<const std::uint8_t> a_bytes);
/// The same without logging, so that it can run off the game's thread: what went wrong, if anything.
[[nodiscard]] std::error_code ReplaceFileQuietly(const std::filesystem::path& a_file,
                                                 std::span<const std::uint8_t> a_bytes);

}  // namespace engine
