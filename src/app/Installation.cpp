/*
 * Finds the asset folders at run time and hands out the source path and version fixed at build
 * time.
 */
#include "app/Installation.h"

#include <filesystem>

namespace fs = std::filesystem;

std::vector<std::string> Installation::AssetFolders() {
    std::error_code unknown;
    // A program at /opt/game/bin/soruna looks in /opt/game/share/soruna. A failed link read sets
    // the error, which leads to the build tree's folders below.
    const fs::path installed = fs::read_symlink("/proc/self/exe", unknown).parent_path().parent_path() / "share/soruna";
    if (!unknown && fs::exists(installed / "settings.yaml", unknown)) return {installed.string()};
    return {SORUNA_BAKED_DIR, SourceFolder() + "/assets"};
}

std::string Installation::SourceFolder() {
    return SORUNA_SOURCE_DIR;
}

std::string Installation::Version() {
    return SORUNA_VERSION;
}
