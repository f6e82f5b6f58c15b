// The list of the three daily missions. Only at home can one be swapped, or the rewards be collected.

#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "framework/Prelude.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/commands/Question.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/root/KVO_System.h"
#include "framework/scene/KVO_Scene.h"
#include "framework/scene/KVO_SceneManager.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_LocalDataManager.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "meta/scenario/KVO_ScenarioManager.h"
#include "ui/missions/KVO_UIDailyMissionListItem.h"
#include "ui/shared/KVO_UICommon.h"

namespace {

constexpr int kSlots = KVO_UserDataManager::kDailyMissionSlots;
// Serves both as the index of the button in the window and as the return value that tells that it
// closed the window.
constexpr int kRewardButton = 1;
constexpr int kAchievedMark = 1;
constexpr int kRewardCoin = 2;
constexpr int kRewardScenario = 10000;
constexpr int kRewardScenarioGroups = 3;

// The values are label indices, so their order must match the order of the text labels in a list
// item.
enum LabelIndex { kNumberLabel, kNameLabel, kProgressLabel, kRewardLabel };

KVO_UIComboBoxWindow& List() {
    return *KVO_System::UICommon()->DailyMissionPopup();
}

// Writes all parts of an item whether or not the slot has a mission, because items are reused and
// would otherwise show old content. An empty slot gets no progress or reward text, no coin, no
// mark and no swap button.
void FillItem(KVO_UIButton& a_item, int a_slot, bool a_isAtHome) {
    const KVO_UserDataManager* saved = KVO_System::UserData();
    const KVO_List_MissionParam* mission = saved->GetDailyMission(a_slot);
    const int progress = saved->GetDailyMissionProgress(a_slot);
    std::string progressText;
    if (mission) {
        progressText = KVO_System::Localize()->GetText(
            "TXT_UI_DAILY_MISSION_ACHIEVE",
            {{"[NUM]", std::to_string(progress)}, {"[MAX]", std::to_string(mission->m_count)}});
    }
    a_item.GetTextLabelIndex(kNumberLabel)->SetText(std::to_string(a_slot + 1));
    a_item.GetTextLabelIndex(kNameLabel)->SetText(saved->GetDailyMissionName(a_slot));
    a_item.GetTextLabelIndex(kProgressLabel)->SetText(progressText);
    a_item.GetTextLabelIndex(kRewardLabel)->SetText(mission ? std::to_string(mission->m_reward) : "");
    a_item.GetSpriteIndex(kRewardCoin)->GetNode()->SetActive(mission != nullptr);
    a_item.GetNode()->Get<KVO_UIDailyMissionListItem>()->Setup(a_slot);

    // Reaching the count is enough: 5 of 5 is achieved, 4 of 5 is not. The pointer is tested first
    // because an empty slot has no count.
    const bool isAchieved = mission && progress >= mission->m_count;
    a_item.GetSpriteIndex(kAchievedMark)->GetNode()->SetActive(isAchieved);
    a_item.GetButtonIndex(0)->SetActive(a_isAtHome && mission && !isAchieved);
}

}  // namespace

// Fills the shared window before opening it, then waits for it to close. The steps after that
// belong to the reward button; other ways of closing end the task.
Task KVO_GlobalCommand::CoOpenDailyMission() {
    const bool isAtHome = KVO_System::SceneManager()->GetActiveSceneName() == EnumName(Scene::Home);
    if (isAtHome) KVO_System::LocalData()->ResetStageData();
    List().GetButton(kRewardButton)->SetActive(isAtHome);
    List().GetButton(kRewardButton)->SetButtonEnabled(KVO_System::UserData()->GetDailyMissionClearCount() > 0);
    for (int slot = 0; slot < kSlots; ++slot) {
        KVO_UIButton* item = List().GetItemButtonIndex(slot);
        FillItem(*item, slot, isAtHome);
        // The slot is bound to the callback, so one handler serves all the items and learns which
        // one was pressed.
        item->GetButtonIndex(0)->SetClickCallback([this](int a_slot) { return OnDailyMissionChange(a_slot); }, slot);
    }
    co_await List().CoOpen(kSlots, AutoSelectType::CheckMark);
    co_await List().CoWaitClosed();
    if (List().GetReturnParam() != kRewardButton) co_return;

    KVO_System::ScenarioManager()->Play(kRewardScenario, Random::Range(0, kRewardScenarioGroups));
    co_await KVO_System::ScenarioManager()->CoWaitPlay();
    // The flag is set after the scenario has finished and before SuccessGame, so it is already in
    // place when that runs.
    KVO_System::LocalData()->SetMissionFlag(true);
    SuccessGame();
}

// The question runs as a task of its own, since the task returned here closes the list. The two
// meet in CoAskDailyMissionChange, which waits for the closing first, so the question does not
// appear over the list.
Task KVO_GlobalCommand::OnDailyMissionChange(int a_index) {
    StartSceneTask(CoAskDailyMissionChange(a_index));
    return List().CoClose();
}

Task KVO_GlobalCommand::CoAskDailyMissionChange(int a_index) {
    co_await List().CoWaitClosed();
    KVO_UserDataManager* saved = KVO_System::UserData();
    Question change = Question::FromStem("TXT_UI_DAILY_MISSION_CHANGE");
    // FromStem leaves a text key in `m_message`, which is replaced by the finished text. Slot 0 is
    // shown to the player as number 1.
    change.m_message = KVO_System::Localize()->GetText(
        change.m_message, {{"[NUM]", std::to_string(a_index + 1)}, {"[TITLE]", saved->GetDailyMissionName(a_index)}});
    co_await change.CoAlert();
    if (change.m_isYes) saved->ChangeDailyMission(a_index);
    // The list opens again after either answer, and is refilled on the way, so a swapped mission
    // shows at once.
    StartSceneTask(CoOpenDailyMission());
}

// Raises the saved progress to the count that the mission asks for, so slot 0 with a count of 5
// stores 5 in PRM_INT_DAILYMISSION_ACHIEVED_0. Empty slots are passed over.
void KVO_GlobalCommand::ExecCompleteDailyMission(const Tokens&) {
    const KVO_UserDataManager* saved = KVO_System::UserData();
    for (int slot = 0; slot < kSlots; ++slot) {
        const KVO_List_MissionParam* mission = saved->GetDailyMission(slot);
        if (mission) saved->GetInt(fmt::format("PRM_INT_DAILYMISSION_ACHIEVED_{}", slot))->SetValue(mission->m_count);
    }
}
