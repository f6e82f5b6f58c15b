#pragma once

#include <string>

#include "framework/Prelude.h"

/// Lets the animation events of the battle's screens call the battle system by name.
class OmbristSystem_AnimEvent : public Component {
public:
    static void Describe(Fields<OmbristSystem_AnimEvent>& a_fields);

    void SendEventMessage(const std::string& a_message);
};
