/*
 * Runs the game from the opening to the result. CoMain repeats the announcement, the move, the
 * check for the end and the change of side; CoTurn either passes or offers the legal cells and
 * then waits for m_isTurnEnd. Both sides share one path for a move: the player clicks a cell,
 * CoAIThink clicks one for the heroine, and either click arrives in OnButtonBoard, which turns the
 * stones and sets the flag. Missions are counted and comments spoken along the way.
 */
#include "tablegames/othello/KVO_Othello.h"

#include "tablegames/othello/KVO_Othello_StoneButton.h"
#include "tablegames/othello/OthelloOpponent.h"
#include "ui/Shortcuts.h"
#include "ui/controls/KVO_UIButton.h"

namespace {

using enum KVO_Define_MissionType;

constexpr float kResultSeconds = 1;
/// The missions for turning many stones at once, and how many each takes.
constexpr std::pair<KVO_Define_MissionType, int> kBigMoves[] = {
    {Othello_ReturnCount6, 6}, {Othello_ReturnCount10, 10}, {Othello_ReturnCount13, 12}};

KVO_Define_OthelloSuccessCondition ConditionOf(const KVO_List_OthelloParam& a_param) {
    return static_cast<KVO_Define_OthelloSuccessCondition>(a_param.m_successCondition);
}

// Puts the row's number into the goal text, so with a parameter of 33 the mark "[NUM]" becomes
// "33".
std::string GoalOf(const KVO_List_OthelloParam& a_param) {
    const std::string text = ui::TextOf(OthelloOutcome::TextKeyOf(ConditionOf(a_param)));
    return ui::ReplaceAll(text, "[NUM]", std::to_string(a_param.m_successParam));
}

}  // namespace

Task KVO_Othello::CoMain() {
    InitBoard();
    const std::string goal = GoalOf(m_currentParam);
    co_await CoShowGoal(goal);

    while (!IsGameOver()) {
        co_await CoAnnounceTurn();
        co_await CoTurn();
        SetEnableStoneButtons(false);
        if (CheckGameEnd()) Gameover();
        // The side changes after a pass too, which gives the other side its chance to move.
        if (!IsGameOver()) m_turn = Other(m_turn);
    }
    co_await CoResult();
}

// Not a coroutine itself: the spoken line and the hint come out at the call, and the notice's task
// goes back to CoMain to be awaited.
Task KVO_Othello::CoAnnounceTurn() {
    if (!IsPlayerTurn()) {
        Say(m_scenario_EnemyTurn);
        return CoNotice(m_textKey_CharaTurn, m_time_EnemyTurn, "FX_swipeKelosa");
    }
    Say(m_scenario_YourTurn);
    ShowHint(m_textKey_PutIt);
    return CoNotice(m_textKey_YourTurn, m_time_YourTurn, "FX_swipeA");
}

Task KVO_Othello::CoTurn() {
    m_isTurnEnd = false;
    ClearPutableMarker();
    if (!CheckPutableBoard(m_boardArray, m_turn, m_publableStoneScoreList)) {
        co_await CoPass();
        co_return;
    }

    for (const PutableStoneScore& move : m_publableStoneScoreList) StoneButton(move.m_index)->SetPutable(true);
    m_passComboCount = 0;
    // On the heroine's turn the cells stay locked, so the player can't click in her place.
    SetEnableStoneButtons(IsPlayerTurn());
    if (IsPlayerTurn()) {
        m_startScenarioPlayerWait = StartTask(CoStartScenarioPlayerWait());
    } else {
        co_await CoAIThink();
    }
    // The stones are turned in OnButtonBoard's own task, so the turn has to wait for its flag
    // before the side can change.
    co_await WaitUntil([&] { return m_isTurnEnd; });
}

Task KVO_Othello::CoPass() {
    if (IsPlayerTurn()) {
        Say(m_scenario_YouPass);
        co_await CoNotice(m_textKey_YouPass, m_time_Pass, "FX_swipeA");
        CountMission(Othello_PassCount);
    } else {
        Say(m_scenario_EnemyPass);
        co_await CoNotice(m_textKey_EnemyPass, m_time_Pass, "FX_swipeKelosa");
        CountMission(Othello_PassedCount);
    }
    m_isTurnEnd = true;
    ++m_passComboCount;
}

Task KVO_Othello::CoAIThink() {
    // The list of moves can't be empty here, because CoTurn passes when there is no legal move.
    const Ref<KVO_UIButton> button = GetAIStoneButtonList();
    Say(m_scenario_EnemyPut0);
    co_await Seconds(m_time_ArrowDisplay1);
    m_arrowAnimator->SetWorldPosition(button->GetNode()->WorldPosition() + m_arrowOffset);
    m_arrowAnimator->SetActive(true);
    co_await Seconds(m_time_ArrowDisplay2);
    m_arrowAnimator->SetActive(false);
    button->_OnClick();
}

KVO_UIButton* KVO_Othello::GetAIStoneButtonList() {
    const OthelloOpponent heroine(m_currentParam, m_boardArray, m_turn);
    return StoneButton(heroine.Choose(m_publableStoneScoreList))->UIButton();
}

Task KVO_Othello::CoStartScenarioPlayerWait() {
    co_await Seconds(m_time_ScenarioPlayerWaitFirst);
    // Never ends by itself; OnButtonBoard stops it through the handle. With the default times the
    // reminders come after 3, 8 and 13 seconds, and so on.
    while (true) {
        Say(m_scenario_YourWait);
        ShowHint("TXT_UI_TAP_PUT_IT");
        co_await Seconds(m_time_ScenarioPlayerWaitSecond);
    }
}

Task KVO_Othello::OnButtonBoard(int a_index) {
    m_startScenarioPlayerWait.Stop();
    m_startScenarioPlayerWait = {};
    // Has to be worked out before the first SetStone, which changes the board it is read from.
    const std::vector<PutPosition> stones = StonesTurned(m_boardArray, a_index, m_turn);
    if (stones.empty()) co_return;

    const int turned = static_cast<int>(stones.size());
    // Locks the board so that a second click can't start another move during the animation.
    SetEnableStoneButtons(false);
    Log::Info("Reverse Count : {}", turned);
    CommentOnMove(a_index, turned);

    ClearPutableMarker();
    SetStone(a_index % kSize, a_index / kSize, m_turn, true, 0);
    Recount(true);
    co_await Seconds(m_time_PutStone_First);
    int combo = 0;
    for (const PutPosition& stone : stones) {
        // The stone just laid had combo 0, so three turned stones sound as 1, 2 and 3.
        SetStone(stone.m_x, stone.m_y, m_turn, true, ++combo);
        co_await Seconds(m_time_PutStone_Next);
        Recount(true);
    }

    CountTurnedStones(turned);
    co_await Seconds(m_time_PutStone_End);
    m_isTurnEnd = true;
}

void KVO_Othello::CommentOnMove(int a_index, int a_turned) const {
    const bool isPlayer = IsPlayerTurn();
    int group = isPlayer ? m_scenario_YouPut1 : m_scenario_EnemyPut1;
    // A corner outranks the number of stones turned, so it is tested first.
    if (IsCorner(a_index)) {
        group = isPlayer ? m_scenario_YouPutC : m_scenario_EnemyPutC;
        CountMission(isPlayer ? Othello_PutCorner : Othello_PuttedCorner);
    } else if (a_turned > m_scenario_getStoneThreshold2) {
        group = isPlayer ? m_scenario_YouPut3 : m_scenario_EnemyPut3;
    } else if (a_turned > m_scenario_getStoneThreshold1) {
        group = isPlayer ? m_scenario_YouPut2 : m_scenario_EnemyPut2;
    }
    Say(group);
    Log::Info("Scenario Group : {}", group);
}

void KVO_Othello::CountTurnedStones(int a_turned) const {
    if (!IsPlayerTurn()) return CountMission(Othello_ReturnedMyStone, a_turned);
    CountMission(Othello_ReturnEnemyStone, a_turned);
    for (const auto& [mission, least] : kBigMoves) {
        // The missions add up: 11 stones count those for 6 and 10, but not the one that takes 12.
        if (a_turned >= least) CountMission(mission);
    }
}

Task KVO_Othello::CoResult() {
    co_await CoNotice(m_textKey_GameOver, m_time_GameOver, "FX_swipeN");
    co_await Seconds(m_time_GameOver);
    const OthelloOutcome outcome = Standing();
    CommentOnResult(outcome);
    co_await Seconds(kResultSeconds);

    // Success is judged by the row's condition, apart from the win, loss or draw that
    // CommentOnResult speaks of.
    const bool isSuccess = outcome.Meets(ConditionOf(m_currentParam), m_currentParam.m_successParam);
    CountMission(Othello_GameCount);
    if (isSuccess) CountMission(Total_SuccessCount);
    co_await CoFinish(isSuccess);
}

void KVO_Othello::CommentOnResult(const OthelloOutcome& a_outcome) const {
    if (a_outcome.IsDraw()) {
        Say(m_scenario_Draw);
        CountMission(Othello_DrawCount);
    } else if (a_outcome.IsWin()) {
        Say(m_scenario_PlayerWin);
        if (a_outcome.m_enemyStones == 0) CountMission(Othello_WinCount_Perfect);
        if (!HoldsCorner(m_boardArray, m_playerStoneType)) CountMission(Othello_WinCount_NotCorner);
        CountMission(m_currentParam.m_playerFirst == 1 ? Othello_WinCount_First : Othello_WinCount_Second);
    } else {
        if (a_outcome.m_playerStones == 0) CountMission(Othello_LoseCount_Perfect);
        Say(m_scenario_EnemyWin);
    }
}
