#pragma once

#include <string>

#include "engine/core/Component.h"

/// Lets animation events play a pooled effect on this object.
class KVO_EffectEvent : public engine::Component {
public:
    static void Describe(engine::Fields<KVO_EffectEvent>& a_fields);

    void PlayEffect(const std::string& a_name);
};
