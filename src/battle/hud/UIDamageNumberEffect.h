#pragma once

#include "engine/graphics/SpriteArt.h"
#include "framework/Prelude.h"

namespace engine {
class Animator;
class Sprite;
}  // namespace engine

/// The number that pops up at a hit. It has a row of digits for each length, of which its animator shows one.
class UIDamageNumberEffect : public Component {
public:
    static void Describe(Fields<UIDamageNumberEffect>& a_fields);

    /// Greater damage is drawn larger; the number stops at 9999.
    void SetDamage(int a_damage);

private:
    /// The units come first.
    using Digits = std::vector<Ref<Sprite>>;

    Ref<Animator> m_animator;
    Digits m_damage1000;
    Digits m_damage100;
    Digits m_damage10;
    Digits m_damage1;
    std::array<SpriteArt, 10> m_numberArray;
};
