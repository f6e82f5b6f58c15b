/*
 * Runs a game of pairs from set-up to result. OnPostSetup settles the parameters, lays the cards
 * and starts CoMain, which alternates between the two sides until the game is over and then shows
 * the result. A turn may span several tries; the code that settles a try reports the end through
 * m_isTurnEnd and moves m_turn on. The player's tries come from card buttons, while the opponent's
 * are driven by CoAIThink, and both go through OnButtonCard.
 */
#include "tablegames/pelmanism/KVO_Pelmanism.h"

#include "framework/root/KVO_System.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_LocalDataManager.h"
#include "tablegames/common/TableRows.h"

using enum KVO_Define_MissionType;

void KVO_Pelmanism::Describe(Fields<KVO_Pelmanism>& a_fields) {
    using Self = KVO_Pelmanism;
    a_fields.Inherit<PairTableGame>();
    a_fields.Add("m_arrowOffsetAdd", &Self::m_arrowOffsetAdd);
    a_fields.Add("m_textKey_CharaTurn", &Self::m_textKey_CharaTurn).Names("text");
    a_fields.Add("m_textKey_GameOver", &Self::m_textKey_GameOver).Names("text");
    a_fields.Add("m_time_EnemyTurn", &Self::m_time_EnemyTurn);
    a_fields.Add("m_time_Arrow", &Self::m_time_Arrow);
    a_fields.Add("m_time_EnemyDrawInterval", &Self::m_time_EnemyDrawInterval);
    a_fields.Add("m_time_EnemyNextWait", &Self::m_time_EnemyNextWait);
    a_fields.Add("m_time_TurnEndWait", &Self::m_time_TurnEndWait);
    a_fields.Add("m_time_GetCard1Wait", &Self::m_time_GetCard1Wait);
    a_fields.Add("m_time_GetCard2Wait", &Self::m_time_GetCard2Wait);
    a_fields.Add("m_time_GameOver", &Self::m_time_GameOver);
    a_fields.Add("m_time_Result", &Self::m_time_Result);
    a_fields.Add("m_scenario_YourHit", &Self::m_scenario_YourHit);
    a_fields.Add("m_scenario_YourTurnNext", &Self::m_scenario_YourTurnNext);
    a_fields.Add("m_scenario_YourMiss", &Self::m_scenario_YourMiss);
    a_fields.Add("m_scenario_EnemyTurn", &Self::m_scenario_EnemyTurn);
    a_fields.Add("m_scenario_EnemySelect1", &Self::m_scenario_EnemySelect1);
    a_fields.Add("m_scenario_EnemySelect2", &Self::m_scenario_EnemySelect2);
    a_fields.Add("m_scenario_EnemyHit", &Self::m_scenario_EnemyHit);
    a_fields.Add("m_scenario_EnemyMiss", &Self::m_scenario_EnemyMiss);
    a_fields.Add("m_scenario_EnemyTurnNext", &Self::m_scenario_EnemyTurnNext);
    a_fields.Add("m_scenario_YouWin", &Self::m_scenario_YouWin);
    a_fields.Add("m_scenario_YouLose", &Self::m_scenario_YouLose);
    a_fields.Add("m_scenario_Draw", &Self::m_scenario_Draw);
}

Task KVO_Pelmanism::OnPostSetup() {
    m_currentParam = NearestRow(KVO_System::Parameter()->Pelmanism(), StageNumber());
    // Has to precede the next two lines: it can replace the card table, the grid and the side that
    // begins.
    if (KVO_System::LocalData()->IsFreeBattle()) UseFreeBattleSettings();
    // Kept apart because m_turn changes with each miss, and the missions ask at the end who began.
    m_firstTurn = m_turn;
    co_await CoLayTable();

    std::vector<int> numbers;
    // Collected in the order of m_cardList, so that an index means the same card to the memory and
    // to OnButtonCard.
    for (const Card* card : m_cardList) numbers.push_back(card->GetNumber());
    m_memory = PelmanismMemory(m_currentParam, std::move(numbers));
    // Started without being awaited, so the set-up can finish while the game runs on.
    StartTask(CoMain());
}

void KVO_Pelmanism::UseFreeBattleSettings() {
    const KVO_LocalDataManager::FreeBattleParam& settings = KVO_System::LocalData()->FreeBattle();
    std::vector<KVO_List_FreeBattlePelmanismParam> layouts = KVO_System::Parameter()->FreeBattlePelmanism();
    // Keeps only the layouts for the chosen number of cards, in a local vector, so that the
    // position index then selects among those alone.
    std::erase_if(layouts, [&](const auto& a_row) { return a_row.m_cardNumGroup != settings.m_cardCountIndex; });
    const KVO_List_FreeBattlePelmanismParam& layout = NearestRow(layouts, settings.m_cardPositionIndex);

    // The opponent's row comes first, as it supplies every value that is not overridden below.
    // Without a chosen m_param, index 0 is used.
    m_currentParam =
        NearestRow(KVO_System::Parameter()->Pelmanism(), settings.m_param ? settings.m_param->m_aiIndex : 0);
    m_currentParam.m_stageNum = -1;
    m_currentParam.m_cardTable = layout.m_cardTable;
    m_currentParam.m_gridX = layout.m_gridX;
    m_currentParam.m_gridY = layout.m_gridY;
    m_currentParam.m_cardScale = layout.m_cardScale;
    // CoExchangeMissedCards reads this as a number of exchanges: 0 turns them off, and 1 gives one
    // that is sure.
    m_currentParam.m_changeRate = static_cast<float>(settings.m_cardExchange);
    m_turn = settings.m_isFirstTurn ? Turn::Player : Turn::Enemy;
}

Task KVO_Pelmanism::CoMain() {
    // OthelloOutcome uses the same key for WIN_OR_DRAW, which agrees with CoResult counting a lead
    // of 0 as success.
    co_await CoShowGoal("TXT_UI_SUCCESS_CONDITION_TYPE_3");
    while (!IsGameOver()) {
        // Cleared before the turn's task is created; a flag left over from the last turn would end
        // the new one at once.
        m_isTurnEnd = false;
        m_openCardList.clear();
        Task turn = IsPlayerTurn() ? CoPlayerTurn() : CoEnemyTurn();
        co_await turn;
        SetEnableCardButtons(false);
        if (CheckGameEnd()) Gameover();
    }
    co_await CoResult();
}

Task KVO_Pelmanism::CoPlayerTurn() {
    co_await CoInvitePlayer();
    // The tries themselves run in the tasks of the tapped cards. This only waits until one of
    // them, through CoMiss or CoGoOn, ends the turn.
    co_await WaitUntil([&] { return m_isTurnEnd; });
}

Task KVO_Pelmanism::CoEnemyTurn() {
    Say(m_scenario_EnemyTurn);
    co_await CoNotice(m_textKey_CharaTurn, m_time_EnemyTurn, "FX_swipeKelosa");
    while (!m_isTurnEnd) co_await CoAIThink();
}

Task KVO_Pelmanism::CoAIThink() {
    const auto pair = m_memory.RememberedPair();
    // The roll for bad luck is made only when no pair is remembered, and its one result governs
    // both picks.
    const bool isUnlucky = !pair && m_memory.RollUnlucky();

    co_await Seconds(m_time_EnemyDrawInterval);
    const int first = pair ? pair->front() : m_memory.FirstPick(isUnlucky);
    co_await OnButtonCard(first);

    co_await Seconds(m_time_EnemyDrawInterval);
    // Chosen only after the first card has been opened and recorded, so the memory can take it
    // into account.
    const int second = pair ? pair->back() : m_memory.SecondPick(first, isUnlucky);
    // Returns once the try is settled, so m_isTurnEnd is up to date when CoEnemyTurn tests it.
    co_await OnButtonCard(second);
}

bool KVO_Pelmanism::CheckGameEnd() const {
    // Also true for an empty list, as all_of finds no card that fails.
    return std::ranges::all_of(m_cardList, [](const Card* a_card) { return a_card->IsGet(); });
}

Task KVO_Pelmanism::CoResult() {
    co_await CoNotice(m_textKey_GameOver, m_time_GameOver, "FX_swipeN");
    // Counted for every finished game, whatever its result.
    CountMission(Pelmanism_GameCount);
    const int lead = PlayerWinNum() - EnemyWinNum();
    if (lead == 0) {
        Say(m_scenario_Draw);
    } else {
        Say(lead > 0 ? m_scenario_YouWin : m_scenario_YouLose);
    }
    co_await Seconds(m_time_Result);

    const bool isSuccess = lead >= 0;
    if (isSuccess) {
        CheckMissionSuccess();
        CountMission(Total_SuccessCount);
    }
    co_await CoFinish(isSuccess);
}

void KVO_Pelmanism::CheckMissionSuccess() const {
    // These are values of m_cardCountIndex, not numbers of cards: index 5 stands for 18 cards and
    // index 6 for 20.
    constexpr int kEighteenCards = 5;
    constexpr int kTwentyCards = 6;
    CountMission(m_firstTurn == Turn::Enemy ? Pelmanism_WinCount_Second : Pelmanism_WinCount_First);
    const int cardCountIndex = KVO_System::LocalData()->FreeBattle().m_cardCountIndex;
    if (cardCountIndex == kEighteenCards) CountMission(Pelmanism_WinCount_FreeCard18);
    if (cardCountIndex == kTwentyCards) CountMission(Pelmanism_WinCount_FreeCard20);
}
