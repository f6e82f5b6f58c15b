/*
 * Gathers small helpers for sound, text, switching and animation, so that callers need not check
 * for an empty cue name or a null animator themselves. CoAnimate sets the bool and leaves the
 * waiting to CoWaitAnimation.
 */
#include "ui/Shortcuts.h"

#include "engine/animation/Animator.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/root/KVO_System.h"
#include "framework/sound/KVO_SoundManager.h"
#include "framework/util/KVO_WaitForAnimation.h"

namespace ui {

void PlayCue(const std::string& a_name, float a_pitch) {
    if (!a_name.empty()) KVO_System::Sound()->PlaySE(a_name, a_pitch);
}

std::string TextOf(std::string_view a_key) {
    return KVO_System::Localize()->GetTextOrLiteral(a_key);
}

std::string ReplaceAll(std::string a_text, std::string_view a_placeholder, std::string_view a_value) {
    // The search resumes behind the inserted value, so a value that contains the placeholder is
    // not expanded again and the loop ends. The placeholder must not be empty, since find matches
    // an empty one at every position.
    for (auto at = a_text.find(a_placeholder); at != std::string::npos;
         at = a_text.find(a_placeholder, at + a_value.size())) {
        a_text.replace(at, a_placeholder.size(), a_value);
    }
    return a_text;
}

void SetAllActive(const std::vector<Ref<Node>>& a_nodes, bool a_isActive) {
    for (const Ref<Node>& node : a_nodes) node->SetActive(a_isActive);
}

Task CoWaitAnimation(Ref<Animator> a_animator, int a_layer) {
    if (!a_animator) co_return;
    co_await NextFrame();
    KVO_WaitForAnimation animation(a_animator, a_layer, 1);
    co_await animation;
}

Task CoAnimate(Ref<Animator> a_animator, bool a_isOpen) {
    if (a_animator) a_animator->SetBool(kIsOpen, a_isOpen);
    // Also covers a null animator, for which the wait returns at once.
    co_await CoWaitAnimation(a_animator);
}

}  // namespace ui
