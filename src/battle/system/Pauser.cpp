/*
 * Stops and restarts whole subtrees together. Each pauser joins a shared list when it starts and
 * leaves it when destroyed, and the static calls pass a pause or resume on to everyone in it. The
 * list of components a pauser has switched off also serves as its paused flag, so pauses don't
 * nest: one resume ends them however often the pause was called.
 */
#include "battle/system/Pauser.h"

#include "engine/graphics/Bone.h"
#include "engine/graphics/Visual.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace LQM {
namespace {

/// Disabling any of these would make the object vanish or fall apart, instead of standing still.
bool IsSubstance(const Component* a_component) {
    return dynamic_cast<const Visual*>(a_component) || dynamic_cast<const Bone*>(a_component) ||
           dynamic_cast<const Collider*>(a_component) || dynamic_cast<const Body*>(a_component);
}

}  // namespace

void Pauser::Pause() {
    for (Pauser* pauser : *targets) pauser->OnPause();
}

void Pauser::Resume() {
    for (Pauser* pauser : *targets) pauser->OnResume();
}

void Pauser::OnPause() {
    if (IsPause()) return;
    pauseBehavs.emplace();
    for (Component* component : GetNode()->GetAllBelow<Component>()) {
        // What was already disabled isn't recorded, so the resume doesn't switch it on.
        if (!component->IsEnabled() || IsSubstance(component)) continue;
        pauseBehavs->emplace_back(component);
        component->SetEnabled(false);
    }
}

void Pauser::OnResume() {
    if (!IsPause()) return;
    for (Component* component : *pauseBehavs) {
        if (component) component->SetEnabled(true);
    }
    pauseBehavs.reset();
}

void Pauser::OnStart() {
    targets->emplace_back(this);
}

void Pauser::OnDestroy() {
    std::erase_if(*targets, [this](const Pauser* a_pauser) { return a_pauser == this; });
}

}  // namespace LQM
