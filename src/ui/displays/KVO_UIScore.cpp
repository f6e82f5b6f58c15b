/*
 * Runs an endless task that moves the shown score one unit at a time toward the target. SetScore
 * only stores the target and the animation type, and CoCount picks them up, so a new target during
 * a count simply redirects it.
 */
#include "ui/displays/KVO_UIScore.h"

#include "engine/animation/Animator.h"
#include "ui/Shortcuts.h"
#include "ui/displays/KVO_UIScoreNum.h"

namespace {

constexpr int kMostShown = 99;

}  // namespace

void KVO_UIScore::Describe(Fields<KVO_UIScore>& a_fields) {
    a_fields.Add("m_num1", &KVO_UIScore::m_num1).Required();
    a_fields.Add("m_num2", &KVO_UIScore::m_num2).Required();
    a_fields.Add("m_scoreBoardTrans", &KVO_UIScore::m_scoreBoardTrans);
    a_fields.Add("m_animator", &KVO_UIScore::m_animator).Required();
}

void KVO_UIScore::OnStart() {
    m_animType = ANIMTYPE::NONE;
    m_hasCounted = true;
    StartTask(CoCount());
}

void KVO_UIScore::OnEnable() {
    // Does nothing until OnStart has run, since OnStart starts the task itself and two tasks would
    // count at once.
    if (m_hasCounted) StartTask(CoCount());
}

void KVO_UIScore::SetScore(int a_score, ANIMTYPE a_type) {
    if (a_score == m_targetScore) return;
    m_targetScore = a_score;
    m_animType = a_type;
}

void KVO_UIScore::SetScore(int a_score, bool a_isAnim) {
    ANIMTYPE type = m_animType;
    // Compares with the shown score, not the target: with 3 shown, 5 gives ADD and 1 gives SUB.
    if (m_currentScore != a_score) type = m_currentScore < a_score ? ANIMTYPE::ADD : ANIMTYPE::SUB;
    SetScore(a_score, a_isAnim ? type : ANIMTYPE::NONE);
}

Task KVO_UIScore::CoCount() {
    while (true) {
        co_await WaitUntil([&] { return m_currentScore != m_targetScore; });
        m_currentScore += m_currentScore < m_targetScore ? 1 : -1;
        ShowDigits();
        if (m_animType == ANIMTYPE::NONE) continue;

        const bool isPulsing = m_animType == ANIMTYPE::ADD;
        // The flag is lowered for a frame and raised again, so that each added unit gives the
        // animator a new rise.
        if (isPulsing) m_animator->SetBool(ui::kIsOpen, false);
        co_await NextFrame();
        if (isPulsing) m_animator->SetBool(ui::kIsOpen, true);
        co_await NextFrame();
    }
}

void KVO_UIScore::ShowDigits() {
    // Only the display is limited: 120 shows as 99 and -4 as 00, while 47 puts 7 in m_num1 and 4
    // in m_num2.
    const int shown = std::clamp(m_currentScore, 0, kMostShown);
    m_num1->SetNum(shown % 10);
    m_num2->SetNum(shown / 10);
}

Node* KVO_UIScore::ScoreBoardTrans() const {
    return m_scoreBoardTrans;
}
