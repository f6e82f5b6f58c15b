#pragma once

#include "engine/core/Component.h"

namespace engine {
class Sprite;
}  // namespace engine

/// One digit of a score, with its shadow.
class KVO_UIScoreNum : public engine::Component {
public:
    static void Describe(engine::Fields<KVO_UIScoreNum>& a_fields);

    void SetNum(int a_digit);

private:
    engine::Ref<engine::Sprite> m_spriteNum;
    engine::Ref<engine::Sprite> m_spriteShadow;
};
