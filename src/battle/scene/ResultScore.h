#pragma once

#include "framework/Prelude.h"

namespace LQM {

/// Shows a share of the battle's score in the label on its node; the result's animation counts the share up to 1.
class ResultScore : public Component {
public:
    static void Describe(Fields<ResultScore>& a_fields);

    void OnLateUpdate() override;

private:
    float m_share = 1;
};

}  // namespace LQM
