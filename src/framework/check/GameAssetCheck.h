// The game's part of the asset check: its tables, and the names that data and code give to what they define.
#pragma once

#include <filesystem>

namespace engine {
class AssetCheck;
}

/// Checks the tables and teaches the check the game's kinds of name. Call it before AssetCheck::Run.
/// Throws a DataError when a table does not load, because no name can be resolved then.
void CheckGameAssets(engine::AssetCheck& a_check);

/// After CheckGameAssets: resolves the text keys, cues, effects, saved entries, scenes and commands that string
/// literals name in the C++ files below the folder. A line that says `// not a key` is left alone.
void CheckSourceNames(engine::AssetCheck& a_check, const std::filesystem::path& a_folder);
