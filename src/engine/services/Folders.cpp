/*
 * Works out where a run keeps its data, from environment variables or from one given folder, and
 * writes whole files there. A file is written as a draft beside its target and then renamed over
 * it. ReplaceFile adds only the log message to ReplaceFileQuietly.
 */
#include "engine/services/Folders.h"

#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

/// By the desktop's convention, a variable that holds no absolute path counts as unset.
fs::path FromEnvironment(const char* a_variable, const fs::path& a_default) {
    const char* value = std::getenv(a_variable);
    return value && fs::path(value).is_absolute() ? value : a_default;
}

}  // namespace

Folders& Folders::Instance() {
    return RunLocal<Folders>();
}

Folders Folders::ForUser() {
    const fs::path home = FromEnvironment("HOME", fs::current_path());
    return {
        .m_profile = FromEnvironment("XDG_DATA_HOME", home / ".local/share") / "soruna",
        .m_cache = FromEnvironment("XDG_CACHE_HOME", home / ".cache") / "soruna",
        .m_pictures = FromEnvironment("XDG_PICTURES_DIR", home / "Pictures") / "Soruna",
    };
}

Folders Folders::Inside(const fs::path& a_profile) {
    // Made absolute at once, so that a later change of the working directory does not move the
    // folders.
    const fs::path profile = fs::absolute(a_profile);
    return {.m_profile = profile, .m_cache = profile / "cache", .m_pictures = profile / "pictures"};
}

std::int64_t FreeBytes(const fs::path& a_path) {
    std::error_code error;
    // The query needs a path that exists, so this climbs to the nearest one: for /data/a/b.bin
    // with only /data present, it asks about /data.
    fs::path existing = a_path;
    while (!fs::exists(existing, error) && existing.has_relative_path()) existing = existing.parent_path();
    const fs::space_info space = fs::space(existing, error);
    return error ? 0 : static_cast<std::int64_t>(space.available);
}

std::error_code ReplaceFileQuietly(const fs::path& a_file, std::span<const std::uint8_t> a_bytes) {
    std::error_code error;
    fs::create_directories(a_file.parent_path(), error);

    const fs::path draft = a_file.string() + ".part";
    std::ofstream stream(draft, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(a_bytes.data()), static_cast<std::streamsize>(a_bytes.size()));
    // Closed before the test, because buffered bytes may fail to reach the disk only now.
    stream.close();
    if (stream) {
        fs::rename(draft, a_file, error);
    } else {
        error.assign(errno, std::generic_category());
    }
    if (stream && !error) return {};

    // A code of its own, so that the removal does not replace the first error.
    std::error_code ignored;
    fs::remove(draft, ignored);
    // The fallback matters where errno was 0: an empty code would tell the caller that the write
    // succeeded.
    return error ? error : std::make_error_code(std::errc::io_error);
}

bool ReplaceFile(const fs::path& a_file, std::span<const std::uint8_t> a_bytes) {
    const std::error_code error = ReplaceFileQuietly(a_file, a_bytes);
    if (error) Log::Error("Cannot write {} ({}).", a_file.string(), error.message());
    return !error;
}

}  // namespace engine
