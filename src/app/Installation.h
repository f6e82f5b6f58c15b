#pragma once

#include <string>
#include <vector>

/// Where this copy of the game keeps its files.
class Installation {
public:
    /// The data and the baked assets: beside an installed program, otherwise in the source and build trees.
    static std::vector<std::string> AssetFolders();
    /// The source tree that this program was built from, for the tools and tests.
    static std::string SourceFolder();
    static std::string Version();
};
