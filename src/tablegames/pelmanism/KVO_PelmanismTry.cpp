// One try of Pelmanism: two cards are opened, and taken or closed again.

#include "tablegames/pelmanism/KVO_Pelmanism.h"
#include "ui/Shortcuts.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/displays/KVO_UIScore.h"

using enum KVO_Define_MissionType;

namespace {

constexpr int kPair = 2;

}  // namespace

Task KVO_Pelmanism::OnButtonCard(int a_index) {
    const Ref<Card> card = m_cardList[a_index];
    // A refused card ends the call before the memory, the missions or the counter are touched.
    if (!Pick(*card)) co_return;
    // Done before any wait, so that no third card can be tapped while the second is still opening.
    if (m_openCardList.size() == kPair) SetEnableCardButtons(false);
    // Record has to stay on the left of the test: the other way round, short-circuiting would keep
    // the cards opened in the enemy's turn out of the memory.
    if (m_memory.Record(a_index) && IsPlayerTurn()) CountMission(Pelmanism_SameCard);

    if (IsPlayerTurn()) {
        SayPlayersPick();
    } else {
        co_await CoPointAt(card);
    }
    card->SetEnable(false);
    // Two quick taps both set 0 before either card is open; the first to finish gets 1 and settles
    // the pair, the second gets 2 and leaves. With slow taps each gets 1: the first finds one open
    // card and shows the hint, the second settles.
    m_patchCounter = 0;
    co_await card->CoOpen();
    if (++m_patchCounter > 1) co_return;

    if (m_openCardList.size() == kPair) {
        co_await CoSettleTry();
    } else if (IsPlayerTurn()) {
        ShowHint("TXT_UI_TAP_CARD_TURNING2");
    }
}

Task KVO_Pelmanism::CoPointAt(Ref<Card> a_card) {
    // The card being pointed at is already in the list, so a size of 1 means the first pick.
    Say(m_openCardList.size() == 1 ? m_scenario_EnemySelect1 : m_scenario_EnemySelect2);
    m_arrowObject->SetLocalPosition(a_card->GetNode()->LocalPosition() + m_arrowOffsetAdd);
    m_arrowObject->SetActive(true);
    co_await Seconds(m_time_Arrow);
    m_arrowObject->SetActive(false);
    PlayEffectOver("FX_tapKelosa", *a_card->GetNode());
}

Task KVO_Pelmanism::CoSettleTry() {
    co_await Seconds(m_time_2DrawWait);
    if (m_openCardList[0]->GetNumber() == m_openCardList[1]->GetNumber()) {
        co_await CoTakePair();
        // The player's try is a task of one of the cards just hidden, and would not survive another wait.
        co_await CoGoOn();
    } else {
        co_await CoMiss();
    }
    m_memory.ForgetAILog();
    // CoMiss has already passed the turn on, so this holds after the enemy's miss, and the
    // player's turn waits until the exchange is over. It also holds when the player takes the last
    // pair, but then no card is left to exchange with.
    if (m_isTurnEnd && IsPlayerTurn()) co_await CoExchangeMissedCards();
    // After a player's pair the buttons are already enabled again, so nothing may wait between
    // CoGoOn and this line, or a newly picked card would be dropped from the list.
    m_openCardList.clear();
}

Task KVO_Pelmanism::CoTakePair() {
    Say(IsPlayerTurn() ? m_scenario_YourHit : m_scenario_EnemyHit);
    ui::PlayCue("SE_CARD_PAIR");
    if (IsPlayerTurn()) {
        CountMission(Pelmanism_GetScore, kPair);
        // CoGoOn sets the flag only after this, so the first pair does not count as a combo and
        // the second does.
        if (m_isCombo) CountMission(Pelmanism_GetCombo);
    }
    co_await Seconds(m_time_GetCard1Wait);
    FlyToScore(0);
    co_await Seconds(m_time_GetCard2Wait);
    FlyToScore(1);
    if (IsPlayerTurn()) CountCardMissions();
    // Both flights are under way by now. The cards are hidden, and the list cleared, only after
    // both have ended, because the arrival callbacks still look their card up in m_openCardList.
    co_await m_openCardList[0]->CoWaitMove();
    co_await m_openCardList[1]->CoWaitMove();
    for (const Card* card : m_openCardList) card->GetNode()->SetActive(false);
}

void KVO_Pelmanism::FlyToScore(int a_index) {
    Card* card = m_openCardList[a_index];
    if (IsPlayerTurn()) {
        // The index is captured by value, since the callback runs after this function has
        // returned.
        card->Move(m_uiYourScore->ScoreBoardTrans(), "FX_swipeA", [=, this] { return OnSocredPlayer(a_index); });
    } else {
        card->Move(m_uiEnemyScore->ScoreBoardTrans(), "FX_swipeKelosa", [=, this] { return OnSocredEnemy(a_index); });
    }
}

Task KVO_Pelmanism::OnSocredPlayer(int a_index) {
    // Called once for each card, so a pair adds to the score twice. With no co_await inside, this
    // is a plain function that does its work at once and returns an empty task.
    AddPlayerWinNum();
    TakeOpenCard(a_index);
    return {};
}

Task KVO_Pelmanism::OnSocredEnemy(int a_index) {
    AddEnemyWinNum();
    TakeOpenCard(a_index);
    return {};
}

void KVO_Pelmanism::TakeOpenCard(int a_index) {
    Card* card = m_openCardList[a_index];
    ui::PlayCue("SE_ENTER");
    card->Got();
    // a_index is only the place in the open pair, 0 or 1, so the memory is given the parameter of
    // the card's button instead.
    m_memory.MarkTaken(card->UIButton()->CallbackParam());
}

void KVO_Pelmanism::CountCardMissions() const {
    using enum KVO_TrumpDeck::CardMarkType;
    const Card& first = *m_openCardList[0];
    const Card& second = *m_openCardList[1];
    const int number = first.GetNumber();
    // True if either card has the mark. The aces of hearts and spades thus count for the heart,
    // the spade and the heart ace missions, besides two for the ace mission.
    const auto has = [&](auto a_mark) { return first.GetMark() == a_mark || second.GetMark() == a_mark; };

    if (number >= KVO_TrumpDeck::kJack) CountMission(Pelmanism_GetPictureCard, kPair);
    if (number == KVO_TrumpDeck::kAce) CountMission(Pelmanism_GetACard, kPair);
    if (has(HEART)) CountMission(Pelmanism_GetHeartCard);
    if (has(SPADE)) CountMission(Pelmanism_GetSpadeCard);
    if (has(DIAMOND)) CountMission(Pelmanism_GetDiamondCard);
    if (has(CLOVER)) CountMission(Pelmanism_GetClubCard);
    if (has(HEART) && number == KVO_TrumpDeck::kAce) CountMission(Pelmanism_GetHeartACard);
    if (has(HEART) && number == KVO_TrumpDeck::kQueen) CountMission(Pelmanism_GetHeartQueenCard);
}

Task KVO_Pelmanism::CoGoOn() {
    if (CheckGameEnd()) {
        // Ends the turn although nobody missed, so that CoMain gets to its own check and closes
        // the game.
        m_isCombo = false;
        m_isTurnEnd = true;
    } else if (IsPlayerTurn()) {
        m_isCombo = true;
        Say(m_scenario_YourTurnNext);
        ShowHint("TXT_UI_TAP_CARD_TURNING");
        SetEnableCardButtons(true);
    } else {
        Say(m_scenario_EnemyTurnNext);
        // m_isTurnEnd stays false here, so the loop in CoEnemyTurn starts another try after this
        // pause.
        co_await Seconds(m_time_EnemyNextWait);
    }
}

Task KVO_Pelmanism::CoMiss() {
    Say(IsPlayerTurn() ? m_scenario_YourMiss : m_scenario_EnemyMiss);
    co_await Seconds(m_time_TurnEndWait);
    co_await m_openCardList[1]->CoClose();
    co_await m_openCardList[0]->CoClose();
    // Switched only after the lines and waits above, which still belong to the side that missed.
    m_turn = IsPlayerTurn() ? Turn::Enemy : Turn::Player;
    m_isTurnEnd = true;
}

// Each whole unit of the rate is one sure exchange, and what is left over is the chance of another.
Task KVO_Pelmanism::CoExchangeMissedCards() {
    float rate = m_currentParam.m_changeRate;
    for (const Ref<Card>& card : m_openCardList) {
        // A rate of 1.5 exchanges the first card for sure and leaves 0.5 as the chance for the
        // second. A failed roll does not lower the rate, so at 0.5 the second card gets the same
        // chance as the first.
        if (rate <= 0 || (rate < 1 && Random::Value() > rate)) continue;
        std::vector<Ref<Card>> others;
        for (Card* other : m_cardList) {
            // Only the card itself and those already taken are left out, so the two missed cards
            // may be exchanged with each other.
            if (!other->IsGet() && other != card.Ptr()) others.emplace_back(other);
        }
        if (others.empty()) continue;
        // Range leaves out its upper bound for whole numbers, so the size can be passed as it is.
        const Ref<Card> target = others[Random::Range(0, static_cast<int>(others.size()))];
        rate -= 1;
        co_await card->CoExchange(target);
        CountMission(Pelmanism_Exchange);
    }
}
