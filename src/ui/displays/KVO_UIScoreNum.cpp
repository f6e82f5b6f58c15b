/*
 * Draws a digit by choosing sprite art by name, the same for the digit and its shadow: 7 selects
 * UI_COMMON_NUM_7. KVO_UIScore passes only 0 to 9.
 */
#include "ui/displays/KVO_UIScoreNum.h"

#include "engine/graphics/Sprite.h"

void KVO_UIScoreNum::Describe(Fields<KVO_UIScoreNum>& a_fields) {
    a_fields.Add("m_spriteNum", &KVO_UIScoreNum::m_spriteNum).Required();
    a_fields.Add("m_spriteShadow", &KVO_UIScoreNum::m_spriteShadow).Required();
}

void KVO_UIScoreNum::SetNum(int a_digit) {
    const std::string name = fmt::format("UI_COMMON_NUM_{}", a_digit);
    m_spriteNum->SetArt(name);
    m_spriteShadow->SetArt(name);
}
