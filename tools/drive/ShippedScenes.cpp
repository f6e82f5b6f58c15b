#include "drive/ShippedScenes.h"

#include "app/Installation.h"
#include "engine/core/AssetStore.h"

std::vector<std::string> ShippedScenes() {
    engine::AssetStore store;
    for (const std::string& folder : Installation::AssetFolders()) store.AddFolder(folder);
    std::vector<std::string> scenes = store.Names("scenes");
    // One leaves by itself, one only stands between two others, and one is loaded on top of the battle.
    for (const char* passing : {"Logo", "SceneTo", "Ranking"}) std::erase(scenes, passing);
    return scenes;
}
