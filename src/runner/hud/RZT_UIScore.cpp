/*
 * Counts up the result screen item by item. OnEnable hides all four items from the total and shows
 * the unit scores; each of EnableStar, EnableRainbowStar, EnableTime and EnableLife then switches
 * its item on and passes through CountIn, which plays the sound and refreshes both totals. The
 * score is summed afresh each time, while the high score only rises.
 */
#include "runner/hud/RZT_UIScore.h"

#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "runner/hub/RZT_VelkorSystem.h"
#include "runner/player/RZT_PlayerChara.h"
#include "ui/Shortcuts.h"

namespace {

using Hub = RZT_VelkorSystem;

// Points up to which the chime keeps its normal pitch.
constexpr int kPitchRisesFrom = 10000;
constexpr float kPointsForAnOctave = 100000;

void ShowRate(Label* a_label, int a_unitScore) {
    a_label->SetText("x " + std::to_string(a_unitScore));
}

}  // namespace

void RZT_UIScore::Describe(Fields<RZT_UIScore>& a_fields) {
    a_fields.Add("m_scoreLabel", &RZT_UIScore::m_scoreLabel).Required();
    a_fields.Add("m_scoreEffectLabel", &RZT_UIScore::m_scoreEffectLabel).Required();
    a_fields.Add("m_highScoreLabel", &RZT_UIScore::m_highScoreLabel).Required();
    a_fields.Add("m_highScoreEffectLabel", &RZT_UIScore::m_highScoreEffectLabel).Required();
    a_fields.Add("m_scoreRate_StarLabel", &RZT_UIScore::m_scoreRate_StarLabel).Required();
    a_fields.Add("m_scoreRate_RainbowStarLabel", &RZT_UIScore::m_scoreRate_RainbowStarLabel).Required();
    a_fields.Add("m_scoreRate_TimeLabel", &RZT_UIScore::m_scoreRate_TimeLabel).Required();
    a_fields.Add("m_scoreRate_LifeLabel", &RZT_UIScore::m_scoreRate_LifeLabel).Required();
    a_fields.Add("m_animator", &RZT_UIScore::m_animator).Required();
    // These five are registered by name, so renaming a method means changing its string and
    // whatever calls it by that name.
    a_fields.Method("EnableResultTitle", &RZT_UIScore::EnableResultTitle);
    a_fields.Method("EnableStar", &RZT_UIScore::EnableStar);
    a_fields.Method("EnableRainbowStar", &RZT_UIScore::EnableRainbowStar);
    a_fields.Method("EnableTime", &RZT_UIScore::EnableTime);
    a_fields.Method("EnableLife", &RZT_UIScore::EnableLife);
}

void RZT_UIScore::OnEnable() {
    m_isEnableStar = m_isEnableRainbowStar = m_isEnableTime = m_isEnableLife = false;
    // Taken once here, so the hub must have been given the last high score before this is enabled;
    // otherwise the count starts from the hub's default of 0.
    m_currentHighScore = Hub::Instance()->GetLastHighScore();
    ShowRate(m_scoreRate_StarLabel, Hub::GetScoreStar());
    ShowRate(m_scoreRate_RainbowStarLabel, Hub::GetScoreRainbowStar());
    ShowRate(m_scoreRate_TimeLabel, Hub::GetScoreTime());
    ShowRate(m_scoreRate_LifeLabel, Hub::GetScoreLife());
    // The score comes first because RefleshHighScore compares against it. With every item off it
    // is 0, so the old high score is shown.
    RefleshScore();
    RefleshHighScore();
}

void RZT_UIScore::EnableResultTitle() {
    ui::PlayCue("SE_RESULT_TITLE");
}

void RZT_UIScore::EnableStar() {
    m_isEnableStar = true;
    CountIn(Hub::StarCount() > 0);
}

void RZT_UIScore::EnableRainbowStar() {
    m_isEnableRainbowStar = true;
    CountIn(Hub::GetRainbowStarCount() > 0);
}

void RZT_UIScore::EnableTime() {
    m_isEnableTime = true;
    CountIn(Hub::RestTimeScore() > 0);
}

// Needs a runner on the hub, both for the test here and for the life points in RefleshScore.
void RZT_UIScore::EnableLife() {
    m_isEnableLife = true;
    CountIn(Hub::PlayerChara()->Life() > 0);
}

// An item with nothing to count stays silent and skips the Score animation, but the labels are
// still refreshed.
void RZT_UIScore::CountIn(bool a_hasAny) {
    if (a_hasAny) {
        // Played before the refresh, so the pitch follows the total without the item now being
        // added.
        ui::PlayCue("SE_RESULT_ITEM", GetSEPitch());
        m_animator->SetTrigger("Score");
    }
    RefleshScore();
    RefleshHighScore();
}

// Sums from zero over the items switched on so far, so enabling one twice can't add it twice. With
// all four on, it reaches the same total as GetScore.
void RZT_UIScore::RefleshScore() {
    m_currentScore = 0;
    if (m_isEnableStar) m_currentScore += Hub::StarCount() * Hub::GetScoreStar();
    if (m_isEnableRainbowStar) m_currentScore += Hub::GetRainbowStarCount() * Hub::GetScoreRainbowStar();
    if (m_isEnableTime)
        m_currentScore += static_cast<int>(Hub::RestTimeScore() * static_cast<float>(Hub::GetScoreTime()));
    if (m_isEnableLife) m_currentScore += Hub::PlayerChara()->LifeScore() * Hub::GetScoreLife();
    m_scoreLabel->SetText(std::to_string(m_currentScore));
    m_scoreEffectLabel->SetText(std::to_string(m_currentScore));
}

void RZT_UIScore::RefleshHighScore() {
    // Equalling the record does not count. Each item that lifts the total above it fires again:
    // with a record of 5000, totals of 3000, 5500 and 6000 fire at 5500 and at 6000.
    if (m_currentScore > m_currentHighScore) {
        m_currentHighScore = m_currentScore;
        m_animator->SetTrigger("HighScore");
    }
    m_highScoreLabel->SetText(std::to_string(m_currentHighScore));
    m_highScoreEffectLabel->SetText(std::to_string(m_currentHighScore));
}

// Rises in a straight line above the threshold: 10000 or less gives 1, 60000 gives 1.5 and 110000
// gives 2, which is an octave up. There is no upper limit.
float RZT_UIScore::GetSEPitch() const {
    return 1 + static_cast<float>(std::max(m_currentScore - kPitchRisesFrom, 0)) / kPointsForAnOctave;
}
