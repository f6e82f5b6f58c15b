#pragma once

#include "framework/Prelude.h"

namespace engine {
class Animator;
class Sprite;
}  // namespace engine
namespace LQM::Object::Character {
class Chara;
}

/// A bar whose width eases after one of a character's values. It is idle without a character.
class UIGaugeBase : public Component {
public:
    using Chara = LQM::Object::Character::Chara;

    static void Describe(Fields<UIGaugeBase>& a_fields);

    engine::Animator* Animator() const;

    void OnStart() override;

protected:
    void ShowShare(float a_share);

    Ref<engine::Animator> m_animator;
    /// The shares of the gap that are closed in a second, going up and going down.
    float m_addSpeed = 1;
    float m_subSpeed = 4;
    Ref<Chara> m_chara;

private:
    Ref<Sprite> m_normalGauge;
    float m_defaultWidth = 0;
};
