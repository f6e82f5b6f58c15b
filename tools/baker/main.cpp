#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>

#include "baker/Baker.h"

int main(int a_count, char** a_arguments) try {
    if (a_count != 3) {
        fmt::print(stderr, "Usage: soruna-bake SOURCE_DIR OUT_DIR\n");
        return EXIT_FAILURE;
    }
    // A line as each thing is baked, as the compiler's build shows, so that a first bake of a minute is not silent.
    const auto showProgress = [](int a_done, int a_total, const std::string& a_output) {
        fmt::print("[{}/{}] {}\n", a_done, a_total, a_output);
        std::fflush(stdout);
    };
    const baker::Report report = baker::Bake(a_arguments[1], a_arguments[2], showProgress);
    for (const std::string& error : report.m_errors) fmt::print(stderr, "{}\n", error);
    if (report.m_baked > 0) fmt::print("Baked {} assets; {} were up to date.\n", report.m_baked, report.m_upToDate);
    return report.m_errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
