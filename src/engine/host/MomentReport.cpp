#include "engine/host/MomentReport.h"

#include <unistd.h>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <optional>

#include <fmt/format.h>

namespace engine {
namespace {

std::optional<int> ReportDescriptor() {
    const char* value = std::getenv("SORUNA_REPORT_FD");
    if (!value) return {};
    const std::string_view text = value;
    int descriptor = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), descriptor);
    if (error != std::errc() || end != text.data() + text.size() || descriptor < 0) return {};
    return descriptor;
}

}  // namespace

void ReportMoment(std::string_view a_name) {
    static const std::optional<int> s_descriptor = ReportDescriptor();
    if (!s_descriptor) return;
    const auto nanoseconds =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
    const std::string line = fmt::format("{} {}\n", a_name, nanoseconds.count());
    // One short write to a pipe is never split. A reader that has gone away only loses the line.
    [[maybe_unused]] const ssize_t written = write(*s_descriptor, line.data(), line.size());
}

}  // namespace engine
