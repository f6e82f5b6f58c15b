/*
 * Passes links and pictures to an external opener program, and records each target that gets past
 * the checks in OpenLink or Share.
 */
#include "engine/services/Desktop.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"

namespace engine {

namespace {

/// The opener would as readily start a local program or take an option.
constexpr std::string_view kLinkSchemes[] = {"https://", "http://", "mailto:"};

}  // namespace

Desktop& Desktop::Instance() {
    return RunLocal<Desktop>();
}

bool Desktop::OpenLink(std::string_view a_url) {
    if (std::ranges::none_of(kLinkSchemes, [&](std::string_view a_scheme) { return a_url.starts_with(a_scheme); })) {
        Log::Warning("'{}' is not a web or mail address.", a_url);
        return false;
    }
    return Open(std::string(a_url));
}

bool Desktop::Share(std::string_view a_text, std::string_view a_link, const std::filesystem::path& a_image) {
    Log::Info("Share: {} {} {}", a_text, a_link, a_image.string());
    if (std::error_code error; !std::filesystem::is_regular_file(a_image, error)) {
        Log::Warning("There is no picture to share.");
        return false;
    }
    // An absolute path does not depend on the opener's working directory, and its leading slash
    // keeps it from being read as an option.
    return Open(std::filesystem::absolute(a_image));
}

// Records the target before starting anything, so it is listed even when the start fails. True
// means only that the opener was started, or that none is set; its exit status is dropped by the
// thread that reaps it.
bool Desktop::Open(std::string a_target) {
    m_opened.push_back(a_target);
    if (m_opener.empty()) return true;

    char* const arguments[] = {m_opener.data(), a_target.data(), nullptr};
    pid_t child = 0;
    // The function returns its error number instead of setting errno. No shell is involved, so
    // spaces in the target do not split it.
    if (const int error = posix_spawnp(&child, m_opener.c_str(), nullptr, nullptr, arguments, environ)) {
        Log::Warning("Cannot start {} ({}).", m_opener, std::strerror(error));
        return false;
    }
    // The opener may live as long as the browser it starts.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace engine
