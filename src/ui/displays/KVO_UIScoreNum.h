#pragma once

#include "framework/Prelude.h"

namespace engine {
class Sprite;
}  // namespace engine

/// One digit of a score, with its shadow.
class KVO_UIScoreNum : public Component {
public:
    static void Describe(Fields<KVO_UIScoreNum>& a_fields);

    void SetNum(int a_digit);

private:
    Ref<Sprite> m_spriteNum;
    Ref<Sprite> m_spriteShadow;
};
