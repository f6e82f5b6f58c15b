/*
 * Holds the score labels, the running totals and one flag for each of the four categories, so that
 * the Enable methods can work on shared state between animation events.
 */
#pragma once

#include "framework/Prelude.h"

namespace engine {
// Forward declarations are enough, since the class holds these types only through Ref.
class Animator;
class Label;
}  // namespace engine

/// Counts up the score of a won run, one category at each event of its animation.
class RZT_UIScore : public Component {
public:
    static void Describe(Fields<RZT_UIScore>& a_fields);

    void EnableResultTitle();
    void EnableStar();
    void EnableRainbowStar();
    void EnableTime();
    void EnableLife();

    void OnEnable() override;

private:
    void CountIn(bool a_hasAny);
    void RefleshScore();
    void RefleshHighScore();
    float GetSEPitch() const;

    Ref<Label> m_scoreLabel;
    Ref<Label> m_scoreEffectLabel;
    Ref<Label> m_highScoreLabel;
    Ref<Label> m_highScoreEffectLabel;
    Ref<Label> m_scoreRate_StarLabel;
    Ref<Label> m_scoreRate_RainbowStarLabel;
    Ref<Label> m_scoreRate_TimeLabel;
    Ref<Label> m_scoreRate_LifeLabel;
    Ref<Animator> m_animator;

    // A new component starts with no category enabled and both counts at zero.
    bool m_isEnableStar = false;
    bool m_isEnableRainbowStar = false;
    bool m_isEnableTime = false;
    bool m_isEnableLife = false;
    int m_currentScore = 0;
    int m_currentHighScore = 0;
};
