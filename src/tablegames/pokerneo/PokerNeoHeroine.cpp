/*
 * Makes the heroine's decisions and picks her lines from the two hands, the parameter row and
 * random rolls. PlanTurn raises her reading, guesses her own power in Forecast, turns the guess
 * into weights and draws a choice from them. The reactions work out a true line and perhaps a fake
 * one, and FakeReaction merges the two. The guess and its range stay in the shared AIInfo, so
 * later turns and MyChangeReaction can use them.
 */
#include "tablegames/pokerneo/PokerNeoHeroine.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/Random.h"
#include "framework/tables/KVO_Parameter.h"

using engine::Random;

namespace poker_neo {

namespace {

/// The tables hold one kind of reaction for this game.
constexpr int kReactionType = 0;
constexpr float kFullReading = 100;
constexpr int kWidestWindow = 12;
constexpr float kChangeWeightPerPower = 150;
constexpr float kDuelWeightPerPower = 100;
constexpr float kSureDuelWeight = 1000;
constexpr float kLeastChangeWeight = 0.1f;

enum ChangeLine {
    kPlayerBetterLow = 70018,
    kPlayerBetter = 70017,
    kPlayerWorseHigh = 70016,
    kPlayerWorse = 70015,
};

// Fake lines are drawn as number ranges between these names, so the values from kAsGuessed on must
// stay consecutive.
enum OwnChangeLine {
    kDiscardedAce = 74001,
    kDiscardedTwo = 74005,
    kAsGuessed = 74006,
    kBetterThanGuessed = 74007,
    kMuchBetterThanGuessed = 74008,
    kFarBetterThanGuessed = 74009,
    kWorseThanGuessed = 74010,
    kMuchWorseThanGuessed = 74011,
    kFarWorseThanGuessed = 74012,
    kBetterThanHis = 74013,
    kSameAsHis = 74014,
    kWorseThanHis = 74015,
};

/// An integer from `a_min` to `a_max`, both included.
int Between(int a_min, int a_max) {
    return Random::Range(a_min, a_max + 1);
}

}  // namespace

void Reaction::Append(const Reaction& a_other) {
    m_groups.insert(m_groups.end(), a_other.m_groups.begin(), a_other.m_groups.end());
    m_fakeCount += a_other.m_fakeCount;
}

float PokerNeoHeroine::GetAIReadingTotal() const {
    return std::clamp(m_row.m_AIReadingBase + m_ai.m_readingAdd, 0.0f, kFullReading);
}

// Each kReadingStep of unread share, about 7.69, buys one more power, above the truth first and
// then below. With a truth of 0 and a reading of 70, 30 is unread: the window takes 1, -1 and 2,
// and the 6.9 left over is too little, so it is -1 to 2. A side past the end of the scale costs
// nothing, so a truth of 6 spends the same 30 downwards and gets 3 to 6.
void CardForecast(const KVO_List_IndianPokerNeoParam& a_row, float a_readingTotal, const Hand& a_her, int& a_minPower,
                  int& a_maxPower) {
    const int truth = a_her.m_cardPower;
    a_minPower = a_maxPower = truth;
    float unread = kFullReading - a_readingTotal;
    if (unread >= PokerNeoHeroine::kReadingStep) {
        for (int step = 1;; ++step) {
            if (truth + step <= kHighestPower) {
                a_maxPower = truth + step;
                unread -= PokerNeoHeroine::kReadingStep;
            }
            if (unread < PokerNeoHeroine::kReadingStep) break;
            if (truth - step >= kLowestPower) {
                a_minPower = truth - step;
                unread -= PokerNeoHeroine::kReadingStep;
            }
            // Once both ends of the scale are reached nothing more is spent, so the step limit is
            // what ends the loop.
            if (step >= kWidestWindow || unread < PokerNeoHeroine::kReadingStep) break;
        }
    }
    const auto& shifts = a_row.m_AIReadingChangeAdd;
    const auto changes = static_cast<std::size_t>(std::max(a_her.m_changeCount, 0));
    // Change counts beyond the table shift nothing. A shift of 2 turns 3 to 6 into 5 to 6, since
    // the top is capped.
    const int shift = changes < shifts.size() ? shifts[changes] : 0;
    a_minPower = std::min(a_minPower + shift, kHighestPower);
    a_maxPower = std::min(a_maxPower + shift, kHighestPower);
}

void PokerNeoHeroine::GetAICardForecast(int& a_minPower, int& a_maxPower) const {
    CardForecast(m_row, GetAIReadingTotal(), m_her, a_minPower, a_maxPower);
}

float PokerNeoHeroine::GetAIPokerFaceDrawTotal() const {
    // Moves the base from the Max value at power 0 to the Min value at either extreme. The cap is
    // for the empty deck's card, whose power of 7 exceeds the scale.
    const float extremity = std::min(static_cast<float>(std::abs(m_you.m_cardPower)) / kHighestPower, 1.0f);
    const float base =
        m_row.m_AIPokerFaceDrawMax + (m_row.m_AIPokerFaceDrawMin - m_row.m_AIPokerFaceDrawMax) * extremity;
    const float noise = m_row.m_AIPokerFaceDrawComplex;
    return std::clamp(base + Random::Range(0.0f, noise) - noise * 0.5f, 0.0f, kFullReading);
}

float PokerNeoHeroine::GetAIPokerFaceForecastTotal() const {
    const float face = Random::Range(m_row.m_AIPokerFaceForecastMin, m_row.m_AIPokerFaceForecastMax);
    return std::clamp(face, 0.0f, kFullReading);
}

// A higher m_AIPokerFaceTrash makes success rarer: 30 succeeds on about 70 rolls in 100.
// ChangeReaction stays silent on success, while MyChangeReaction needs it for a true comparison.
bool PokerNeoHeroine::IsSuccessAIPokerFaceTrash() {
    m_ai.m_pokerFaceTrash = Random::Value() * kFullReading;
    return m_row.m_AIPokerFaceTrash <= m_ai.m_pokerFaceTrash;
}

bool PokerNeoHeroine::IsFake() const {
    return Random::Value() <= m_row.m_AIFakeRate;
}

int PokerNeoHeroine::RandomPower() const {
    return Between(kLowestPower, kHighestPower - 1);
}

TurnPlan PokerNeoHeroine::PlanTurn() {
    TurnPlan plan;
    m_ai.m_readingAdd += m_row.m_AIReadingUpTurn;
    const bool hasForecast = m_her.HasChangesLeft();
    // With no changes left she makes no new guess, and Weights works with the power and range of
    // her last forecast.
    if (hasForecast) Forecast(plan.m_lines);
    const std::array<float, 5> weights = Weights(hasForecast);
    m_ai.m_commandChangeWeight = weights[static_cast<int>(CHOOSER::CHANGE)];
    m_ai.m_commandDuelWeight = weights[static_cast<int>(CHOOSER::DUEL)];
    m_ai.m_commandLookWeight = weights[static_cast<int>(CHOOSER::LOOK)];
    // Cleared after Weights has read it, so a pass bars just the next one; ResolveHeroine sets it
    // again if she passes.
    m_her.m_isLastPass = false;
    plan.m_choice = Draw(weights, Random::Value());
    return plan;
}

void PokerNeoHeroine::Forecast(Reaction& a_lines) {
    a_lines.Add(m_her.m_isForecast ? kForecastAgain : kForecastFirst);
    m_her.m_isForecast = true;

    int minPower = 0;
    int maxPower = 0;
    GetAICardForecast(minPower, maxPower);
    // Taken before the window may be bent to a single power, which would make the range, and with
    // it her weight for a pass, 0.
    m_ai.m_forecastRange = maxPower - minPower;
    if (m_row.m_AIAllowanceRate >= Random::Value()) BendForecast(minPower, maxPower);
    m_ai.m_forecastPower = Random::Range(minPower, maxPower);
    m_ai.m_pokerFaceForecast = GetAIPokerFaceForecastTotal();

    const int fake =
        IsFake() ? m_tables.GetIndianPokerForecast(kReactionType, RandomPower(), m_row.m_AIFakePokerFace) : 0;
    const int truth = m_tables.GetIndianPokerForecast(kReactionType, m_ai.m_forecastPower, m_ai.m_pokerFaceForecast);
    a_lines.Append(FakeReaction(truth, fake));
    if (truth != fake) return;
    m_ai.m_pokerFaceForecast = GetAIPokerFaceForecastTotal();
    a_lines.Add(m_tables.GetIndianPokerForecast2(kReactionType, m_ai.m_forecastRange, m_ai.m_pokerFaceForecast));
}

// She is made to believe that she is lower than the player when she is not, and higher when she is not.
void PokerNeoHeroine::BendForecast(int& a_min, int& a_max) const {
    const int player = m_you.m_cardPower;
    const int own = m_her.m_cardPower;
    int guess = 0;
    // If he has 2 and she has 4, she guesses -6 to 0 and leans towards changing a winning card.
    // The inner max keeps the range valid near the end: against -5 it becomes -6 to -6.
    if (player < own || (player == own && m_her.PowerType() == 1)) {
        guess = Between(kLowestPower, std::max(player - 2, kLowestPower));
    } else if (player > own) {
        guess = Between(std::min(player + 2, kHighestPower), kHighestPower);
    } else {
        return;
    }
    a_min = a_max = guess;
}

// Guessing 1 against his 3 gives a change (3 - 1 + 1) * 150 = 450 and a duel 7 * 100 + 0.1 =
// 700.1. Guessing above him gives the duel 1000 and a possible change 0.1.
std::array<float, 5> PokerNeoHeroine::Weights(bool a_hasForecast) const {
    std::array<float, 5> weights{};
    const int guess = m_ai.m_forecastPower;
    const int player = m_you.m_cardPower;
    if (a_hasForecast) {
        weights[static_cast<int>(CHOOSER::CHANGE)] =
            guess < player ? static_cast<float>(player - guess + 1) * kChangeWeightPerPower : kLeastChangeWeight;
    }
    // She has to answer his standing duel with a change or a duel, and she cannot pass twice in a
    // row.
    const bool mayPass = m_you.m_chooser != CHOOSER::DUEL && !m_her.m_isLastPass;
    weights[static_cast<int>(CHOOSER::LOOK)] =
        mayPass ? m_row.m_AILookRate * static_cast<float>(m_ai.m_forecastRange) : 0;
    weights[static_cast<int>(CHOOSER::DUEL)] =
        guess > player || guess >= kHighestPower
            ? kSureDuelWeight
            : std::max(static_cast<float>(guess + 6) * kDuelWeightPerPower + 0.1f, kLeastDuelWeight);
    return weights;
}

CHOOSER PokerNeoHeroine::Draw(const std::array<float, 5>& a_weights, float a_roll) {
    // The roll is used up weight by weight. With 450 for a change and 700.1 for a duel, a roll of
    // 0.5 starts at 575.05, has 125.05 left after the change and ends in the duel.
    float rest = a_roll * std::accumulate(a_weights.begin(), a_weights.end(), 0.0f);
    for (int index = 0; index < static_cast<int>(a_weights.size()); ++index) {
        rest -= a_weights[index];
        if (rest <= 0) return index <= static_cast<int>(CHOOSER::LOOK) ? static_cast<CHOOSER>(index) : CHOOSER::DUEL;
    }
    return CHOOSER::DUEL;
}

// A group of 0 stands for no line. When both are given and differ, the fake is followed by
// kFakeGivenAway and counted, and the true line itself is left out; when they are equal, the line
// is said once and not counted.
Reaction PokerNeoHeroine::FakeReaction(int a_true, int a_fake) {
    Reaction reaction;
    if (a_fake != 0) {
        reaction.Add(a_fake);
        if (a_true != 0 && a_true != a_fake) {
            reaction.Add(kFakeGivenAway);
            ++reaction.m_fakeCount;
        }
    } else if (a_true != 0) {
        reaction.Add(a_true);
    }
    return reaction;
}

Reaction PokerNeoHeroine::CardReaction() {
    m_ai.m_pokerFaceDraw = GetAIPokerFaceDrawTotal();
    const int truth = m_tables.GetIndianPokerCardReaction(kReactionType, m_you.m_cardPower, m_ai.m_pokerFaceDraw);
    const int fake =
        IsFake() ? m_tables.GetIndianPokerCardReaction(kReactionType, RandomPower(), m_row.m_AIFakePokerFace) : 0;
    return FakeReaction(truth, fake);
}

// Needs the new card dealt, as Deal moves the old power to m_cardPowerLast. A fake claims the
// opposite direction: from 0 up to 3 the truth is kPlayerBetter and the fake kPlayerWorseHigh.
// Equal powers give no line.
Reaction PokerNeoHeroine::ChangeReaction() {
    const bool isFake = IsFake();
    if (!isFake && IsSuccessAIPokerFaceTrash()) return {};
    const int now = m_you.m_cardPower;
    const int before = m_you.m_cardPowerLast;
    const int type = m_you.PowerType();
    int truth = 0;
    int fake = 0;
    if (now > before) {
        truth = type == -1 ? kPlayerBetterLow : kPlayerBetter;
        fake = type == -1 ? kPlayerWorse : kPlayerWorseHigh;
    } else if (now < before) {
        truth = type == 1 ? kPlayerWorseHigh : kPlayerWorse;
        fake = type == 1 ? kPlayerBetter : kPlayerBetterLow;
    }
    return FakeReaction(truth, isFake ? fake : 0);
}

Reaction PokerNeoHeroine::MyChangeReaction() {
    Reaction reaction;
    // Her new card is already dealt, so the last power belongs to the card that m_forecastPower
    // was a guess at.
    const int discarded = m_her.m_cardPowerLast;
    if (discarded == kHighestPower)
        reaction.Add(kDiscardedAce);
    else if (discarded == kLowestPower)
        reaction.Add(kDiscardedTwo);

    int fake = IsFake() ? Between(kAsGuessed, kMuchWorseThanGuessed) : 0;
    int truth = IsSuccessAIPokerFaceTrash() ? CompareWithGuess(discarded) : 0;
    reaction.Append(FakeReaction(truth, fake));

    fake = IsFake() ? Between(kBetterThanHis, kSameAsHis) : 0;
    truth = IsSuccessAIPokerFaceTrash() ? CompareWithPlayer(discarded) : 0;
    reaction.Append(FakeReaction(truth, fake));
    return reaction;
}

// A gap of 1 either way gets no line. Guessing -1 and discarding a power of 4 is a gap of 5, so
// kMuchBetterThanGuessed.
int PokerNeoHeroine::CompareWithGuess(int a_discarded) const {
    const int gap = a_discarded - m_ai.m_forecastPower;
    if (gap > 7) return kFarBetterThanGuessed;
    if (gap > 4) return kMuchBetterThanGuessed;
    if (gap > 1) return kBetterThanGuessed;
    if (gap == 0) return kAsGuessed;
    if (gap < -7) return kFarWorseThanGuessed;
    if (gap < -4) return kMuchWorseThanGuessed;
    if (gap < -1) return kWorseThanGuessed;
    return 0;
}

int PokerNeoHeroine::CompareWithPlayer(int a_discarded) const {
    if (a_discarded > m_you.m_cardPower) return kBetterThanHis;
    if (a_discarded == m_you.m_cardPower) return kSameAsHis;
    return kWorseThanHis;
}

}  // namespace poker_neo
