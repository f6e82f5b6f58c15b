/*
 * Forwards a message name to the node of the battle system, and drops it when there is no system.
 */
#include "battle/scene/OmbristSystem_AnimEvent.h"

#include "battle/system/OmbristSystem.h"

void OmbristSystem_AnimEvent::Describe(Fields<OmbristSystem_AnimEvent>& a_fields) {
    a_fields.Method("SendEventMessage", &OmbristSystem_AnimEvent::SendEventMessage);
}

void OmbristSystem_AnimEvent::SendEventMessage(const std::string& a_message) {
    if (const auto* system = LQM::OmbristSystem::Instance()) system->GetNode()->Send(a_message);
}
