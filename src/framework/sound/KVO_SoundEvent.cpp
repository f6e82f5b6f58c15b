/*
 * Offers methods that can be called by name: PlaySE passes a cue to the sound manager, and
 * MySendMessageUpwards sends a message along the chain of parent nodes.
 */
#include "framework/sound/KVO_SoundEvent.h"

#include "engine/core/Node.h"
#include "framework/root/KVO_System.h"
#include "framework/sound/KVO_SoundManager.h"

using namespace engine;

void KVO_AnimationNotify::Describe(Fields<KVO_AnimationNotify>& a_fields) {
    a_fields.Method("PlaySE", &KVO_AnimationNotify::PlaySE);
}

void KVO_AnimationNotify::PlaySE(const std::string& a_cueName) {
    KVO_System::Sound()->PlaySE(a_cueName);
}

void KVO_SoundEvent::Describe(Fields<KVO_SoundEvent>& a_fields) {
    a_fields.Inherit<KVO_AnimationNotify>();
    a_fields.Method("MySendMessageUpwards", &KVO_SoundEvent::MySendMessageUpwards);
}

void KVO_SoundEvent::MySendMessageUpwards(const std::string& a_message) {
    // The walk starts at this node and goes on to the root, whether or not a node on the way has
    // handled the message.
    for (Node* node = GetNode(); node; node = node->Parent()) node->Send(a_message);
}
