// KVO_Home: the three buttons that open the stage list.
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/root/KVO_System.h"
#include "framework/scene/KVO_Fade.h"
#include "framework/scene/KVO_SceneManager.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_LocalDataManager.h"
#include "meta/home/KVO_Home.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/windows/KVO_UIStageSelectWindow.h"

namespace {

constexpr std::string_view kNormal = "Velkor";
constexpr std::string_view kHard = "VelkorHard";
constexpr std::string_view kTutorial = "VelkorTutorial";

bool IsStageListMoving() {
    const KVO_UIStageSelectWindow* window = KVO_System::UICommon()->DifficultySelect();
    return window->IsOpen() && (window->IsOpening() || window->IsClosing());
}

const KVO_List_StageParam* FirstStage(int a_hard) {
    for (const KVO_List_StageParam& stage : KVO_System::Parameter()->Stage()) {
        // The table games have rows in the same table.
        if (stage.IsRunnerStage() && stage.m_index == 0 && stage.m_hard == a_hard) return &stage;
    }
    return nullptr;
}

void Light(Node* a_litLook, Node* a_unlitLook, bool a_isLit) {
    if (a_litLook) a_litLook->SetActive(a_isLit);
    if (a_unlitLook) a_unlitLook->SetActive(!a_isLit);
}

}  // namespace

Task KVO_Home::OnRunButton(Course a_course) {
    // The footer lies above the input block, so it has to keep out of a pop-up's way by itself.
    if (KVO_System::Fade()->IsFade() || IsStageListMoving() || IsPopupOpen()) return {};
    const KVO_List_StageParam* stage = FirstStage(static_cast<int>(a_course));
    if (!stage) return {};
    KVO_System::LocalData()->SetCurrentStageParam(stage);
    KVO_GlobalCommand* flows = KVO_System::GlobalCommand();
    switch (a_course) {
        case Course::Normal: flows->StartVelkor(); break;
        case Course::Hard: flows->StartVelkorHard(); break;
        case Course::Tutorial: flows->StartVelkorTutorial(); break;
    }
    LightRunButton(stage->m_gametype);
    return {};
}

void KVO_Home::LightRunButton(std::string_view a_gameType) {
    Light(m_uiButtonNormalToggleOn, m_uiButtonNormalToggleOff, a_gameType == kNormal);
    Light(m_uiButtonHardToggleOn, m_uiButtonHardToggleOff, a_gameType == kHard);
    Light(m_uiButtonTutorialToggleOn, m_uiButtonTutorialToggleOff, a_gameType == kTutorial);
}

// After a run the stage list opens again and takes the input block over. With no list to open, the block must go.
void KVO_Home::ResumeStageSelect() {
    const KVO_List_StageParam* stage = KVO_System::LocalData()->CurrentStageParam();
    if (stage && KVO_System::SceneManager()->GetLastSceneName() == EnumName(Scene::Velkor)) {
        LightRunButton(stage->m_gametype);
        KVO_System::GlobalCommand()->ContinueGame();
    } else {
        KVO_System::UICommon()->CollisionBlock()->SetActive(false);
    }
}
