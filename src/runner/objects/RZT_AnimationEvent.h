#pragma once

#include <string>

#include "framework/Prelude.h"

/// Lets an animation send a message by name to every component at or below its node.
class RZT_AnimationEvent : public Component {
public:
    static void Describe(Fields<RZT_AnimationEvent>& a_fields) {
        a_fields.Method("SendEvent", &RZT_AnimationEvent::SendEvent);
    }

    void SendEvent(const std::string& a_message) { GetNode()->Broadcast(a_message); }
};
