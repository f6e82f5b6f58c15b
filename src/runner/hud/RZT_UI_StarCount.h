#pragma once

#include "framework/Prelude.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

/// Shows how many stars the run has brought.
class RZT_UI_StarCount : public Component {
public:
    static void Describe(Fields<RZT_UI_StarCount>& a_fields);

    void OnEnable() override;
    void OnUpdate() override;

private:
    void Refresh();

    bool m_isOnce = false;  ///< Shows the count of the moment when it is enabled.
    Ref<Animator> m_anim;
    Ref<Label> m_label;

    int m_lastCount = 0;
};
