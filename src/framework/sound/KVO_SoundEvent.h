#pragma once

#include <string>

#include "engine/core/Component.h"

/// Lets animation events play a cue.
class KVO_AnimationNotify : public engine::Component {
public:
    static void Describe(engine::Fields<KVO_AnimationNotify>& a_fields);

    void PlaySE(const std::string& a_cueName);
};

/// Lets animation events play a cue, or call a method by name on this node and its ancestors.
class KVO_SoundEvent : public KVO_AnimationNotify {
public:
    static void Describe(engine::Fields<KVO_SoundEvent>& a_fields);

    void MySendMessageUpwards(const std::string& a_message);
};
