/*
 * Runs the battle's flow from rows of data. Update tries the row's rules for leaving, and each way
 * out ends in ChangeState with a state's name. ChangeState moves to the new row, applies the first
 * effects and starts a task, which shows any unlock messages and then applies the rest in
 * CoChangeState. The row is the shared ground: after the base class has moved the index, Row()
 * gives the new state's data to both halves.
 */
#include "battle/system/GameState.h"

#include "battle/character/Chara.h"
#include "battle/character/CharaManager.h"
#include "battle/controllers/PlayerController.h"
#include "battle/dialogue/ScenarioManager.h"
#include "battle/system/BattleCues.h"
#include "battle/system/OmbristSystem.h"
#include "battle/tables/LMQ_List_MainMenuParam.h"
#include "battle/ui/UIMouseCursor.h"
#include "battle/ui/UIPopup.h"
#include "battle/ui/UISceneTitle.h"
#include "battle/waves/HQV_EnemyManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/BlurEffect.h"
#include "framework/adverts/KVO_VideoAds.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/root/KVO_System.h"
#include "framework/tables/ProgressRows.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "ui/Shortcuts.h"

namespace LQM::State {
namespace {

// Without this test, a row that names no HUD target would return early from Update once its
// animation had ended, and its other rules would not be reached.
bool HasHudEndRule(const GameStateDataParam& a_row) {
    return !a_row.m_changeStateUIEnd.empty() || !a_row.m_changeStateUIEndStoryMode.empty() ||
           !a_row.m_changeStateUIEndFreeMode.empty();
}

// Chooses by outcome, with m_changeStateUIEndBattleMode as the fallback. If the player lost but
// the row's lose name is empty, or if no loser is known, the fallback is returned.
std::string ArcadeTarget(const GameStateDataParam& a_row) {
    if (const auto* loser = OmbristSystem::LoserChara()) {
        const std::string& target =
            loser->IsPlayerChara() ? a_row.m_changeStateUIEndBattleLose : a_row.m_changeStateUIEndBattleWin;
        if (!target.empty()) return target;
    }
    return a_row.m_changeStateUIEndBattleMode;
}

// Compares the name of the loser's own state, so renaming "Dead" in the character's data would
// stop this rule from firing.
bool IsLoserDead() {
    auto* loser = OmbristSystem::LoserChara();
    return loser && loser->State()->GetCurrentData().m_name == "Dead";
}

// An empty key closes the caption, so a state without a title does not keep the one before it.
void ShowCaption(const std::string& a_key) {
    if (a_key.empty()) {
        KVO_System::UISceneTitle()->Close();
    } else {
        KVO_System::UISceneTitle()->Open(a_key);
    }
}

}  // namespace

void GameState::Update() {
    LQM_State::Update();
    // The HUD rule comes first and ends the update, so the click, wait and loser rules are not
    // tried in a frame where it holds.
    if (HasHudAnimationEnded()) {
        ChangeState(HudEndTarget());
        return;
    }
    // Cleared after the test above, so the HUD rule sits out one update after the entry effects
    // and can hold from the next one on.
    m_isStartAnimation = false;
    FollowFirstRuleThatHolds();
}

bool GameState::HasHudAnimationEnded() const {
    return HasHudEndRule(Row()) && !m_isStartAnimation &&
           OmbristSystem::UIAnimator()->CurrentState().m_normalizedTime >= 1;
}

// The unconditional name wins over the names for each mode. With no menu row, or a mode without a
// case here, the result is empty, which ChangeState refuses without a warning.
std::string GameState::HudEndTarget() const {
    const GameStateDataParam& row = Row();
    if (!row.m_changeStateUIEnd.empty()) return row.m_changeStateUIEnd;
    const LMQ_List_MainMenuParam* menu = OmbristSystem::MainMenuParam();
    if (!menu) return {};
    switch (menu->gameMode) {
        case LMQ_List_GameModeDefine::Story: return row.m_changeStateUIEndStoryMode;
        case LMQ_List_GameModeDefine::Free: return row.m_changeStateUIEndFreeMode;
        case LMQ_List_GameModeDefine::Arcade: return ArcadeTarget(row);
    }
    return {};
}

// Follows one rule at most, in the order click, wait time, loser's death; a rule that does not
// hold lets the next be tried. With a wait of 2 and steps of 0.5, the state time reaches 2 on the
// fourth update, and that update leaves the state.
void GameState::FollowFirstRuleThatHolds() {
    const GameStateDataParam& row = Row();
    if (!row.m_changeStateClickDisplay.empty() && OmbristSystem::Instance()->IsClickDisplay()) {
        ChangeState(row.m_changeStateClickDisplay);
    } else if (!row.m_changeStateWaitTimeName.empty() && StateTime() >= row.m_charaStateWaitTimeValue) {
        ChangeState(row.m_changeStateWaitTimeName);
    } else if (row.m_isCheckLoserChara && IsLoserDead()) {
        Next();
    }
}

bool GameState::ChangeState(State a_state) {
    // The enumerator's spelling must match a state's name in the data, or the call logs a warning
    // and gives false.
    return ChangeState(EnumName(a_state));
}

bool GameState::Next() {
    return ChangeState(Row().m_nextState);
}

bool GameState::Back() {
    return ChangeState(Row().m_backState);
}

bool GameState::ChangeState(std::string_view a_stateName) {
    // The base class moves the index first, so Row() below already means the new state. For an
    // unknown name none of the entry effects run.
    if (!LQM_State::ChangeState(a_stateName)) return false;
    const GameStateDataParam& row = Row();
    OmbristSystem* system = OmbristSystem::Instance();
    if (BlurEffect* blur = OmbristSystem::Blur()) blur->SetEnabled(row.m_isEnableBlur);
    if (row.m_isEnableUIButton) system->SetEnableButtonAll(true);
    system->EndHardDrop();
    if (row.m_isWinnerSerif) {
        OmbristSystem::ScenarioManager()->PlayReactionSerif(LMQ_List_ReactionSerifTypeDefine::Win,
                                                            OmbristSystem::WinnerChara(), OmbristSystem::LoserChara());
    }
    // Worked out before the task is started, because the result decides which task runs: the
    // messages first, or the entry effects at once.
    UnlockList unlocks = row.m_isCheckFlagCondition ? ApplyUnlocks() : UnlockList();
    // Copied because the task can outlast this call while the parameter is only a view. In Update,
    // for one, it views a temporary string from HudEndTarget.
    std::string name(a_stateName);
    system->StartTask(unlocks.empty() ? CoChangeState(name) : CoInformationPopup(std::move(unlocks), name));
    return true;
}

// The stage list and the main menu are refreshed after the check, so they can show what it
// unlocked. They are refreshed even when nothing is new, but a save is asked for only when
// something is.
GameState::UnlockList GameState::ApplyUnlocks() {
    OmbristSystem::UIAnimator()->SetTrigger("None");
    UnlockList unlocks = KVO_System::GlobalCommand()->CheckFlagCondition();
    OmbristSystem::Instance()->SetupStageSelect();
    OmbristSystem::Instance()->UpdateMainMenu();
    if (!unlocks.empty()) KVO_System::UserData()->SaveLater(false);
    return unlocks;
}

// Shows one message for each distinct id, one after another, and then applies the entry effects.
// Ids -1, 3, 3 and 5 give two pop-ups, for 3 and for 5. The parameters are taken by value so that
// they live in the task across its waits.
Task GameState::CoInformationPopup(UnlockList a_rows, std::string a_changeState) {
    std::set<int> shownIds;
    for (const KVO_List_FlagConditionParam* row : a_rows) {
        const int id = row->m_unlockMessageId;
        if (id < 0 || !shownIds.insert(id).second) continue;
        KVO_System::UICommonPopup()->Open("TXT_UI_POPUP_TITLE_UNLOCK",
                                          "TXT_UI_POPUP_MESSAGE_UNLOCK_" + std::to_string(id));
        // Without this wait, the next Open would come while the present message is still up.
        co_await WaitUntil([&] { return !KVO_System::UICommonPopup()->IsActive(); });
    }
    co_await CoChangeState(a_changeState);
}

// The banner, the HUD and the life gauge are set both ways, so they do not carry over from the
// previous state. An empty trigger or music cue, by contrast, leaves the animation or the music as
// it is.
Task GameState::CoChangeState(std::string /*a_stateName*/) {
    const GameStateDataParam& row = Row();
    OmbristSystem* system = OmbristSystem::Instance();
    if (row.m_isEnableBanner) {
        ShowBanner();
    } else {
        KVO_System::VideoAds()->HideBannerAd();
    }
    if (!row.m_uiTriggerName.empty()) OmbristSystem::UIAnimator()->SetTrigger(row.m_uiTriggerName);
    if (!row.m_isInGame) {
        OmbristSystem::UIAnimator()->SetBool("SpecialGauge", false);
        system->EnemyManager()->Stop();
    }
    PlacePointerMarker();
    // Comes after the Stop above, so for a row with control but without m_isInGame the Play is the
    // call that lasts.
    if (row.m_isEnableControl) system->EnemyManager()->Play();
    system->SetHUD(row.m_isGameStart);
    system->SetLifeGauge(row.m_isEnableLifeGauge);
    ApplyMusicCue(row.m_playBGM);
    ui::PlayCue(row.m_playSE);
    ShowCaption(row.m_sceneTitle);
    // The animator may still report the finished animation of the previous state; without this
    // flag the next Update could take that for the end of the new one.
    m_isStartAnimation = true;
    Clock::SetTimeScale(row.m_timeScale);
    co_await NextFrame();
}

// Outside a game the marker is switched to chasing, hidden and given a zero offset. In a game it
// is shown, and the chase setting and the offset are left as they are.
void GameState::PlacePointerMarker() const {
    const bool isInGame = Row().m_isInGame;
    UI::UIMouseCursor* marker = KVO_System::UIMouseCursor();
    if (!isInGame) marker->SetEnableMouseCursorChase(true);
    OmbristSystem::CharaManager()->PlayerController()->DefaultMousePosition();
    marker->SetEnableDisplay(isInGame);
    if (!isInGame) marker->SetOffsetPosition(Vec2(0));
}

}  // namespace LQM::State
