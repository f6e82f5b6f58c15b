/*
 * Polls the remaining time in each step, writes it to the label and turns it into animator
 * triggers.
 */
#include "runner/hud/RZT_UITimeCount.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "runner/hub/RZT_VelkorSystem.h"
#include "ui/Shortcuts.h"

namespace {

constexpr float kWarningMarks[] = {50, 40, 30, 20};
constexpr float kCountdownSeconds = 10;

}  // namespace

void RZT_UITimeCount::Describe(Fields<RZT_UITimeCount>& a_fields) {
    a_fields.Add("m_anim", &RZT_UITimeCount::m_anim);
    a_fields.Add("m_label", &RZT_UITimeCount::m_label).Required();
    a_fields.Add("m_isDisableSound", &RZT_UITimeCount::m_isDisableSound);
}

void RZT_UITimeCount::OnStep() {
    const float time = RZT_VelkorSystem::RestTime();
    for (const float mark : kWarningMarks) {
        // Fires only in the step that crosses a mark: 50.01 followed by 49.99 blinks once. As
        // m_lastCount starts at 0, the first step crosses nothing.
        if (time < mark && m_lastCount >= mark) Fire("BlinkOne");
    }
    m_lastCount = time;

    if (time >= kCountdownSeconds) {
        m_label->SetText(std::to_string(std::lround(time)));
        return Fire("Idle");
    }
    // Rounding down keeps 9.99 at "9.9"; plain formatting would show "10.0".
    m_label->SetText(fmt::format("{:.1f}", std::floor(time * 10) / 10));
    if (time <= 0) return Fire("TimeOver");
    Fire("Blink");
    // The exchange lets the two cues start only once for this component, and a muted one never
    // reaches it.
    if (m_isDisableSound || std::exchange(m_isPlayTimer, true)) return;
    ui::PlayCue("SE_CHIN");
    ui::PlayCue("SE_TIMER");
}

void RZT_UITimeCount::Fire(std::string_view a_trigger) {
    if (m_anim) m_anim->SetTrigger(a_trigger);
}
