/*
 * Runs the match as a chain of tasks. CoMain starts each game and waits for m_isGameEnd, while
 * CoAnnounceTurn, OnSignButton and CoNextTurn pass the turn round. On the heroine's turn the chain
 * goes on by itself through CoAIThink; on the player's it stops with the cells switched on, and
 * the tap starts a new one. The side and sign to move are shared by these steps and change only in
 * CoNewGame and CoNextTurn. When a game is decided, CoNextTurn raises m_isGameEnd as its last act,
 * and CoMain then checks whether the match is over.
 */
#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "framework/particles/KVO_ParticleManager.h"
#include "framework/root/KVO_System.h"
#include "framework/util/KVO_WaitForAnimation.h"
#include "tablegames/tictactoe/KVO_TicTacToe.h"
#include "tablegames/tictactoe/KVO_TicTacToe_SignButton.h"
#include "tablegames/tictactoe/TicTacToeOpponent.h"
#include "ui/Shortcuts.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/displays/KVO_UIWinStar.h"
#include "ui/notices/KVO_UIShortInfoWindow.h"
#include "ui/shared/KVO_UICommon.h"

namespace {

using enum KVO_Define_MissionType;

constexpr std::string_view kMaru = "Maru";
constexpr std::string_view kBatsu = "Batsu";
constexpr std::string_view kPlayerHint = "TXT_UI_TAP_PUT_IT";
constexpr int kLastRow = 2;
constexpr int kLastColumn = 5;

KVO_UIShortInfoWindow* ShortInfo() {
    return KVO_System::UICommon()->ShortInfoWindow();
}

}  // namespace

Task KVO_TicTacToe::CoMain() {
    SetButtonEnable(false);
    co_await CoShowGoal(SuccessConditionText());
    // Only the first game opens with this line; each result replaces it for the game that follows.
    m_scenarioNextGame = m_scenario_GameStart;
    while (!IsGameOver()) {
        co_await CoNewGame();
        // The moves run in tasks of their own, and the last of them ends the game.
        co_await WaitUntil([&] { return m_isGameEnd; });
        co_await CoCheckSuccessCondition(nullptr, m_textKey_GameOver, m_time_GameEndCall);
    }
}

bool KVO_TicTacToe::IsShortInfoShowing() {
    return ShortInfo()->GetNode()->IsActive();
}

Task KVO_TicTacToe::CoNewGame() {
    HideArrow();
    // Lowered before the first wait, or CoMain would take the last game's end for this one's.
    m_isGameEnd = false;
    const bool isPlayerFirst = IsPlayerFirst();
    m_currentPlayerType = isPlayerFirst ? PlayerType::PLAYER : PlayerType::ENEMY;
    m_currentEnemyType = Other(m_currentPlayerType);
    m_currentTurnSignType = isPlayerFirst ? SignType::MARU : SignType::BATSU;
    m_currentTurnReverseSignType = Other(m_currentTurnSignType);
    AddTotalGameCount();
    Say(m_scenarioNextGame);
    const std::string title =
        ui::ReplaceAll(ui::TextOf(m_textKey_TotalGameNum), "[GAMENUM]", std::to_string(TotalGameCount()));
    ShortInfo()->Open(title, m_time_GameStartCall, "FX_swipeN");

    m_signTypeList.fill(SignType::EMPTY);
    m_linesAnimator->SetBool(ui::kIsOpen, false);
    for (const auto& line : m_winLinesAnimatorList) line->SetBool(ui::kIsOpen, false);
    for (const auto& cell : m_signButtonList) cell->Animator()->SetBool(ui::kIsOpen, false);
    // The closed state needs a frame of its own: if the flag went to false and back to true within
    // one frame, the animator would see no change and the lines would not be drawn anew.
    co_await NextFrame();

    m_linesAnimator->SetBool(ui::kIsOpen, true);
    co_await NextFrame();
    co_await KVO_WaitForAnimation(m_linesAnimator, 0, 1);
    // The turn notice waits until the title has gone.
    co_await WaitUntil([&] { return !IsShortInfoShowing(); });
    co_await CoAnnounceTurn();
}

Task KVO_TicTacToe::CoAnnounceTurn() {
    if (m_currentPlayerType == PlayerType::ENEMY) {
        Say(m_scenario_EnemyTurn);
        co_await CoNotice(m_textKey_CharaTurn, m_time_EnemyTurn, "FX_swipeKelosa");
        SetButtonEnable(false);
        co_await CoAIThink();
        co_return;
    }
    Say(m_scenario_YourTurn);
    ShowHint(kPlayerHint);
    co_await CoNotice(m_textKey_YourTurn, m_time_YourTurn, "FX_swipeA");
    co_await Seconds(m_time_YourTurn);
    // Comes after the notice and the pause, so that no tap lands early, and before the arrows,
    // which follow the buttons' state.
    SetButtonEnable(true);
    EnableArrowPlayer();
}

Task KVO_TicTacToe::OnCellTapped(int a_index) {
    // A tap that a stale frame let through, out of turn or on a taken cell, changes nothing.
    if (m_currentPlayerType != PlayerType::PLAYER || !SignButton(a_index)->UIButton()->buttonEnabled()) return {};
    // Not awaited: the click is over at once while the move goes on.
    StartTask(OnSignButton(a_index));
    return {};
}

Task KVO_TicTacToe::OnSignButton(int a_index) {
    SetButtonEnable(false);
    const bool isPlayer = m_currentPlayerType == PlayerType::PLAYER;
    if (isPlayer) {
        m_tempSignButtonIndex = a_index;
        // The tapped cell's arrow stays for m_time_PlayerArrow while the others go; HideArrow then
        // clears it too.
        DisableArrowIndex(a_index);
        co_await Seconds(m_time_PlayerArrow);
    } else {
        EnableArrowIndex(a_index);
        Say(m_scenario_EnemyPut);
        co_await Seconds(m_time_EnemyArrow);
    }
    HideArrow();
    const SignType sign = m_currentTurnSignType;
    if (!PutSign(a_index, sign)) co_return;

    KVO_TicTacToe_SignButton* cell = SignButton(a_index);
    if (!isPlayer) PlayEffectOver("FX_tapKelosa", *cell->GetNode());
    ui::PlayCue(sign == SignType::MARU ? "SE_TTT_MARU" : "SE_TTT_BATSU");
    Animator* animator = cell->Animator();
    animator->SetBool(ui::kIsOpen, true);
    // Both flags are written because CoNewGame closes a cell without clearing them: a nought from
    // the last game would otherwise stay set beside a new cross.
    animator->SetBool(kMaru, sign == SignType::MARU);
    animator->SetBool(kBatsu, sign == SignType::BATSU);

    Winner winner = Winner::NONE;
    int line = kNoLine;
    // The player's line and the pause after it come only while the game goes on; a put that
    // decides it leads straight to the result. The sides are not yet swapped, so CheckWinner
    // judges this put.
    if (sign == SignType::MARU && !CheckWinner(winner, line)) {
        Say(m_scenario_YouPut);
        co_await Seconds(m_time_AfterYouPut);
    }
    co_await NextFrame();
    co_await KVO_WaitForAnimation(animator, 0, 1);
    co_await CoNextTurn();
}

Task KVO_TicTacToe::CoNextTurn() {
    Winner winner = Winner::NONE;
    int line = kNoLine;
    if (!CheckWinner(winner, line)) {
        // Sign and side must swap together, since CheckWinner reads both as one player's.
        std::swap(m_currentTurnSignType, m_currentTurnReverseSignType);
        std::swap(m_currentPlayerType, m_currentEnemyType);
        co_await CoAnnounceTurn();
        co_return;
    }

    SetButtonEnable(false);
    // Counted before the stars below, which take the new total less one as their index: the first
    // win passes 0.
    if (winner == Winner::PLAYER) AddPlayerWinNum();
    if (winner == Winner::ENEMY) AddEnemyWinNum();
    if (winner != Winner::DRAW) co_await CoShowWinLine(line, winner == Winner::PLAYER);

    // The draw's text and effect stand unless a branch below replaces them.
    std::string_view textKey = m_textKey_Draw;
    const char* effect = "FX_swipeN";
    if (winner == Winner::DRAW) {
        CountMission(TicTacToe_DrawCount);
        Say(m_scenario_Draw);
        m_scenarioNextGame = m_scenario_DrawNext;
    } else if (winner == Winner::ENEMY) {
        Say(m_scenario_EnemyWin);
        m_scenarioNextGame = m_scenario_EnemyWinNext;
        textKey = m_textKey_YouLose;
        effect = "FX_swipeKelosa";
    } else {
        Say(m_scenario_PlayerWin);
        m_scenarioNextGame = m_scenario_PlayerWinNext;
        textKey = m_textKey_YouWin;
        effect = "FX_swipeA";
        for (const auto mission : MissionsOfWin(m_signTypeList, line, m_currentParam.m_playerFirst))
            CountMission(mission);
    }
    ShortInfo()->Open(ui::TextOf(textKey), m_time_WinLoseDraw, effect);
    co_await Seconds(m_time_StarWait);

    if (winner == Winner::PLAYER) m_playerWinStar->Win(PlayerWinNum() - 1);
    if (winner == Winner::ENEMY) m_enemyWinStar->Win(EnemyWinNum() - 1);
    co_await WaitUntil([&] { return !IsShortInfoShowing(); });
    // Must come last: CoMain wakes on it and may begin the next game, which reads
    // m_scenarioNextGame and clears the board.
    m_isGameEnd = true;
}

Task KVO_TicTacToe::CoShowWinLine(int a_lineIndex, bool a_isPlayer) {
    // An index without an animator shows nothing and costs no wait.
    if (a_lineIndex < 0 || a_lineIndex >= std::ssize(m_winLinesAnimatorList)) co_return;
    Animator* line = m_winLinesAnimatorList[a_lineIndex];
    line->SetBool(ui::kIsOpen, true);
    co_await NextFrame();
    const char* trail = a_isPlayer ? "FX_swipeA" : "FX_swipeKelosa";
    // A line without a point to follow is still drawn, only without its trail.
    Node* thumb =
        a_lineIndex < std::ssize(m_winLineThumbList) ? static_cast<Node*>(m_winLineThumbList[a_lineIndex]) : nullptr;
    KVO_Particle* effect = thumb ? KVO_System::Particle()->PlayAttachNode(trail, thumb) : nullptr;
    co_await KVO_WaitForAnimation(line, 0, 1);
    // The trail follows the point without being its child, so it stays with the pool when it is stopped.
    if (effect) effect->Stop(false);
    co_await NextFrame();
}

std::vector<KVO_Define_MissionType> KVO_TicTacToe::MissionsOfWin(const Board& a_board, int a_lineIndex,
                                                                 int a_playerFirst) {
    std::vector<KVO_Define_MissionType> missions{TicTacToe_WinCount};
    if (a_playerFirst == 0) missions.push_back(TicTacToe_WinCount_Second);
    if (a_lineIndex <= kLastRow) {
        missions.push_back(TicTacToe_WinCount_Yoko);
    } else if (a_lineIndex <= kLastColumn) {
        missions.push_back(TicTacToe_WinCount_Tate);
    } else {
        missions.push_back(TicTacToe_WinCount_Naname);
    }
    // True when the centre is empty or holds a cross, so a win on a diagonal never adds it.
    if (a_board[kCentre] != SignType::MARU) missions.push_back(TicTacToe_WinCount_NotCenter);
    return missions;
}

// Adds no delay of its own: the pause before her sign appears is m_time_EnemyArrow in
// OnSignButton.
Task KVO_TicTacToe::CoAIThink() {
    const TicTacToeOpponent heroine(m_currentParam, m_signTypeList, m_currentTurnSignType, m_tempSignButtonIndex);
    co_await OnSignButton(heroine.Choose());
}

// Never ends by itself; HideArrow or the next EnableArrowPlayer stops it through its handle. With
// the header's default times it speaks after 3, 8 and 13 seconds, and so on.
Task KVO_TicTacToe::CoStartScenarioPlayerWait() {
    co_await Seconds(m_time_ScenarioPlayerWaitFirst);
    while (true) {
        Say(m_scenario_YourWait);
        ShowHint(kPlayerHint);
        co_await Seconds(m_time_ScenarioPlayerWaitSecond);
    }
}

// With a set number of games, playing them all is enough, whoever won them, unless the losses
// reach their limit. For 3 games and 2 losses, a win, a draw and a loss succeed, while two losses
// at the start end the match after the second game.
Task KVO_TicTacToe::CoCheckSuccessCondition(Label* a_label, std::string_view a_gameOverTextKey, float a_displayTime) {
    const KVO_List_TicTacToeParam& row = m_currentParam;
    const bool isSuccess =
        row.m_gameCount != 0 ? TotalGameCount() >= row.m_gameCount : PlayerWinNum() >= row.m_winningCount;
    const bool isFailure = EnemyWinNum() >= row.m_losingCount;
    if (!isSuccess && !isFailure) co_return;

    // CoMain passes no label, and the text key then goes unused.
    if (a_label) a_label->SetText(ui::TextOf(a_gameOverTextKey));
    co_await Seconds(a_displayTime);
    // Counts a finished match whether it was won or lost, unlike Total_SuccessCount below.
    CountMission(TicTacToe_GameCount);
    // The shared flows never return, so the match is marked over before they run.
    Gameover();
    // Failure is tested first, so a last game that meets both conditions loses the match.
    if (isFailure) {
        co_await CoFinish(false);
    } else {
        CountMission(Total_SuccessCount);
        co_await CoFinish(true);
    }
}
