/*
 * Runs one of three jobs chosen on the command line: a script, an asset check or a benchmark. The
 * arguments are parsed into locals and Driver::Options, and no job starts until exactly one has
 * been asked for. Errors travel as exceptions to the handler of main, which prints them and exits
 * with 1.
 */
#include <fmt/core.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>

#include "drive/CheckAssets.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "drive/bench/Bench.h"
#include "engine/host/CommandLine.h"

namespace {

constexpr int kHighestFrameRate = 1000;

// Faults go to stderr and the count to stdout, so the two can be piped apart. The set prints them
// sorted, each text once.
int ReportAssetFaults(const std::vector<std::string>& a_overlays) {
    const std::set<std::string> faults = CheckAssets(a_overlays);
    for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
    fmt::print("{} faults in the assets\n", faults.size());
    return faults.empty() ? 0 : 1;
}

void Play(const Driver::Options& a_options, const std::string& a_script) {
    std::ifstream file;
    // For "-" the file stays unopened, and that is what selects std::cin below.
    if (a_script != "-") {
        // On some platforms a folder opens without error and then yields no lines, so it is
        // refused first.
        if (std::filesystem::is_directory(a_script)) throw DriveError(a_script + " is a folder, not a script");
        file.open(a_script);
        if (!file) throw DriveError("cannot read " + a_script);
    }
    Driver driver(a_options);
    RunScript(driver, file.is_open() ? file : std::cin, file.is_open() ? a_script : "stdin");
}

}  // namespace

int main(int a_count, char** a_arguments) try {
    Driver::Options options;
    std::string overlay, script;
    // Zero frames a second can only mean that --fps was absent, as the option's range starts at 1.
    std::int64_t seed = 1, framesPerSecond = 0;
    bool checksAssets = false, runsBench = false, printsJson = false;

    engine::CommandLine line("soruna-drive", "Plays Soruna from a script, with no window, as fast as it goes.");
    line.AddText("script", "SCRIPT|-", script, "One verb a line; see docs/driver.md");
    line.AddText("--profile", "DIR", options.m_profile, "Keep the save here instead of in a temporary folder");
    line.AddText("--overlay", "DIR", overlay, "Lay these data files over the assets");
    line.AddNumber("--seed", seed, 0, std::numeric_limits<std::int64_t>::max(), "Seed of the game and the monkey");
    line.AddSize("--size", options.m_size, "The window's size in pixels");
    line.AddNumber("--fps", framesPerSecond, 1, kHighestFrameRate, "Frames a second, whatever the game asks for");
    line.AddFlag("--check-assets", checksAssets, "Load every data file and resolve every name in it");
    line.AddFlag("--bench", runsBench, "Measure the engine and every scene");
    line.AddFlag("--json", printsJson, "With --bench: print JSON instead of a table");
    if (const std::optional<int> exitCode = line.Parse(a_count, a_arguments)) return *exitCode;

    // A script with --bench adds up to 2 and no job to 0, so both are refused. An empty script
    // name counts as none.
    if (int{!script.empty()} + int{checksAssets} + int{runsBench} != 1 || (printsJson && !runsBench)) {
        throw DriveError("give one of SCRIPT, --check-assets or --bench [--json]");
    }
    if (!overlay.empty()) {
        if (!std::filesystem::is_directory(overlay)) throw DriveError("there is no folder " + overlay);
        options.m_overlays.push_back(overlay);
    }
    // Neither cast can change a value: the seed is at least 0, the rate at most 1000.
    options.m_seed = static_cast<std::uint64_t>(seed);
    options.m_framesPerSecond = static_cast<int>(framesPerSecond);

    if (checksAssets) return ReportAssetFaults(options.m_overlays);
    if (runsBench) {
        Bench bench;
        bench.RunAll();
        fmt::print("{}", printsJson ? bench.AsJson() : bench.AsTable());
    } else {
        Play(options, script);
    }
    return 0;
} catch (const std::exception& error) {
    // The locals of main are already destroyed here; only the exception can be used.
    fmt::print(stderr, "soruna-drive: {}\n", error.what());
    return 1;
}
