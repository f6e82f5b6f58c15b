// The course of a Speed match: the deal, the breaks and the result.

#include "tablegames/speed/KVO_Speed.h"
#include "ui/Shortcuts.h"

using speed_rules::kPlaceCount;
using Mission = KVO_Define_MissionType;

namespace {

constexpr float kDealInterval = 0.1f;

}  // namespace

Task KVO_Speed::CoMain() {
    co_await CoShowGoal("TXT_UI_SUCCESS_CONDITION_TYPE_2");
    Say(m_scenario_GameStart);
    co_await CoDeal();
    co_await CoBreak();
    while (!IsGameOver()) {
        // Worked out afresh on every pass, so the clock stands still in a break and starts again
        // after it.
        m_isGamePlay = !IsBreak();
        if (m_isGamePlay) {
            co_await CoThinkAI();
        } else {
            co_await CoBreak();
        }
    }
    co_await CoResult();
}

Task KVO_Speed::CoDeal() {
    for (int round = 0; round < kPlaceCount; ++round) {
        SetAction(PlayerType::Player, PlayerState::DrawToPlace);
        co_await Seconds(kDealInterval);
        SetAction(PlayerType::Enemy, PlayerState::DrawToPlace);
        co_await Seconds(kDealInterval);
        // Her draw starts 0.1 s after the player's and flies for about 0.19 s (1 / 5.25), so it is
        // still under way here. Without the wait, the next round's SetAction could be refused and
        // a place left empty.
        co_await CoWaitIdle();
    }
}

Task KVO_Speed::CoWaitIdle() {
    co_await WaitUntil([&] { return You().m_state == PlayerState::Idle; });
    co_await WaitUntil([&] { return Heroine().m_state == PlayerState::Idle; });
}

bool KVO_Speed::IsBreak() const {
    const auto fits = [this](const KVO_Speed_Card* a_card) { return FindLeadFor(a_card) != nullptr; };
    return std::ranges::none_of(m_playerList, [&](const Player& a_side) {
        // A busy side counts as able to move, since its draw may bring a card that fits.
        return a_side.m_state != PlayerState::Idle || CanDraw(a_side) ||
               std::ranges::any_of(a_side.m_place.m_cardList, fits);
    });
}

// The match cannot be paused, so the game menu is offered only while a break waits for the player.
Task KVO_Speed::CoBreak() {
    CheckTimeMission();
    // The exchange gives back the old value: false for the opening turn-up, which skips the notice
    // and the mission count, and true from then on.
    if (std::exchange(m_isFirstBreak, true)) {
        co_await Seconds(m_time_BreakFirstWait);
        Say(m_scenario_Break);
        co_await CoNotice("TXT_UI_BREAK", m_time_BreakMessage, "FX_swipeN");
        CountMission(Mission::Speed_BreakCount);
    }
    ShowHint("TXT_UI_TAP_CARD_ARROW");
    SetEnableGameRuleButton(true);
    m_breakState = BreakState::Break;
    co_await CoBreakPlayer();
    SetEnableGameRuleButton(false);
    // Runs as soon as the player has tapped, so both cards fly together; CoWaitIdle below then
    // waits for the two to land.
    co_await CoBreakEnemy();
    Say(m_scenario_BreakContinue);
    ShowHint("");
    co_await CoWaitIdle();
    m_breakState = BreakState::None;
}

Task KVO_Speed::CoBreakPlayer() {
    const bool isFromDeck = You().HasDeckCards();
    m_breakState = isFromDeck ? BreakState::Deck : BreakState::Place;
    m_deckArrowAnimator->SetActive(isFromDeck);
    for (int place = 0; place < kPlaceCount; ++place) {
        m_cardArrowAnimator[place]->SetActive(!isFromDeck && You().m_place.m_cardList[place]);
    }
    co_await WaitUntil([&] { return m_breakState == BreakState::Decide; });
    SetEnableArrow(false);
}

Task KVO_Speed::CoBreakEnemy() {
    // PlaceToLead without a target leaves the choice to AnyPlaceCard.
    SetAction(PlayerType::Enemy, Heroine().HasDeckCards() ? PlayerState::DeckToLead : PlayerState::PlaceToLead);
    return {};
}

void KVO_Speed::OnPutCard(KVO_Speed_Lead& a_lead, KVO_Speed_Card& a_card, PlayerType a_player, bool a_isOpen) {
    if (a_player == PlayerType::Player && a_isOpen) ui::PlayCue("SE_CARD_MEKURU");
    NoticePut(a_lead, a_player, a_isOpen);
    // The card must leave its place before CheckGameOver, or HoldsCards would still count it. A
    // card turned up from the draw pile is in no place and matches nothing.
    for (Ref<KVO_Speed_Card>& slot : m_playerList[static_cast<int>(a_player)].m_place.m_cardList) {
        if (slot.Ptr() == &a_card) slot = nullptr;
    }
    if (IsGameOver() || CheckGameOver() == Result::None) return;

    Gameover();
    m_isGamePlay = false;
    SetEnableArrow(false);
    for (KVO_Speed_Card* card : You().m_place.m_cardList) {
        if (card) card->Retire();
    }
}

KVO_Speed::Result KVO_Speed::CheckGameOver() {
    if (m_result != Result::None) return m_result;
    if (!You().HoldsCards()) m_result = Result::Win;
    // Both sides empty at the same check make a draw; a side with a card still in flight is not
    // empty.
    if (!Heroine().HoldsCards()) m_result = m_result == Result::Win ? Result::Draw : Result::Lose;
    return m_result;
}

Task KVO_Speed::CoResult() {
    co_await CoNotice("TXT_UI_GAMEEND", m_time_GameOver, "FX_swipeN");
    // A draw is treated as a loss from here on.
    const bool isWon = m_result == Result::Win;
    Say(isWon ? m_scenario_PlayerWin : m_scenario_EnemyWin);
    co_await Seconds(m_time_Result);
    CountMission(Mission::Speed_GameCount);
    if (isWon) CountWinMissions();
    co_await CoFinish(isWon);
}

void KVO_Speed::CountWinMissions() const {
    constexpr std::pair<int, Mission> kFastWins[] = {
        {35, Mission::Speed_WinCount_35Sec}, {40, Mission::Speed_WinCount_40Sec}, {45, Mission::Speed_WinCount_45Sec}};
    CountMission(Mission::Total_SuccessCount);
    CountMission(Mission::Speed_WinCount);
    for (const auto& [seconds, mission] : kFastWins) {
        // The limits are tested one by one on whole seconds: a win at 38.6 counts for 40 and 45
        // but not for 35, and 45.9 still counts for 45.
        if (static_cast<int>(m_time) <= seconds) CountMission(mission);
    }
}
