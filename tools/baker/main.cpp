#include <fmt/format.h>

#include <cstdlib>

#include "baker/Baker.h"

int main(int a_count, char** a_arguments) try {
    if (a_count != 3) {
        fmt::print(stderr, "Usage: soruna-bake SOURCE_DIR OUT_DIR\n");
        return EXIT_FAILURE;
    }
    const baker::Report report = baker::Bake(a_arguments[1], a_arguments[2]);
    for (const std::string& error : report.m_errors) fmt::print(stderr, "{}\n", error);
    if (report.m_baked > 0) fmt::print("Baked {} assets; {} were up to date.\n", report.m_baked, report.m_upToDate);
    return report.m_errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
