#include "drive/GameAccess.h"

#include "app/Installation.h"
#include "drive/Driver.h"
#include "engine/core/World.h"
#include "engine/host/AssetCheck.h"
#include "framework/check/GameAssetCheck.h"

using namespace engine;

bool GameAccess::IsSceneSetUp(const std::string& a_name) {
    return TheWorld().ActiveSceneName() == a_name && !TheWorld().IsLoading();
}

void GameAccess::RunCommand(const std::string&) {
    throw DriveError("the game has no commands yet");
}

void GameAccess::CheckAssets(AssetCheck& a_check) {
    CheckGameAssets(a_check);
    CheckSourceNames(a_check, Installation::SourceFolder() + "/src");
}
