#pragma once

#include <string>
#include <vector>

#include "framework/tables/BoardGameRows.h"
#include "framework/userdata/KVO_Define_MissionType.h"
#include "tablegames/common/TableGame.h"
#include "tablegames/tictactoe/TicTacToeRules.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

class KVO_TicTacToe_SignButton;
class KVO_UIWinStar;

/// The tic-tac-toe scene: a match of games on a 3 × 3 board, the player's noughts against the heroine's crosses,
/// until the stage row's count of wins or games is reached or she has won often enough.
class KVO_TicTacToe : public TableGame, public TicTacToeRules {
public:
    static void Describe(Fields<KVO_TicTacToe>& a_fields);

    void OnStart() override;
    Task OnPreSetup() override;
    Task OnPostSetup() override;

    const Board& LiveBoard() const { return m_signTypeList; }
    const KVO_List_TicTacToeParam& CurrentParam() const { return m_currentParam; }
    bool IsChangeTurn() const { return m_isChangeTurn; }
    PlayerType SideToMove() const { return m_currentPlayerType; }
    KVO_TicTacToe_SignButton* SignButton(int a_index) const;
    /// Writes a sign into an empty cell; false when the cell is taken or not on the board.
    bool PutSign(int a_index, SignType a_singType);
    bool IsPlayerFirst() const;
    int GetTurnCount() const { return CountFilled(m_signTypeList); }
    bool CheckWinner(Winner& a_winner, int& a_lineIndex) const;
    /// The daily missions that the player's win on that line counts, beside the win itself.
    static std::vector<KVO_Define_MissionType> MissionsOfWin(const Board& a_board, int a_lineIndex, int a_playerFirst);
    /// The text of the goal, with its counts written out.
    std::string SuccessConditionText() const;

private:
    // The table and the board.
    void ChooseParam();
    void LayOutCells();
    void SetButtonEnable(bool a_enabled);
    void HideArrow();
    void EnableArrowPlayer();
    void EnableArrowIndex(int a_index);
    void DisableArrowIndex(int a_index);
    void ShowArrows(const std::function<bool(int)>& a_isShown);
    static std::string CountText(int a_count);

    // The match.
    Task CoMain();
    Task CoNewGame();
    /// The player's tap: the move runs in the scene's own task, which ends with the scene.
    Task OnCellTapped(int a_index);
    Task CoAnnounceTurn();
    Task OnSignButton(int a_index);
    Task CoNextTurn();
    Task CoShowWinLine(int a_lineIndex, bool a_isPlayer);
    Task CoAIThink();
    Task CoStartScenarioPlayerWait();
    Task CoCheckSuccessCondition(Label* a_label, std::string_view a_gameOverTextKey, float a_displayTime);
    static bool IsShortInfoShowing();

    Ref<KVO_UIWinStar> m_playerWinStar;
    Ref<KVO_UIWinStar> m_enemyWinStar;
    Template m_signButtonPrefab;
    std::vector<Ref<Node>> m_arrowAnimatorList;
    std::vector<Ref<Node>> m_signButtonLocator;
    Ref<Animator> m_linesAnimator;
    std::vector<Ref<Animator>> m_winLinesAnimatorList;
    std::vector<Ref<Node>> m_winLineThumbList;

    std::string m_textKey_TotalGameNum;
    std::string m_textKey_YourTurn;
    std::string m_textKey_CharaTurn;
    std::string m_textKey_YouWin;
    std::string m_textKey_YouLose;
    std::string m_textKey_Draw;
    std::string m_textKey_GameOver;
    std::string m_textKey_SuccessCondition0;
    std::string m_textKey_SuccessCondition1;

    float m_time_GameStartCall = 0.85f;
    float m_time_YourTurn = 0.25f;
    float m_time_EnemyTurn = 0.25f;
    float m_time_AfterYouPut = 1.1f;
    float m_time_GameEndCall = 0;
    float m_time_WinLoseDraw = 2;
    float m_time_StarWait = 1;
    float m_time_PlayerArrow = 0.3f;
    float m_time_EnemyArrow = 1;
    float m_time_ScenarioPlayerWaitFirst = 3;
    float m_time_ScenarioPlayerWaitSecond = 5;

    int m_scenario_GameStart = 10000;
    int m_scenario_YourTurn = 10001;
    int m_scenario_YourWait = 10002;
    int m_scenario_YouPut = 10003;
    int m_scenario_EnemyTurn = 10004;
    int m_scenario_EnemyPut = 10005;
    int m_scenario_PlayerWin = 10006;
    int m_scenario_PlayerWinNext = 10007;
    int m_scenario_EnemyWin = 10008;
    int m_scenario_EnemyWinNext = 10009;
    int m_scenario_Draw = 10010;
    int m_scenario_DrawNext = 10011;
    int m_scenarioNextGame = 10000;

    Board m_signTypeList{};
    SignType m_currentTurnSignType = SignType::MARU;
    SignType m_currentTurnReverseSignType = SignType::BATSU;
    PlayerType m_currentPlayerType = PlayerType::PLAYER;
    PlayerType m_currentEnemyType = PlayerType::ENEMY;
    bool m_isGameEnd = false;
    std::vector<Ref<KVO_TicTacToe_SignButton>> m_signButtonList;
    int m_tempSignButtonIndex = 0;
    KVO_List_TicTacToeParam m_currentParam;
    bool m_isChangeTurn = false;
    TaskHandle m_startScenarioPlayerWait;
};
