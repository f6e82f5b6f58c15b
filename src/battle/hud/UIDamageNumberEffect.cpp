/*
 * Shows a damage value as digit sprites. SetDamage scales the node, picks the row that matches the
 * number's length, tells the animator which row that is, and fills the row from the units upwards.
 */
#include "battle/hud/UIDamageNumberEffect.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Sprite.h"

namespace {

constexpr int kLargestShown = 9999;
constexpr float kSmallestScale = 0.75f;
constexpr float kLargestScale = 1.33f;
constexpr float kLargestScaleDamage = 1000;

}  // namespace

void UIDamageNumberEffect::Describe(Fields<UIDamageNumberEffect>& a_fields) {
    a_fields.Add("m_animator", &UIDamageNumberEffect::m_animator).Required();
    a_fields.Add("m_damage1000", &UIDamageNumberEffect::m_damage1000);
    a_fields.Add("m_damage100", &UIDamageNumberEffect::m_damage100);
    a_fields.Add("m_damage10", &UIDamageNumberEffect::m_damage10);
    a_fields.Add("m_damage1", &UIDamageNumberEffect::m_damage1);
    a_fields.Add("m_numberArray", &UIDamageNumberEffect::m_numberArray);
}

void UIDamageNumberEffect::SetDamage(int a_damage) {
    // The scale uses the damage before it is clamped for display: 500 gives 0.75 + 0.5 * 0.58 =
    // 1.04.
    GetNode()->SetLocalScale(
        Vec3(Lerp(kSmallestScale, kLargestScale, static_cast<float>(a_damage) / kLargestScaleDamage)));

    auto rest = static_cast<std::size_t>(std::clamp(a_damage, 0, kLargestShown));
    // The clamp above limits the number to four digits, so the index stays within 0 to 3. A damage
    // of 0 still has one digit and gives 0.
    const std::size_t layout = std::to_string(rest).size() - 1;
    m_animator->SetInt("Number", static_cast<int>(layout));
    m_animator->SetTrigger("Pop");
    const std::array layouts{&m_damage1, &m_damage10, &m_damage100, &m_damage1000};
    for (const Ref<Sprite>& digit : *layouts[layout]) {
        // For 250 the row m_damage100 gets 0, then 5, then 2.
        digit->SetArt(m_numberArray[rest % 10]);
        rest /= 10;
    }
}
