#pragma once

#include "framework/Prelude.h"

namespace engine {
class Animator;
}

namespace LQM {

/// The emotion icon over a character.
class LQM_FeelEffect : public Component {
public:
    /// The type is a value of LMQ_List_FeelDefine.
    void Play(int a_type);
    void Stop();

    void OnCreate() override;

private:
    Ref<Animator> m_animator;
};

}  // namespace LQM
