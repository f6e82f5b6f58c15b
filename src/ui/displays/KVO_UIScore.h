#pragma once

#include "engine/core/Component.h"

namespace engine {
class Animator;
}  // namespace engine

class KVO_UIScoreNum;

/// A two-digit score that counts toward its target.
class KVO_UIScore : public engine::Component {
public:
    /// NONE jumps; ADD counts with a pulse for each unit; SUB counts without one.
    enum class ANIMTYPE { NONE, ADD, SUB };

    static void Describe(engine::Fields<KVO_UIScore>& a_fields);

    void SetScore(int a_score, ANIMTYPE a_type);
    void SetScore(int a_score, bool a_isAnim);
    /// The target, which the digits may not have reached yet.
    int GetScore() const { return m_targetScore; }
    engine::Node* ScoreBoardTrans() const;

    void OnEnable() override;

private:
    engine::Task CoCount();
    void ShowDigits();

    engine::Ref<KVO_UIScoreNum> m_num1;
    engine::Ref<KVO_UIScoreNum> m_num2;
    engine::Ref<engine::Node> m_scoreBoardTrans;
    engine::Ref<engine::Animator> m_animator;
    int m_currentScore = 0;
    int m_targetScore = 0;
    ANIMTYPE m_animType = ANIMTYPE::NONE;
    engine::TaskHandle m_counting;
};
