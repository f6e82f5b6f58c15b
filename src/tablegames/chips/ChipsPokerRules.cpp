/*
 * Moves chips between the two hands, the bets and the winner, and decides from cards and bets how
 * a game goes on. A game runs through StartGame, a JOIN from each side, Deal, the betting actions,
 * Settle, an optional fee action and ClearGame. The caller advances m_turnIndex and m_turnCount
 * between actions. m_judgeIssue links the steps: a drop sets it, Settle completes it, and the
 * right to raise the fee is read from it.
 */
#include "tablegames/chips/ChipsPokerRules.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace {

using Rules = ChipsPokerRules;
using enum Rules::UserType;
using enum Rules::UserAction;
using enum Rules::JudgeIssue;

constexpr int kCardsPerMark = 13;
constexpr int kAce = 1;
constexpr int kJack = 11;
constexpr int kKing = 13;
constexpr int kJokerNumber = 14;
constexpr int kHighestSingleDigit = 9;

bool IsFaceCard(int a_number) {
    return a_number >= kJack && a_number <= kKing;
}

}  // namespace

std::string_view ChipsPokerRules::MarkNameOf(CardMarkType a_mark) {
    switch (a_mark) {
        case CardMarkType::SPADE: return "SPADE";
        case CardMarkType::HEART: return "HEART";
        case CardMarkType::DIAMOND: return "DIAMOND";
        case CardMarkType::CLOVER: return "CLOVER";
        case CardMarkType::JOKER: break;
    }
    return "JOKER";
}

void ChipsPokerRules::ConvCardParam(int a_cardIndex, int& a_number, CardMarkType& a_mark) {
    // The joker has to be caught first, since 52 % 13 + 1 would make it an ace. Other ids are
    // expected to lie from 0 to 51, as nothing checks them here.
    if (a_cardIndex == kJokerId) {
        a_number = kJokerNumber;
        a_mark = CardMarkType::JOKER;
        return;
    }
    a_number = a_cardIndex % kCardsPerMark + 1;
    a_mark = static_cast<CardMarkType>(a_cardIndex / kCardsPerMark);
}

std::string ChipsPokerRules::GetCardSpriteName(CardMarkType a_mark, int a_number) {
    static constexpr std::array<std::string_view, 4> kMarkLetters{"s", "h", "d", "c"};
    std::string name;
    // The joker gets no letter, so its name is just "14", while the ace of spades becomes "s01".
    if (a_mark != CardMarkType::JOKER) name = kMarkLetters.at(static_cast<size_t>(a_mark));
    if (a_number <= kHighestSingleDigit) name += '0';
    return name + std::to_string(a_number);
}

ChipsPokerRules::JudgeIssue ChipsPokerRules::CompareCardPower(int a_playerCardIndex, int a_enemyCardIndex) {
    int playerNumber = 0;
    int enemyNumber = 0;
    CardMarkType mark{};
    // Both calls write the same mark, because suits never count in the comparison. An ace beats a
    // jack but loses to a ten, and it also loses to the joker, whose 14 is no face card.
    ConvCardParam(a_playerCardIndex, playerNumber, mark);
    ConvCardParam(a_enemyCardIndex, enemyNumber, mark);
    // The ace is the lowest card, but it beats the three face cards.
    if (playerNumber == kAce && IsFaceCard(enemyNumber)) return WIN_PLAYER;
    if (IsFaceCard(playerNumber) && enemyNumber == kAce) return WIN_ENEMY;
    if (playerNumber > enemyNumber) return WIN_PLAYER;
    if (playerNumber < enemyNumber) return WIN_ENEMY;
    return DRAW;
}

void ChipsPokerRules::ShuffleDeck() {
    std::vector<int> rest(kCardCount);
    for (int id = 0; id < kCardCount; ++id) rest[id] = id;
    m_deck.clear();
    while (!rest.empty()) {
        // Range must exclude its upper bound, or the pick could be end().
        const auto card = rest.begin() + engine::Random::Range(0, static_cast<int>(rest.size()));
        m_deck.push_back(*card);
        rest.erase(card);
    }
}

int ChipsPokerRules::DrawCard() {
    // The caller avoids this case by shuffling when IsEmptyDeck reports fewer than two cards,
    // since a deal takes two.
    if (m_deck.empty()) return -1;
    const int card = m_deck.front();
    m_deck.erase(m_deck.begin());
    return card;
}

float ChipsPokerRules::PredictJudgeCard(int a_opponentCardIndex) const {
    if (m_deck.empty()) return 0;
    const auto isWinOrDraw = [a_opponentCardIndex](int a_card) {
        // The candidate card always takes the player's seat, whichever side asks. That works
        // because the comparison treats both seats alike. With 10 winning or equal cards among 40
        // left, the result is 0.25.
        const JudgeIssue issue = CompareCardPower(a_card, a_opponentCardIndex);
        return issue == WIN_PLAYER || issue == DRAW;
    };
    const auto count = std::ranges::count_if(m_deck, isWinOrDraw);
    return static_cast<float>(count) / static_cast<float>(m_deck.size());
}

void ChipsPokerRules::Init() {
    // Value initialisation brings back the member defaults, among them 50 chips each. The deck,
    // the fee and the first side to act stay as they are.
    m_userList = {};
    m_gameCount = 0;
}

bool ChipsPokerRules::IsEnableContinueGame() const {
    // Only a negative hand ends the match, so this is meant to be asked after the fee: with 0
    // chips and a fee of 1, JOIN leaves -1. A side with exactly 0 plays on.
    return std::ranges::none_of(m_userList, [](const UserData& a_user) { return a_user.m_chipCount < 0; });
}

void ChipsPokerRules::StartGame() {
    for (UserData& user : m_userList) {
        user.m_betCount = 0;
        user.m_actionState = UserActionState::Idle;
        user.m_action = NONE;
    }
}

void ChipsPokerRules::Deal() {
    // The fees must be in the bets by now, as the larger bet is where the player's setting starts.
    m_playerTmpBetCount = GetBetMin();
    m_turnIndex = m_parentUserIndex;
    m_turnCount = 0;
    for (const UserType side : {PLAYER, ENEMY}) {
        UserData& user = User(side);
        // Both cards leave the deck before either chance is computed, so that neither dealt card
        // is counted among those left.
        user.m_cardIndex = DrawCard();
        ConvCardParam(user.m_cardIndex, user.m_cardNumber, user.m_cardMarkType);
    }
    User(PLAYER).m_predictJudgeCard = PredictJudgeCard(User(ENEMY).m_cardIndex);
    User(ENEMY).m_predictJudgeCard = PredictJudgeCard(User(PLAYER).m_cardIndex);
}

int ChipsPokerRules::GetBetMax() const {
    // Neither side may bet more than the poorer hand holds. With a fee of 2 and hands of 48 and 7,
    // the most is min(12, 48, 7) = 7.
    return std::min({m_forceBetCount + BET_MAX, User(PLAYER).m_chipCount, User(ENEMY).m_chipCount});
}

int ChipsPokerRules::GetBetMin() const {
    return std::max(User(PLAYER).m_betCount, User(ENEMY).m_betCount);
}

bool ChipsPokerRules::IsUserActionFinished() const {
    constexpr int kLeastActions = 2;
    constexpr int kMostActions = 4;
    const bool isEven = User(PLAYER).m_betCount == User(ENEMY).m_betCount;
    // Equal bets alone are not enough, because the fees are equal from the start and the second
    // side would never act. A bet and a call end after two turns; a bet, a raise and a call after
    // three.
    if (m_turnCount >= kLeastActions && isEven) return true;
    if (m_judgeIssue == DROP_PLAYER || m_judgeIssue == DROP_ENEMY) return true;
    return m_turnCount >= kMostActions;
}

void ChipsPokerRules::ApplyAction(UserType a_side, UserAction a_action, int a_param) {
    UserData& user = User(a_side);
    switch (a_action) {
        case JOIN:
            // Overwrites the bet without returning the old one, so StartGame must have set it to
            // 0.
            user.m_betCount = a_param;
            user.m_chipCount -= a_param;
            break;
        case BET:
        case RAISE:
            // The parameter is the new total bet, not the increase: going from 2 to 7 takes 2 - 7
            // = -5 from the hand.
            user.m_chipCount += user.m_betCount - a_param;
            user.m_betCount = a_param;
            break;
        case CALL: {
            // A call matches the other side's bet and ignores the parameter.
            const int otherBet = User(Other(a_side)).m_betCount;
            user.m_chipCount += user.m_betCount - otherBet;
            user.m_betCount = otherBet;
            break;
        }
        case DROP: m_judgeIssue = a_side == PLAYER ? DROP_PLAYER : DROP_ENEMY; break;
        case FORCE_RAISE:
            m_forceBetCount = std::min(m_forceBetCount + 1, FORCE_BET_MAX);
            // Both fee actions reset the result, which also tells a waiting scene that the choice
            // has been made.
            m_judgeIssue = NOTYET;
            break;
        case NEXT_GAME: m_judgeIssue = NOTYET; break;
        case NONE: break;
    }
}

ChipsPokerRules::UserAction ChipsPokerRules::PlayerDecideAction() const {
    // The opening action is a bet even when the amount is left at the fee.
    if (m_turnCount == 0) return BET;
    return m_playerTmpBetCount == User(ENEMY).m_betCount ? CALL : RAISE;
}

void ChipsPokerRules::StepPlayerBet(int a_step) {
    // Only a step up is held to the most, while the least applies in both directions.
    const int wanted = a_step > 0 ? std::min(m_playerTmpBetCount + a_step, GetBetMax()) : m_playerTmpBetCount + a_step;
    // When a side has no chips left in hand the most lies below the least, and the least wins.
    m_playerTmpBetCount = std::max(GetBetMin(), wanted);
}

ChipsPokerRules::AIChoice ChipsPokerRules::DecideAIAction() const {
    constexpr int kLastAction = 3;
    const float chance = User(ENEMY).m_predictJudgeCard;
    // Cut toward zero in single precision.
    const int bet = std::max(static_cast<int>(static_cast<float>(GetBetMax()) * chance), GetBetMin());
    const int playerBet = User(PLAYER).m_betCount;

    // With a most of 12 and a chance of 0.5 she aims at 6, which raises a player's bet of 4. A
    // chance of 0.2 gives 2, which is lifted to the least, 4, and stays a call.
    AIChoice choice{CALL, bet, "ドキドキ"};
    if (bet > playerBet) choice = {RAISE, bet, "ドヤァー！"};
    if (bet < playerBet) choice = {DROP, bet, "ええー、マジ無理だよ"};
    if (m_turnCount == 0) choice.m_action = BET;
    // No turn follows the fourth action, so a raise there could not be answered. ApplyAction then
    // uses the player's bet instead of the amount in the choice.
    if (m_turnCount == kLastAction && choice.m_action == RAISE) choice.m_action = CALL;
    return choice;
}

ChipsPokerRules::Settlement ChipsPokerRules::Settle() {
    // A drop stands whatever the cards are, so they are compared only without one.
    if (m_judgeIssue != DROP_PLAYER && m_judgeIssue != DROP_ENEMY)
        m_judgeIssue = CompareCardPower(User(PLAYER).m_cardIndex, User(ENEMY).m_cardIndex);
    // The bets stay in place after the payout, so until ClearGame runs TotalChips counts the pot
    // twice after a win.
    const int pot = User(PLAYER).m_betCount + User(ENEMY).m_betCount;
    switch (m_judgeIssue) {
        case WIN_PLAYER:
        case DROP_ENEMY:
            User(PLAYER).m_chipCount += pot;
            // The winner opens the next game; a draw leaves the order as it was.
            m_parentUserIndex = PLAYER;
            break;
        case WIN_ENEMY:
        case DROP_PLAYER:
            User(ENEMY).m_chipCount += pot;
            m_parentUserIndex = ENEMY;
            break;
        case DRAW:
            // An odd chip is lost.
            for (UserData& user : m_userList) user.m_chipCount += pot / 2;
            break;
        case NOTYET: break;
    }
    return {m_judgeIssue, pot};
}

void ChipsPokerRules::ClearGame() {
    // Must come after the fee has been offered, because the two rights below are read from the
    // result that is erased here.
    m_judgeIssue = NOTYET;
    for (UserData& user : m_userList) user.m_betCount = 0;
}

bool ChipsPokerRules::IsPlayerRightToRaise() const {
    // The right goes to the side whose opponent dropped, not to a winner by cards, and it lapses
    // once the fee is at its cap.
    return m_judgeIssue == DROP_ENEMY && m_forceBetCount < FORCE_BET_MAX;
}

bool ChipsPokerRules::IsEnemyRightToRaise() const {
    return m_judgeIssue == DROP_PLAYER && m_forceBetCount < FORCE_BET_MAX;
}

int ChipsPokerRules::TotalChips() const {
    int total = 0;
    for (const UserData& user : m_userList) total += user.m_chipCount + user.m_betCount;
    return total;
}
