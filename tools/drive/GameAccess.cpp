#include "drive/GameAccess.h"

#include "app/Installation.h"
#include "drive/Driver.h"
#include "engine/core/World.h"
#include "engine/host/AssetCheck.h"
#include "framework/check/GameAssetCheck.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/root/KVO_System.h"
#include "framework/scene/KVO_Fade.h"
#include "framework/scene/KVO_Scene.h"
#include "framework/scene/KVO_SceneManager.h"

using namespace engine;

bool GameAccess::IsSceneSetUp(const std::string& a_name) {
    if (TheWorld().ActiveSceneName() != a_name || TheWorld().IsLoading()) return false;
    const KVO_Scene* scene = KVO_System::Exists() ? KVO_System::SceneManager()->GetCurrentScene() : nullptr;
    if (!scene) return true;                                 // A bare fixture scene has no set-up to wait for.
    if (KVO_System::SceneManager()->IsBusy()) return false;  // It is being left or reloaded.
    // The logo's set-up ends by leaving it, and the result's by going home once her lines are tapped through, so
    // each counts from the end of its fade-in.
    if (a_name == EnumName(Scene::Logo) || a_name == EnumName(Scene::Result))
        return KVO_System::Instance()->IsReady() && KVO_System::Fade()->MaskColor().a == 0;
    return scene->IsSetup();
}

void GameAccess::RunCommand(const std::string& a_text) {
    if (!KVO_System::Exists() || !KVO_System::Instance()->IsReady()) {
        throw DriveError("the game has not started up yet: wait for a scene first");
    }
    if (!KVO_System::GlobalCommand()->Exec(a_text)) throw DriveError(fmt::format("'{}' is no command", a_text));
}

void GameAccess::CheckAssets(AssetCheck& a_check) {
    CheckGameAssets(a_check);
    CheckSourceNames(a_check, Installation::SourceFolder() + "/src");
}
