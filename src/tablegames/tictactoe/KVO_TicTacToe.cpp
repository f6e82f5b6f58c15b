/*
 * Sets up the tic-tac-toe table and holds the helpers with which the turns read and change it.
 * OnStart creates the cells, OnPreSetup chooses the match settings and sizes the stars from them,
 * and OnPostSetup starts the match. Signs, buttons and arrows share one index per cell, so their
 * lists must keep the same order. PutSign changes only the board; SetButtonEnable derives from the
 * board which cells can be tapped, and EnableArrowPlayer derives the arrows from the buttons, so
 * they depend on being called in that order.
 */
#include "tablegames/tictactoe/KVO_TicTacToe.h"

#include "engine/animation/Animator.h"
#include "framework/root/KVO_System.h"
#include "framework/tables/FreeBattleRows.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_LocalDataManager.h"
#include "tablegames/common/TableRows.h"
#include "tablegames/tictactoe/KVO_TicTacToe_SignButton.h"
#include "ui/Shortcuts.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/displays/KVO_UIWinStar.h"

void KVO_TicTacToe::Describe(Fields<KVO_TicTacToe>& a_fields) {
    using Self = KVO_TicTacToe;
    a_fields.Inherit<TableGame>();
    a_fields.Add("m_playerWinStar", &Self::m_playerWinStar).Required();
    a_fields.Add("m_enemyWinStar", &Self::m_enemyWinStar).Required();
    a_fields.Add("m_signButtonPrefab", &Self::m_signButtonPrefab).Required();
    a_fields.Add("m_arrowAnimatorList", &Self::m_arrowAnimatorList).Required();
    a_fields.Add("m_signButtonLocator", &Self::m_signButtonLocator).Required();
    a_fields.Add("m_linesAnimator", &Self::m_linesAnimator).Required();
    a_fields.Add("m_winLinesAnimatorList", &Self::m_winLinesAnimatorList).Required();
    a_fields.Add("m_winLineThumbList", &Self::m_winLineThumbList).Required();

    a_fields.Add("m_textKey_TotalGameNum", &Self::m_textKey_TotalGameNum).Names("text");
    a_fields.Add("m_textKey_YourTurn", &Self::m_textKey_YourTurn).Names("text");
    a_fields.Add("m_textKey_CharaTurn", &Self::m_textKey_CharaTurn).Names("text");
    a_fields.Add("m_textKey_YouWin", &Self::m_textKey_YouWin).Names("text");
    a_fields.Add("m_textKey_YouLose", &Self::m_textKey_YouLose).Names("text");
    a_fields.Add("m_textKey_Draw", &Self::m_textKey_Draw).Names("text");
    a_fields.Add("m_textKey_GameOver", &Self::m_textKey_GameOver).Names("text");
    a_fields.Add("m_textKey_SuccessCondition0", &Self::m_textKey_SuccessCondition0).Names("text");
    a_fields.Add("m_textKey_SuccessCondition1", &Self::m_textKey_SuccessCondition1).Names("text");

    a_fields.Add("m_time_GameStartCall", &Self::m_time_GameStartCall);
    a_fields.Add("m_time_YourTurn", &Self::m_time_YourTurn);
    a_fields.Add("m_time_EnemyTurn", &Self::m_time_EnemyTurn);
    a_fields.Add("m_time_AfterYouPut", &Self::m_time_AfterYouPut);
    a_fields.Add("m_time_GameEndCall", &Self::m_time_GameEndCall);
    a_fields.Add("m_time_WinLoseDraw", &Self::m_time_WinLoseDraw);
    a_fields.Add("m_time_StarWait", &Self::m_time_StarWait);
    a_fields.Add("m_time_PlayerArrow", &Self::m_time_PlayerArrow);
    a_fields.Add("m_time_EnemyArrow", &Self::m_time_EnemyArrow);
    a_fields.Add("m_time_ScenarioPlayerWaitFirst", &Self::m_time_ScenarioPlayerWaitFirst);
    a_fields.Add("m_time_ScenarioPlayerWaitSecond", &Self::m_time_ScenarioPlayerWaitSecond);

    a_fields.Add("m_scenario_GameStart", &Self::m_scenario_GameStart);
    a_fields.Add("m_scenario_YourTurn", &Self::m_scenario_YourTurn);
    a_fields.Add("m_scenario_YourWait", &Self::m_scenario_YourWait);
    a_fields.Add("m_scenario_YouPut", &Self::m_scenario_YouPut);
    a_fields.Add("m_scenario_EnemyTurn", &Self::m_scenario_EnemyTurn);
    a_fields.Add("m_scenario_EnemyPut", &Self::m_scenario_EnemyPut);
    a_fields.Add("m_scenario_PlayerWin", &Self::m_scenario_PlayerWin);
    a_fields.Add("m_scenario_PlayerWinNext", &Self::m_scenario_PlayerWinNext);
    a_fields.Add("m_scenario_EnemyWin", &Self::m_scenario_EnemyWin);
    a_fields.Add("m_scenario_EnemyWinNext", &Self::m_scenario_EnemyWinNext);
    a_fields.Add("m_scenario_Draw", &Self::m_scenario_Draw);
    a_fields.Add("m_scenario_DrawNext", &Self::m_scenario_DrawNext);
}

void KVO_TicTacToe::OnStart() {
    LayOutCells();
}

Task KVO_TicTacToe::OnPreSetup() {
    co_await TableGame::OnPreSetup();
    // The base has just lit the game-menu button; no cell or menu is live before the first turn.
    SetButtonEnable(false);
    m_isChangeTurn = false;
    // Comes before the stars, whose numbers are read from the chosen settings.
    ChooseParam();
    m_playerWinStar->SetCount(m_currentParam.m_winningCount);
    m_enemyWinStar->SetCount(m_currentParam.m_losingCount);
    HideArrow();
}

Task KVO_TicTacToe::OnPostSetup() {
    co_await TableGame::OnPostSetup();
    // Started, not awaited, so that setup can finish while the match runs on.
    StartTask(CoMain());
}

// A stage match copies one row whole. A free battle mixes two sources: the counts and the first
// turn come from its own settings, and only the optimal and miss rates from a row.
void KVO_TicTacToe::ChooseParam() {
    const auto& rows = KVO_System::Parameter()->TicTacToe();
    KVO_LocalDataManager* play = KVO_System::LocalData();
    if (!play->IsFreeBattle()) {
        m_currentParam = NearestRow(rows, StageNumber());
        // Among stage matches, only those over a set number of games change who begins.
        m_isChangeTurn = m_currentParam.m_gameCount != 0;
        return;
    }
    const KVO_LocalDataManager::FreeBattleParam& settings = play->FreeBattle();
    const KVO_List_TicTacToeParam& skill = NearestRow(rows, settings.m_param ? settings.m_param->m_aiIndex : 0);
    // The game count of 0 makes this a match to a number of wins, in the goal text and in the end
    // check alike.
    m_currentParam = {.m_stageNum = -1,
                      .m_winningCount = settings.m_winCount,
                      .m_losingCount = settings.m_loseCount,
                      .m_gameCount = 0,
                      .m_optimalRate = skill.m_optimalRate,
                      .m_reachMissRate = skill.m_reachMissRate,
                      .m_playerFirst = settings.m_isFirstTurn ? 1 : 0};
    m_isChangeTurn = settings.m_isChangeTurn;
}

void KVO_TicTacToe::LayOutCells() {
    // The index bound to the click is also the cell's place on the board, so the locators must
    // stand in board order and number no more than its cells.
    for (int index = 0; index < std::ssize(m_signButtonLocator); ++index) {
        auto* cell = Instantiate<KVO_TicTacToe_SignButton>(m_signButtonPrefab, m_signButtonLocator[index]);
        cell->GetNode()->SetName(fmt::format("Cell{}", index));
        cell->UIButton()->SetClickCallback([this](int a_index) { return OnCellTapped(a_index); }, index);
        m_signButtonList.emplace_back(cell);
    }
    SetButtonEnable(false);
}

// Throws for an index outside the list, so the cells must have been laid out first.
KVO_TicTacToe_SignButton* KVO_TicTacToe::SignButton(int a_index) const {
    return m_signButtonList.at(a_index);
}

bool KVO_TicTacToe::PutSign(int a_index, SignType a_singType) {
    // The range is tested first, because the same condition goes on to read the array at that
    // index.
    if (a_index < 0 || a_index >= kCellCount || m_signTypeList[a_index] != SignType::EMPTY) return false;
    m_signTypeList[a_index] = a_singType;
    return true;
}

// When the beginner changes, the count of games begun so far decides: with m_playerFirst at 1, a
// count of 0 gives 1 != 0, so the player begins, and a count of 1 gives 1 != 1, so the heroine
// does. The answer is for the coming game, so it must be asked before AddTotalGameCount.
bool KVO_TicTacToe::IsPlayerFirst() const {
    if (!m_isChangeTurn) return m_currentParam.m_playerFirst == 1;
    return m_currentParam.m_playerFirst != TotalGameCount() % 2;
}

// Judges for the side and sign stored as being on turn, so after a put it must run before they are
// swapped. True means that the game is over, by a draw as well as by a win.
bool KVO_TicTacToe::CheckWinner(Winner& a_winner, int& a_lineIndex) const {
    return TicTacToeRules::CheckWinner(m_signTypeList, m_currentTurnSignType, m_currentPlayerType, a_winner,
                                       a_lineIndex);
}

// Only 1 takes the singular text; 0 takes the plural, as 2 does.
std::string KVO_TicTacToe::CountText(int a_count) {
    return ui::ReplaceAll(ui::TextOf(a_count == 1 ? "TXT_UI_NUM_TIME" : "TXT_UI_NUM_TIMES"), "[COUNT]",
                          std::to_string(a_count));
}

std::string KVO_TicTacToe::SuccessConditionText() const {
    const KVO_List_TicTacToeParam& row = m_currentParam;
    std::string text =
        row.m_gameCount != 0
            ? ui::ReplaceAll(ui::TextOf(m_textKey_SuccessCondition0), "[TOTAL]", CountText(row.m_gameCount))
            : ui::ReplaceAll(ui::TextOf(m_textKey_SuccessCondition1), "[WIN]", CountText(row.m_winningCount));
    return ui::ReplaceAll(std::move(text), "[LOSE]", CountText(row.m_losingCount));
}

void KVO_TicTacToe::SetButtonEnable(bool a_enabled) {
    for (int index = 0; index < std::ssize(m_signButtonList); ++index) {
        // The board has the last word: a taken cell stays off even when the cells are switched on.
        m_signButtonList[index]->UIButton()->SetButtonEnabled(a_enabled && m_signTypeList[index] == SignType::EMPTY);
    }
    SetEnableGameRuleButton(a_enabled);
}

void KVO_TicTacToe::ShowArrows(const std::function<bool(int)>& a_isShown) {
    for (int index = 0; index < std::ssize(m_arrowAnimatorList); ++index) {
        if (m_arrowAnimatorList[index]) m_arrowAnimatorList[index]->SetActive(a_isShown(index));
    }
}

// Also ends the reminder that EnableArrowPlayer started, so it falls silent once a move is made or
// a new game begins.
void KVO_TicTacToe::HideArrow() {
    ShowArrows([](int) { return false; });
    m_startScenarioPlayerWait.Stop();
    m_startScenarioPlayerWait = {};
}

void KVO_TicTacToe::EnableArrowPlayer() {
    // Reads the buttons, so SetButtonEnable(true) must have run before, or no arrow shows. The
    // size test covers arrows beyond the last cell.
    ShowArrows([this](int a_index) {
        return a_index < std::ssize(m_signButtonList) && m_signButtonList[a_index]->UIButton()->buttonEnabled();
    });
    // An earlier reminder is stopped first, or two would run side by side with only one handle to
    // stop them.
    m_startScenarioPlayerWait.Stop();
    m_startScenarioPlayerWait = StartTask(CoStartScenarioPlayerWait());
}

void KVO_TicTacToe::EnableArrowIndex(int a_index) {
    ShowArrows([a_index](int a_arrow) { return a_arrow == a_index; });
}

// Hides all arrows but the given one, which keeps whatever state it had.
void KVO_TicTacToe::DisableArrowIndex(int a_index) {
    // Only the arrows go: the reminder runs on until HideArrow.
    for (int index = 0; index < std::ssize(m_arrowAnimatorList); ++index) {
        if (index != a_index && m_arrowAnimatorList[index]) m_arrowAnimatorList[index]->SetActive(false);
    }
}
