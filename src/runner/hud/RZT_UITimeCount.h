#pragma once

#include <string>

#include "framework/Prelude.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

/// Shows the time that is left, and warns as it runs out.
class RZT_UITimeCount : public Component {
public:
    static void Describe(Fields<RZT_UITimeCount>& a_fields);

    void OnStep() override;

private:
    void Fire(std::string_view a_trigger);

    Ref<Animator> m_anim;
    Ref<Label> m_label;
    bool m_isDisableSound = false;

    float m_lastCount = 0;
    bool m_isPlayTimer = false;
};
