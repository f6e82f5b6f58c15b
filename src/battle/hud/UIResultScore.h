#pragma once

#include "framework/Prelude.h"

namespace engine {
class Label;
}

/// Counts the final score up on the result card, beside the best of the mode.
class UIResultScore : public Component {
public:
    static void Describe(Fields<UIResultScore>& a_fields);

    /// Call it before the score is sent to the ranking.
    Task CoCountUp();

private:
    Ref<Label> m_scoreText;
    Ref<Label> m_bestText;
    /// Shown when the old best is beaten.
    Ref<Node> m_newRecord;
    float m_countSeconds = 0.8f;
    std::string m_tickSE;
    std::string m_recordSE;
};
