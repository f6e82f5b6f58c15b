/*
 * Eases the tension bar after the bound character's value and fires the player's special while the
 * button is held. The click and pointer exit handlers only set a flag, which OnUpdate reads after
 * it has redrawn the bar. Without a bound character neither step runs.
 */
#include "battle/hud/UISpecialGauge.h"

#include "battle/character/Chara.h"
#include "battle/character/CharaManager.h"
#include "battle/controllers/PlayerController.h"
#include "battle/system/OmbristSystem.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Button.h"
#include "ui/Shortcuts.h"

void UISpecialGauge::Describe(Fields<UISpecialGauge>& a_fields) {
    a_fields.Inherit<UIGaugeBase>();
    a_fields.Add("m_button", &UISpecialGauge::m_button);
    a_fields.Add("m_startDisableObjects", &UISpecialGauge::m_startDisableObjects);
    a_fields.Method("OnClick", &UISpecialGauge::OnClick);
    a_fields.Method("OnPointerExit", &UISpecialGauge::OnPointerExit);
}

void UISpecialGauge::Setup(Chara* a_chara) {
    m_chara = a_chara;
    m_currentTension = 0;
    // Clears a press left over from the previous character, which would otherwise fire at the next
    // update.
    m_isOnPointerEnter = false;
    ShowShare(0);
    ui::SetAllActive(m_startDisableObjects, false);
}

void UISpecialGauge::OnUpdate() {
    if (!m_chara) return;
    UpdateBar();
    if (m_isOnPointerEnter) FireSpecial();
}

void UISpecialGauge::UpdateBar() {
    constexpr float kLooksFull = 99.9f;
    const float tension = m_chara->Tension();
    // The eased value approaches full tension without quite reaching it, so 99.9 passes for full.
    // Both values are tested, so the effect waits until the bar has visibly filled.
    const bool isFull = tension >= Chara::kFullTension && m_currentTension >= kLooksFull;
    m_animator->SetBool("Rainbow", isFull);
    m_animator->SetBool("Flash", isFull && m_chara->IsUseEnableSpecial(false));
    // The bar keeps its width while full; easing resumes when the tension drops.
    if (isFull) return;
    const float speed = m_currentTension < tension ? m_addSpeed : m_subSpeed;
    m_currentTension = Lerp(m_currentTension, tension, Clock::Delta() * speed);
    ShowShare(m_currentTension / Chara::kFullTension);
}

void UISpecialGauge::FireSpecial() {
    const LQM::CharaManager* characters = LQM::OmbristSystem::CharaManager();
    if (!characters) return;
    // Input is reset in every frame of the hold, even when the special cannot be used yet.
    if (auto* controller = characters->PlayerController()) controller->InitInput();
    Chara* player = characters->PlayerChara();
    if (player && player->IsUseEnableSpecial(false) && m_animator->IsEnabled()) player->SpecialAttack();
}
