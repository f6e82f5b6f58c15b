#pragma once

#include "framework/Prelude.h"

namespace engine {
class Animator;
}  // namespace engine

class KVO_UIScoreNum;

/// A two-digit score that counts toward its target.
class KVO_UIScore : public Component {
public:
    /// NONE jumps; ADD counts with a pulse for each unit; SUB counts without one.
    enum class ANIMTYPE { NONE, ADD, SUB };

    static void Describe(Fields<KVO_UIScore>& a_fields);

    void SetScore(int a_score, ANIMTYPE a_type);
    void SetScore(int a_score, bool a_isAnim);
    /// The target, which the digits may not have reached yet.
    int GetScore() const { return m_targetScore; }
    Node* ScoreBoardTrans() const;

    void OnEnable() override;
    void OnStart() override;

private:
    Task CoCount();
    void ShowDigits();

    Ref<KVO_UIScoreNum> m_num1;
    Ref<KVO_UIScoreNum> m_num2;
    Ref<Node> m_scoreBoardTrans;
    Ref<engine::Animator> m_animator;
    int m_currentScore = 0;
    int m_targetScore = 0;
    ANIMTYPE m_animType = ANIMTYPE::NONE;
    bool m_hasCounted = false;
};
