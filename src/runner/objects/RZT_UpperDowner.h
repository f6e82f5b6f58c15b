#pragma once

#include <string>

#include "framework/Prelude.h"

namespace engine {
class Animator;
}  // namespace engine

/// A piece of scenery that rises or sinks, with a sound, when it is told to.
class RZT_UpperDowner : public Component {
public:
    enum class BehaviourType { Up, Down };

    static void Describe(Fields<RZT_UpperDowner>& a_fields);

    BehaviourType Type() const { return m_type; }
    void Activate();

private:
    BehaviourType m_type = BehaviourType::Up;
    Ref<Animator> m_animator;
    std::string m_se;
};
