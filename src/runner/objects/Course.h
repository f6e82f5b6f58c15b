#pragma once

#include "engine/physics/Collider2D.h"
#include "framework/Prelude.h"

/// What the objects of a course ask about the colliders that they meet, and about the stage.
namespace course {

/// The zone that travels with the view and wakes what it overlaps.
inline bool IsActivationZone(const Collider2D& a_collider) {
    return a_collider.GetNode()->Name() == "ObjectActiver";
}

/// The zone that follows behind the view and clears away what is left.
inline bool IsDisablingZone(const Collider2D& a_collider) {
    return a_collider.GetNode()->Name() == "ObjectDisabler";
}

/// The T on the collider's own node, or null.
template <class T>
T* OwnerOf(const Collider2D& a_collider) {
    return a_collider.GetNode()->Get<T>();
}

bool IsHardStage();

}  // namespace course
