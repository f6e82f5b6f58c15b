#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"

namespace engine {
class Animator;
}

/// Keeps components switched off while an animator is in certain states.
class KVO_CharaCompornentDisabler : public Component {
public:
    struct DisableSet {
        static void Describe(Fields<DisableSet>& a_fields);

        std::string m_animationName;
        Ref<Component> m_target;
    };

    static void Describe(Fields<KVO_CharaCompornentDisabler>& a_fields);

    void OnUpdate() override;

private:
    bool IsHeldOff(const Component* a_target) const;

    std::vector<DisableSet> m_disableList;
    /// By default, the nearest one above.
    Ref<Animator> m_animator;
};
