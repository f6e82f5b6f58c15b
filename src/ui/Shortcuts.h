#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/Prelude.h"

namespace engine {
class Animator;
}  // namespace engine

/// The small steps that nearly every element of the interface takes.
namespace ui {

/// The bool that opens and closes an element.
inline constexpr std::string_view kIsOpen = "IsOpen";

/// An empty name plays nothing.
void PlayCue(const std::string& a_name, float a_pitch = 1);
/// A text that is no key comes back as it is.
std::string TextOf(std::string_view a_key);
std::string ReplaceAll(std::string a_text, std::string_view a_placeholder, std::string_view a_value);
void SetAllActive(const std::vector<Ref<Node>>& a_nodes, bool a_isActive);

/// Gives the animator a frame to change state, and then waits for that state to play. Ends at once for null.
Task CoWaitAnimation(Ref<Animator> a_animator, int a_layer = 0);
/// Sets "IsOpen" and waits for the animation that it starts. Ends at once for null.
Task CoAnimate(Ref<Animator> a_animator, bool a_isOpen);

}  // namespace ui
