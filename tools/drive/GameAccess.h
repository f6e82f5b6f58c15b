#pragma once

#include <string>

namespace engine {
class AssetCheck;
}

/// The few things that the driver has to ask of the game itself.
class GameAccess {
public:
    static bool IsSceneSetUp(const std::string& a_name);
    static void RunCommand(const std::string& a_text);
    /// Adds the game's kinds of names, and runs its own checks.
    static void CheckAssets(engine::AssetCheck& a_check);
};
