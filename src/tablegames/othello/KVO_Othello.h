/*
 * Declares the state that the Othello scene shares between its setup code and its turn code.
 * m_boardArray is the live position, m_turn says who moves, and m_isTurnEnd is the signal by which
 * a finished move lets the turn loop go on. The class builds on OthelloRules for the board logic
 * and on TableGame for the frame of the scene. Other classes can read the position, the rules row
 * and the player's colour, and place stones with SetStone.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/tables/BoardGameRows.h"
#include "tablegames/common/TableGame.h"
#include "tablegames/othello/OthelloOutcome.h"
#include "tablegames/othello/OthelloRules.h"

namespace engine {
class Sprite;
}  // namespace engine

class KVO_Othello_StoneButton;
class KVO_UIButton;
class KVO_UIScore;

/// The Othello scene: lays the board out, and alternates the player's turns with the heroine's until the game ends.
class KVO_Othello : public TableGame, public OthelloRules {
public:
    static void Describe(Fields<KVO_Othello>& a_fields);

    void OnStart() override;
    Task OnPreSetup() override;
    Task OnPostSetup() override;

    const Board& LiveBoard() const { return m_boardArray; }
    const KVO_List_OthelloParam& CurrentParam() const { return m_currentParam; }
    BoardType PlayerStoneType() const { return m_playerStoneType; }
    bool IsPlayerTurn() const { return m_turn == m_playerStoneType; }
    KVO_Othello_StoneButton* StoneButton(int a_index) const;
    /// `a_combo` counts the stones of one move; each sounds a semitone higher, up to an octave.
    void SetStone(int a_x, int a_y, BoardType a_type, bool a_isEffect, int a_combo);

private:
    // The table and the board.
    void ChooseParam();
    Task CoLayOutCells();
    void InitBoard();
    void Recount(bool a_isAnim);
    void UpdateUIScore(bool a_isAnim);
    void ClearPutableMarker();
    void SetEnableStoneButtons(bool a_enabled);
    // Depends on the pass count as well as the board, so CoPass must have raised the count before
    // this is asked.
    bool CheckGameEnd() const { return IsFinished(m_boardArray, m_passComboCount); }
    OthelloOutcome Standing() const;

    // The turns.
    Task CoMain();
    Task CoAnnounceTurn();
    Task CoTurn();
    Task CoPass();
    Task CoAIThink();
    KVO_UIButton* GetAIStoneButtonList();
    Task CoStartScenarioPlayerWait();
    Task OnButtonBoard(int a_index);
    void CommentOnMove(int a_index, int a_turned) const;
    void CountTurnedStones(int a_turned) const;
    Task CoResult();
    void CommentOnResult(const OthelloOutcome& a_outcome) const;

    KVO_List_OthelloParam m_currentParam;
    // Kept apart from m_boardArray, so that InitBoard can copy the opening position from it.
    Board m_DefaultBoardTable = StartBoard();
    Board m_boardArray{};
    std::vector<Ref<KVO_Othello_StoneButton>> m_stoneButtonList;
    // Filled for the side to move near the start of CoTurn; the heroine chooses from it.
    std::vector<PutableStoneScore> m_publableStoneScoreList;
    int m_blackScoreNum = 0;
    int m_whiteScoreNum = 0;
    BoardType m_playerStoneType = BoardType::Black;
    BoardType m_turn = BoardType::Black;
    // Cleared when a turn starts, and set by OnButtonBoard once the last stone has been shown, or
    // by CoPass.
    bool m_isTurnEnd = false;
    // Passes in a row, by either side; a turn with a legal move sets it back to 0.
    int m_passComboCount = 0;
    // The running reminder of the player's turn, kept so that OnButtonBoard can stop it at a
    // click.
    TaskHandle m_startScenarioPlayerWait;

    Template m_stoneButtonPrefab;
    Ref<Node> m_stoneButtonLocatorBase;
    Vec2 m_stoneButtonSnap{0};
    Ref<KVO_UIScore> m_uiPlayerScore;
    Ref<KVO_UIScore> m_uiEnemyScore;
    Ref<Node> m_arrowAnimator;
    Vec3 m_arrowOffset{0, 0.2f, 0};
    Ref<Sprite> m_myStoneSprite;
    Ref<Sprite> m_enemyStoneSprite;
    std::string m_blackStoneSpriteName = "UI_OT_BLACK";
    std::string m_whiteStoneSpriteName = "UI_OT_WHITE";

    std::string m_textKey_YourTurn;
    std::string m_textKey_CharaTurn;
    std::string m_textKey_PutIt;
    std::string m_textKey_GameOver;
    std::string m_textKey_YouPass;
    std::string m_textKey_EnemyPass;

    float m_time_YourTurn = 0.25f;
    float m_time_EnemyTurn = 0.25f;
    float m_time_GameOver = 0.25f;
    float m_time_Pass = 1.5f;
    float m_time_ScenarioPlayerWaitFirst = 3;
    float m_time_ScenarioPlayerWaitSecond = 5;
    float m_time_PutStone_First = 0.25f;
    float m_time_PutStone_Next = 0.1f;
    float m_time_PutStone_End = 0.6f;
    float m_time_ArrowDisplay1 = 0.2f;
    float m_time_ArrowDisplay2 = 0.8f;

    int m_scenario_YourTurn = 30001;
    int m_scenario_YourWait = 30002;
    int m_scenario_YouPut1 = 30003;
    int m_scenario_YouPut2 = 30004;
    int m_scenario_YouPut3 = 30005;
    int m_scenario_YouPutC = 30006;
    int m_scenario_EnemyTurn = 30007;
    int m_scenario_EnemyPut0 = 30017;
    int m_scenario_EnemyPut1 = 30008;
    int m_scenario_EnemyPut2 = 30009;
    int m_scenario_EnemyPut3 = 30010;
    int m_scenario_EnemyPutC = 30011;
    int m_scenario_PlayerWin = 30012;
    int m_scenario_EnemyWin = 30013;
    int m_scenario_Draw = 30014;
    int m_scenario_YouPass = 30015;
    int m_scenario_EnemyPass = 30016;
    // A move has to turn more stones than the threshold: with 2 and 5, three to five stones bring
    // the second comment and six or more the third. Corners ignore both.
    int m_scenario_getStoneThreshold1 = 2;
    int m_scenario_getStoneThreshold2 = 5;
};
