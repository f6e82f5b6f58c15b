#include "ui/Shortcuts.h"


#include "engine/animation/Animator.h"
#include "framework/root/KVO_System.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/sound/KVO_SoundManager.h"
#include "framework/util/KVO_WaitForAnimation.h"

namespace ui {

void PlayCue(const std::string& a_name, float a_pitch) {
    if (!a_name.empty()) KVO_System::SoundManager()->PlaySE(a_name, a_pitch);
}

std::string TextOf(std::string_view a_key) { return KVO_System::Localize()->GetText(a_key); }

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
    co_await CoWaitAnimation(a_animator);
}

}  // namespace ui
