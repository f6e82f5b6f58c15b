#include "meta/home/KVO_Home.h"

#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/root/KVO_System.h"
#include "framework/scene/KVO_SceneManager.h"
#include "ui/shared/KVO_UICommon.h"

void KVO_Home::GotoScene(bool a_isFromResult) {
    s_isFromResult = a_isFromResult;
    KVO_System::SceneManager()->GotoScene(Scene::Home);
}

Task KVO_Home::OnPostSetup() {
    KVO_System::UICommon()->CollisionBlock()->SetActive(false);
    return {};
}

void KVO_Home::OnUpdate() {
    if (std::exchange(*s_isCharaChange, false)) StartTask(KVO_System::GlobalCommand()->CoCharaChange());
}
