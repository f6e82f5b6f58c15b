// The handlers of the battle's menus and buttons, and the list of stages.
#include "battle/menus/UIMainMenu.h"
#include "battle/menus/UIStageSelectItem.h"
#include "battle/system/LQM_TimeManager.h"
#include "battle/system/OmbristSystem.h"
#include "battle/tables/LMQ_List_MainMenuParam.h"
#include "battle/tables/LMQ_List_StageParam.h"
#include "battle/ui/UIOtherPopup.h"
#include "battle/ui/UIPausePopup.h"
#include "battle/ui/UISettingPopup.h"
#include "battle/waves/HQV_EnemyManager.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/root/KVO_System.h"
#include "ui/Shortcuts.h"

namespace LQM {
namespace {

using FlowState = State::GameState::State;

// A filter of kNone lets through whatever is selected; with another value in the filter, only that
// one selection passes.
bool Passes(int a_filter, int a_selected) {
    return a_filter == LMQ_List_StageParam::kNone || a_filter == a_selected;
}

// The number is appended to the prefix to form the text's key, so "TXT_MAINMENU_" and 3 look up
// "TXT_MAINMENU_3".
std::string NumberedText(const std::string& a_prefix, int a_number) {
    return KVO_System::Localize()->GetText(a_prefix + std::to_string(a_number));
}

}  // namespace

void OmbristSystem::OnButtonMainMenu(int a_id) {
    // The buttons go dead before the state is asked to change, so a second press can't start
    // another change meanwhile.
    SetEnableButtonAll(false);
    for (Node* object : m_gameModeActivateObjects) {
        if (object) object->SetActive(false);
    }
    // The id doubles as the index into the list. An id outside it, or an empty entry, leaves all
    // of the mode objects switched off.
    if (a_id >= 0 && a_id < std::ssize(m_gameModeActivateObjects) && m_gameModeActivateObjects[a_id]) {
        m_gameModeActivateObjects[a_id]->SetActive(true);
    }
    const auto& menus = GetMainMenuParam();
    const auto menu = std::ranges::find(menus, a_id, &LMQ_List_MainMenuParam::id);
    // Holds a copy of the row, not a pointer into the table, and is null when no menu has this id.
    s_mainMenuParam = menu != menus.end() ? std::make_shared<LMQ_List_MainMenuParam>(*menu) : nullptr;
    m_mainMenuId = a_id;
    m_enemyManager->SetupGameMode(a_id);
    ui::PlayCue("SE_ENTER");
    // A refused change enters no state, so the buttons must be turned on again here.
    if (!m_state->ChangeState("MainMenuOut")) SetEnableButtonAll(true);
}

void OmbristSystem::AdvanceFlow() {
    SetEnableButtonAll(false);
    if (!m_state->Next()) SetEnableButtonAll(true);
}

void OmbristSystem::RetreatFlow() {
    SetEnableButtonAll(false);
    if (!m_state->Back()) SetEnableButtonAll(true);
}

void OmbristSystem::OnButtonNext() {
    ui::PlayCue("SE_ENTER");
    AdvanceFlow();
}

void OmbristSystem::OnButtonBack() {
    ui::PlayCue("SE_ENTER");
    RetreatFlow();
}

// With a further stage to play the battle goes straight on into it; after the last one the flow
// steps back instead.
void OmbristSystem::OnButtonNextStage() {
    ui::PlayCue("SE_ENTER");
    // Starting a stage enters no state, so nothing would turn the input on again: it stays on.
    if (NextStage()) {
        ContinueStage(true);
    } else {
        RetreatFlow();
    }
}

void OmbristSystem::StartStage(int a_id, bool a_isFade) {
    SetStage(FindStage(a_id));
    ContinueStage(a_isFade);
}

void OmbristSystem::ContinueStage(bool a_isFade) {
    StartTask(CoStartGame(FlowState::Ready, a_isFade));
}

Task OmbristSystem::CoStartGame(FlowState /*a_nextState*/, bool /*a_isFade*/) {
    co_await NextFrame();
}

bool OmbristSystem::IsPauseOpen() const {
    return KVO_System::UIPausePopup()->IsActive();
}

void OmbristSystem::OnButtonPause() {
    // A second pause on the stack would never be ended.
    if (!IsPauseOpen()) KVO_System::UIPausePopup()->Open();
}

void OmbristSystem::OnOpenSettingPopup() {
    ui::PlayCue("SE_ENTER");
    KVO_System::UISettingPopup()->Open();
}

void OmbristSystem::OnOpenOtherPopup() {
    ui::PlayCue("SE_ENTER");
    KVO_System::OtherPopup()->Open();
}

void OmbristSystem::SetEnableSpecialAttackObjects(bool a_enabled) {
    Instance()->SwitchSpecialAttackObjects(a_enabled);
}

// The two lists take opposite states, so what belongs to the one is hidden while the other shows.
void OmbristSystem::SwitchSpecialAttackObjects(bool a_enabled) {
    ui::SetAllActive(m_specialAttackActivate, a_enabled);
    ui::SetAllActive(m_specialAttackDeactivate, !a_enabled);
}

void OmbristSystem::SetupStageSelect() {
    // The old buttons go first, so that opening the list again doesn't double them. This happens
    // even when there is no grid to fill.
    DestroyItemList();
    if (!m_uiStageSelectGrid) return;
    Node* lastUnlocked = nullptr;
    for (const LMQ_List_StageParam& stage : GetStageParam()) {
        if (stage.mainMenuId != m_mainMenuId || !Passes(stage.charaIdFilter, SelectedCharaId()) ||
            !Passes(stage.difficultyFilter, SelectedDifficulty())) {
            continue;
        }
        Node* button = Instantiate(m_uiStageSelectNodePrefab, m_uiStageSelectGrid.Ptr());
        button->SetLocalPosition(Vec3(0));
        auto* item = button->GetBelow<UI::UIStageSelectItem>();
        item->Setup(stage.id);
        m_itemList.emplace_back(button);
        // Overwritten on each unlocked stage, so after the loop it is the last unlocked one in
        // table order.
        if (item->IsUnlock()) lastUnlocked = button;
    }
    // Line breaks in the menu's name become spaces, which puts the title on one line.
    m_uiStageSelectTitleText->SetText(ui::ReplaceAll(NumberedText("TXT_MAINMENU_", m_mainMenuId), "\n", " "));

    m_uiStageSelectScrollRectTarget = m_itemList.empty() ? nullptr : m_itemList.front();
    // With five buttons of which three are unlocked, the target is the third; with all five
    // unlocked it stays the first. A button in lastUnlocked means the list isn't empty, so back()
    // is valid here.
    if (lastUnlocked && lastUnlocked != m_itemList.back()) m_uiStageSelectScrollRectTarget = lastUnlocked;
}

void OmbristSystem::DestroyItemList() {
    for (Node* item : m_itemList) {
        if (item) item->Destroy();
    }
    m_itemList.clear();
}

// Uses the target chosen by SetupStageSelect, so that has to run first. Without a target the view
// stays where it is.
void OmbristSystem::InitStageSelectScrollViewPosition() {
    if (m_uiStageSelectScrollRectTarget) m_uiStageSelectScrollRect->ScrollTo(*m_uiStageSelectScrollRectTarget);
}

void OmbristSystem::UpdateMainMenu() {
    m_uiMainMenu->Update();
}

std::string OmbristSystem::GetStageSubtitle(int a_stageId) const {
    const LMQ_List_StageParam* stage = FindStage(a_stageId);
    if (!stage) return {};
    if (stage->gameMode != LMQ_List_GameModeDefine::Arcade) return NumberedText("TXT_SUBTITLE_", a_stageId);
    // Outside the arcade a stage has a numbered subtitle of its own. Here it is put together from
    // the stage's name and a shared title line, whose marks are then replaced by the two
    // characters' names.
    std::string text = ui::TextOf(stage->stageName) + "\n" + ui::TextOf("TXT_SUBTITLE_BATTLE_TITLE");
    // An arcade stage must list two characters, the player's side first: at() throws when one is
    // lacking.
    text = ui::ReplaceAll(text, "[PNAME]", NumberedText("TXT_CHARA_FULLNAME_", stage->charaId.at(0)));
    return ui::ReplaceAll(text, "[ENAME]", NumberedText("TXT_CHARA_FULLNAME_", stage->charaId.at(1)));
}

}  // namespace LQM
