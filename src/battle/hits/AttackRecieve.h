/*
 * Forwards physics events to an owner that sits on another node and so would not get them itself.
 * Each listener override hands its event to the callback of the same phase through Relay, at once
 * and by reference. The owner assigns only the callbacks it needs.
 */
#pragma once

#include <functional>

#include "engine/physics/ContactListener.h"
#include "engine/physics/OverlapListener.h"
#include "framework/Prelude.h"

namespace LQM {

/// Relays the contacts and overlaps of a child collider to callbacks that its owner binds.
class AttackRecieve : public Component,
                      public ContactListener3D,
                      public OverlapListener3D,
                      public OverlapStayListener3D {
public:
    using OnCollisionCallback = std::function<void(const Contact3D&)>;
    using OnTriggerCallback = std::function<void(Collider3D&)>;

    void OnContactBegin(const Contact3D& a_contact) override { Relay(OnCollisionEnterCallback, a_contact); }
    void OnContactStay(const Contact3D& a_contact) override { Relay(OnCollisionStayCallback, a_contact); }
    void OnContactEnd(const Contact3D& a_contact) override { Relay(OnCollisionExitCallback, a_contact); }
    void OnOverlapBegin(Collider3D& a_other) override { Relay(OnTriggerEnterCallback, a_other); }
    void OnOverlapStay(Collider3D& a_other) override { Relay(OnTriggerStayCallback, a_other); }
    void OnOverlapEnd(Collider3D& a_other) override { Relay(OnTriggerExitCallback, a_other); }

    // Each slot holds one callback, so assigning it again replaces the earlier one.
    OnCollisionCallback OnCollisionEnterCallback;
    OnCollisionCallback OnCollisionStayCallback;
    OnCollisionCallback OnCollisionExitCallback;
    OnTriggerCallback OnTriggerEnterCallback;
    OnTriggerCallback OnTriggerStayCallback;
    OnTriggerCallback OnTriggerExitCallback;

private:
    // Event is deduced as const Contact3D for contacts and as plain Collider3D for overlaps, so
    // one template serves both callback types.
    template <class Event>
    static void Relay(const std::function<void(Event&)>& a_callback, Event& a_event) {
        // Calling an empty std::function throws, so a slot without a callback has to be skipped.
        if (a_callback) a_callback(a_event);
    }
};

}  // namespace LQM
