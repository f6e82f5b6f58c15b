#pragma once

#include <array>
#include <vector>

#include "tablegames/pokerneo/PokerNeoRules.h"

class KVO_Parameter;

namespace poker_neo {

/// The heroine's working values for the scene.
struct AIInfo {
    float m_readingAdd = 0;
    float m_pokerFaceDraw = 0;
    float m_pokerFaceForecast = 0;
    float m_pokerFaceTrash = 0;
    int m_forecastPower = 0;
    int m_forecastRange = 0;
    float m_commandChangeWeight = 0;
    float m_commandDuelWeight = 0;
    float m_commandLookWeight = 0;
};

/// Her lines for one step, in the order she says them, and how many of them gave away a fake.
struct Reaction {
    void Add(int a_group) { m_groups.push_back(a_group); }
    void Append(const Reaction& a_other);

    std::vector<int> m_groups;
    int m_fakeCount = 0;
};

/// Her turn, decided: what she says first, and then what she does.
struct TurnPlan {
    Reaction m_lines;
    CHOOSER m_choice = CHOOSER::NONE;
};

/// Her forecast window of her own card's power: the truth, widened on both sides for each step of reading she lacks,
/// then shifted by how often she has changed in the game. The top never passes the ace.
void CardForecast(const KVO_List_IndianPokerNeoParam& a_row, float a_readingTotal, const Hand& a_her, int& a_minPower,
                  int& a_maxPower);

/// The heroine sees the player's card but not her own. She guesses hers from a reading that grows during a game,
/// picks change, duel or pass by a weighted draw, and reacts in lines, sometimes faking a reaction first.
class PokerNeoHeroine {
public:
    static constexpr int kForecastFirst = 70010;
    static constexpr int kForecastAgain = 70011;
    static constexpr int kFakeGivenAway = 75000;
    /// One step of the forecast window's width costs this share of what she has not read.
    static constexpr float kReadingStep = 100.0f / 13;
    /// Her pass and change weights can be 0; the duel's never falls below this, so that the draw always finds one.
    static constexpr float kLeastDuelWeight = 0.1f;

    PokerNeoHeroine(const KVO_Parameter& a_tables, const KVO_List_IndianPokerNeoParam& a_row, AIInfo& a_ai,
                    const Hand& a_you, Hand& a_her)
        : m_tables(a_tables), m_row(a_row), m_ai(a_ai), m_you(a_you), m_her(a_her) {}

    float GetAIReadingTotal() const;
    void GetAICardForecast(int& a_minPower, int& a_maxPower) const;
    float GetAIPokerFaceDrawTotal() const;
    float GetAIPokerFaceForecastTotal() const;
    bool IsSuccessAIPokerFaceTrash();

    /// Her turn, unless it is skipped: her forecast and its lines, then the weighted draw.
    TurnPlan PlanTurn();
    /// The weights of `NONE`, `CHANGE`, `DUEL`, `LOOK` and a fifth that is always 0.
    std::array<float, 5> Weights(bool a_hasForecast) const;
    static CHOOSER Draw(const std::array<float, 5>& a_weights, float a_roll);

    /// To the player's card, at the deal and after each of his changes.
    Reaction CardReaction();
    /// To the player's change, after `CardReaction`.
    Reaction ChangeReaction();
    /// To her own change, once her new card is dealt.
    Reaction MyChangeReaction();
    /// A fake line first, then the line that gives it away; or else the true line.
    static Reaction FakeReaction(int a_true, int a_fake);

private:
    void Forecast(Reaction& a_lines);
    void BendForecast(int& a_min, int& a_max) const;
    bool IsFake() const;
    int RandomPower() const;
    int CompareWithGuess(int a_discarded) const;
    int CompareWithPlayer(int a_discarded) const;

    const KVO_Parameter& m_tables;
    const KVO_List_IndianPokerNeoParam& m_row;
    AIInfo& m_ai;
    const Hand& m_you;
    Hand& m_her;
};

}  // namespace poker_neo
