#pragma once

#include "engine/core/Node.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/OverlapListener.h"
#include "engine/physics/Proxies.h"

// Delivers a touch to the listeners on the nodes of its two colliders.

namespace engine {

/// Calls every enabled listener of one kind beside a collider. Returns whether there is any, enabled or not.
template <class Listener, class Call>
bool TellListeners(Component& a_collider, const Call& a_call) {
    bool isAnyFound = false;
    Node& node = *a_collider.GetNode();
    // By index, because a listener may add components.
    for (std::size_t index = 0; index < node.Components().size(); ++index) {
        Component& component = *node.Components()[index];
        auto* listener = dynamic_cast<Listener*>(&component);
        if (!listener) continue;
        isAnyFound = true;
        if (component.IsLive()) component.Guard([&] { a_call(*listener); });
    }
    return isAnyFound;
}

template <class ColliderType>
bool TellSide(Touch& a_touch, Touch::Phase a_phase, ColliderType& a_receiver, ColliderType& a_other) {
    if (a_touch.m_kind == Touch::Kind::Contact) {
        const Contact<ColliderType> contact{a_other, a_touch.m_points};
        return TellListeners<ContactListener<ColliderType>>(a_receiver, [&](auto& a_listener) {
            if (a_phase == Touch::Phase::Begin) a_listener.OnContactBegin(contact);
            if (a_phase == Touch::Phase::Stay) a_listener.OnContactStay(contact);
            if (a_phase == Touch::Phase::End) a_listener.OnContactEnd(contact);
        });
    }
    if (a_phase == Touch::Phase::Stay) {
        return TellListeners<OverlapStayListener<ColliderType>>(
            a_receiver, [&](auto& a_listener) { a_listener.OnOverlapStay(a_other); });
    }
    return TellListeners<OverlapListener<ColliderType>>(a_receiver, [&](auto& a_listener) {
        if (a_phase == Touch::Phase::Begin) a_listener.OnOverlapBegin(a_other);
        if (a_phase == Touch::Phase::End) a_listener.OnOverlapEnd(a_other);
    });
}

/// The second side hears even if the first has just switched itself off: a pickup that hides was still touched.
template <class ColliderType>
bool TellBothSides(Touch& a_touch, Touch::Phase a_phase) {
    auto& first = static_cast<ColliderType&>(*a_touch.m_first->m_component);
    auto& second = static_cast<ColliderType&>(*a_touch.m_second->m_component);
    const auto flipNormals = [&] {
        for (ContactPoint& point : a_touch.m_points) point.m_normal = -point.m_normal;
    };
    const bool isFirstListening = TellSide(a_touch, a_phase, first, second);
    flipNormals();
    const bool isSecondListening = TellSide(a_touch, a_phase, second, first);
    flipNormals();
    return isFirstListening || isSecondListening;
}

template <class ColliderType>
bool Announce(Touch& a_touch) {
    if (a_touch.m_phase == Touch::Phase::End) return TellBothSides<ColliderType>(a_touch, Touch::Phase::End);
    if (a_touch.m_phase == Touch::Phase::Begin) TellBothSides<ColliderType>(a_touch, Touch::Phase::Begin);
    return a_touch.m_phase != Touch::Phase::Dropped && TellBothSides<ColliderType>(a_touch, Touch::Phase::Stay);
}

}  // namespace engine
