/*
 * Sets the Othello table up and keeps the board, its pictures and the scores in step. OnPreSetup
 * chooses the rules row and the colours, then OnPostSetup lays out the cells and starts CoMain,
 * which begins with InitBoard. From then on stones change through SetStone, which writes both the
 * cell's picture and m_boardArray; the scores follow at the next Recount, so a caller has to ask
 * for one after its changes. Cells are numbered row by row, index = y * kSize + x, in the button
 * list and in the click callbacks.
 */
#include "tablegames/othello/KVO_Othello.h"

#include <cmath>

#include "engine/graphics/Sprite.h"
#include "framework/root/KVO_System.h"
#include "framework/tables/FreeBattleRows.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_LocalDataManager.h"
#include "tablegames/common/TableRows.h"
#include "tablegames/othello/KVO_Othello_StoneButton.h"
#include "ui/Shortcuts.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/displays/KVO_UIScore.h"

namespace {

constexpr int kSemitonesInOctave = 12;

}  // namespace

void KVO_Othello::Describe(Fields<KVO_Othello>& a_fields) {
    a_fields.Inherit<TableGame>();
    a_fields.Add("m_stoneButtonPrefab", &KVO_Othello::m_stoneButtonPrefab).Required();
    a_fields.Add("m_stoneButtonLocatorBase", &KVO_Othello::m_stoneButtonLocatorBase).Required();
    a_fields.Add("m_uiPlayerScore", &KVO_Othello::m_uiPlayerScore).Required();
    a_fields.Add("m_uiEnemyScore", &KVO_Othello::m_uiEnemyScore).Required();
    a_fields.Add("m_arrowAnimator", &KVO_Othello::m_arrowAnimator).Required();
    a_fields.Add("m_myStoneSprite", &KVO_Othello::m_myStoneSprite).Required();
    a_fields.Add("m_enemyStoneSprite", &KVO_Othello::m_enemyStoneSprite).Required();
    a_fields.Add("m_stoneButtonSnap", &KVO_Othello::m_stoneButtonSnap);
    a_fields.Add("m_arrowOffset", &KVO_Othello::m_arrowOffset);
    a_fields.Add("m_blackStoneSpriteName", &KVO_Othello::m_blackStoneSpriteName);
    a_fields.Add("m_whiteStoneSpriteName", &KVO_Othello::m_whiteStoneSpriteName);

    a_fields.Add("m_textKey_YourTurn", &KVO_Othello::m_textKey_YourTurn).Names("text");
    a_fields.Add("m_textKey_CharaTurn", &KVO_Othello::m_textKey_CharaTurn).Names("text");
    a_fields.Add("m_textKey_PutIt", &KVO_Othello::m_textKey_PutIt).Names("text");
    a_fields.Add("m_textKey_GameOver", &KVO_Othello::m_textKey_GameOver).Names("text");
    a_fields.Add("m_textKey_YouPass", &KVO_Othello::m_textKey_YouPass).Names("text");
    a_fields.Add("m_textKey_EnemyPass", &KVO_Othello::m_textKey_EnemyPass).Names("text");

    a_fields.Add("m_time_YourTurn", &KVO_Othello::m_time_YourTurn);
    a_fields.Add("m_time_EnemyTurn", &KVO_Othello::m_time_EnemyTurn);
    a_fields.Add("m_time_GameOver", &KVO_Othello::m_time_GameOver);
    a_fields.Add("m_time_Pass", &KVO_Othello::m_time_Pass);
    a_fields.Add("m_time_ScenarioPlayerWaitFirst", &KVO_Othello::m_time_ScenarioPlayerWaitFirst);
    a_fields.Add("m_time_ScenarioPlayerWaitSecond", &KVO_Othello::m_time_ScenarioPlayerWaitSecond);
    a_fields.Add("m_time_PutStone_First", &KVO_Othello::m_time_PutStone_First);
    a_fields.Add("m_time_PutStone_Next", &KVO_Othello::m_time_PutStone_Next);
    a_fields.Add("m_time_PutStone_End", &KVO_Othello::m_time_PutStone_End);
    a_fields.Add("m_time_ArrowDisplay1", &KVO_Othello::m_time_ArrowDisplay1);
    a_fields.Add("m_time_ArrowDisplay2", &KVO_Othello::m_time_ArrowDisplay2);

    a_fields.Add("m_scenario_YourTurn", &KVO_Othello::m_scenario_YourTurn);
    a_fields.Add("m_scenario_YourWait", &KVO_Othello::m_scenario_YourWait);
    a_fields.Add("m_scenario_YouPut1", &KVO_Othello::m_scenario_YouPut1);
    a_fields.Add("m_scenario_YouPut2", &KVO_Othello::m_scenario_YouPut2);
    a_fields.Add("m_scenario_YouPut3", &KVO_Othello::m_scenario_YouPut3);
    a_fields.Add("m_scenario_YouPutC", &KVO_Othello::m_scenario_YouPutC);
    a_fields.Add("m_scenario_EnemyTurn", &KVO_Othello::m_scenario_EnemyTurn);
    a_fields.Add("m_scenario_EnemyPut0", &KVO_Othello::m_scenario_EnemyPut0);
    a_fields.Add("m_scenario_EnemyPut1", &KVO_Othello::m_scenario_EnemyPut1);
    a_fields.Add("m_scenario_EnemyPut2", &KVO_Othello::m_scenario_EnemyPut2);
    a_fields.Add("m_scenario_EnemyPut3", &KVO_Othello::m_scenario_EnemyPut3);
    a_fields.Add("m_scenario_EnemyPutC", &KVO_Othello::m_scenario_EnemyPutC);
    a_fields.Add("m_scenario_PlayerWin", &KVO_Othello::m_scenario_PlayerWin);
    a_fields.Add("m_scenario_EnemyWin", &KVO_Othello::m_scenario_EnemyWin);
    a_fields.Add("m_scenario_Draw", &KVO_Othello::m_scenario_Draw);
    a_fields.Add("m_scenario_YouPass", &KVO_Othello::m_scenario_YouPass);
    a_fields.Add("m_scenario_EnemyPass", &KVO_Othello::m_scenario_EnemyPass);
    a_fields.Add("m_scenario_getStoneThreshold1", &KVO_Othello::m_scenario_getStoneThreshold1);
    a_fields.Add("m_scenario_getStoneThreshold2", &KVO_Othello::m_scenario_getStoneThreshold2);
}

void KVO_Othello::OnStart() {
    // The arrow stays hidden until CoAIThink points it at the heroine's choice.
    m_arrowAnimator->SetActive(false);
}

Task KVO_Othello::OnPreSetup() {
    co_await TableGame::OnPreSetup();
    // No cells exist yet, as OnPostSetup makes them, so this call just locks the game-rule button.
    SetEnableStoneButtons(false);
    // Before the fade-in, so that the colours never swap in front of the player.
    ChooseParam();
    // Black opens the game, since m_turn starts as Black, so a player who goes first gets the
    // black stones.
    const bool isPlayerBlack = m_currentParam.m_playerFirst == 1;
    m_playerStoneType = isPlayerBlack ? BoardType::Black : BoardType::White;
    m_myStoneSprite->SetArt(isPlayerBlack ? m_blackStoneSpriteName : m_whiteStoneSpriteName);
    m_enemyStoneSprite->SetArt(isPlayerBlack ? m_whiteStoneSpriteName : m_blackStoneSpriteName);
}

Task KVO_Othello::OnPostSetup() {
    co_await TableGame::OnPostSetup();
    co_await CoLayOutCells();
    // CoMain is started and not awaited, so setup finishes while the game runs on.
    StartTask(CoMain());
}

void KVO_Othello::ChooseParam() {
    const auto& rows = KVO_System::Parameter()->Othello();
    if (!KVO_System::LocalData()->IsFreeBattle()) {
        m_currentParam = NearestRow(rows, StageNumber());
        return;
    }
    const KVO_LocalDataManager::FreeBattleParam& settings = KVO_System::LocalData()->FreeBattle();
    // m_param may be null; row 0 is then asked for.
    m_currentParam = NearestRow(rows, settings.m_param ? settings.m_param->m_aiIndex : 0);
    // m_currentParam is a copy, so these overrides leave the shared table as it was.
    m_currentParam.m_stageNum = -1;
    m_currentParam.m_playerFirst = settings.m_isFirstTurn ? 1 : 0;
}

Task KVO_Othello::CoLayOutCells() {
    for (int index = 0; index < kCellCount; ++index) {
        auto* cell = Instantiate<KVO_Othello_StoneButton>(m_stoneButtonPrefab, m_stoneButtonLocatorBase->Parent());
        cell->GetNode()->SetName(fmt::format("Cell{}", index));
        // The index handed over here comes back as a_index, which tells OnButtonBoard which cell
        // was clicked.
        cell->UIButton()->SetClickCallback([this](int a_index) { return OnButtonBoard(a_index); }, index);
        m_stoneButtonList.emplace_back(cell);
    }
    // No stone may be played before the first turn.
    SetEnableStoneButtons(false);
    co_await NextFrame();

    const Vec2 origin(m_stoneButtonLocatorBase->LocalPosition());
    for (int index = 0; index < kCellCount; ++index) {
        // On a board eight cells wide, index 19 gives column 3 and row 2, so the cell lies 3 snaps
        // along x and 2 along y from the locator. The signs in m_stoneButtonSnap set the
        // directions.
        const Vec2 cell(Vec2i(index % kSize, index / kSize));
        m_stoneButtonList[index]->GetNode()->SetLocalPosition(Vec3(origin + m_stoneButtonSnap * cell, 0));
    }
}

// An index outside the board, or a call before CoLayOutCells, throws std::out_of_range.
KVO_Othello_StoneButton* KVO_Othello::StoneButton(int a_index) const {
    return m_stoneButtonList.at(a_index);
}

// Needs the cells to be laid out, because SetStone reaches for their buttons. Effects are off, so
// the opening stones appear without a sound.
void KVO_Othello::InitBoard() {
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) SetStone(x, y, m_DefaultBoardTable[y][x], false, 0);
    }
    Recount(false);
}

void KVO_Othello::SetStone(int a_x, int a_y, BoardType a_type, bool a_isEffect, int a_combo) {
    KVO_Othello_StoneButton* cell = StoneButton(a_y * kSize + a_x);
    // For Empty this picks the white name, but the next line passes an empty view in its place.
    const std::string& stone = a_type == BoardType::Black ? m_blackStoneSpriteName : m_whiteStoneSpriteName;
    cell->ShowStone(a_type == BoardType::Empty ? std::string_view() : stone);
    m_boardArray[a_y][a_x] = a_type;
    if (!a_isEffect) return;

    // The effect follows whose turn it is and not the stone's colour, so m_turn must still be the
    // mover's while stones are being turned.
    PlayEffectOver(IsPlayerTurn() ? "FX_tap" : "FX_tapKelosa", *cell->GetNode());
    const auto semitones = static_cast<float>(std::min(a_combo, kSemitonesInOctave));
    // Twelve semitones double the pitch: a combo of 0 gives 1, 7 gives about 1.5, and 12 or more
    // gives 2. The count is a float because integer division would give 0 for all steps below 12.
    ui::PlayCue("SE_REVERSI_EFFECT", std::exp2(semitones / kSemitonesInOctave));
}

void KVO_Othello::Recount(bool a_isAnim) {
    // Counts the whole board afresh instead of adding up changes, so the scores can't drift away
    // from m_boardArray.
    CalcScore(m_boardArray, m_blackScoreNum, m_whiteScoreNum);
    UpdateUIScore(a_isAnim);
}

void KVO_Othello::UpdateUIScore(bool a_isAnim) {
    const OthelloOutcome standing = Standing();
    m_uiPlayerScore->SetScore(standing.m_playerStones, a_isAnim);
    m_uiEnemyScore->SetScore(standing.m_enemyStones, a_isAnim);
}

OthelloOutcome KVO_Othello::Standing() const {
    // The scores are kept by colour; here they are put in the order player, heroine.
    if (m_playerStoneType == BoardType::Black) return {m_blackScoreNum, m_whiteScoreNum};
    return {m_whiteScoreNum, m_blackScoreNum};
}

void KVO_Othello::ClearPutableMarker() {
    for (const auto& cell : m_stoneButtonList) cell->SetPutable(false);
}

void KVO_Othello::SetEnableStoneButtons(bool a_enabled) {
    for (const auto& cell : m_stoneButtonList) cell->UIButton()->SetButtonEnabled(a_enabled);
    // The game-rule button is locked and unlocked together with the cells.
    SetEnableGameRuleButton(a_enabled);
}
