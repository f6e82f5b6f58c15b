#pragma once

#include "engine/core/Component.h"

namespace LQM {

/// A damage volume that a pooled effect switches on while it plays.
class LQM_DamageCollider : public engine::Component {};

}  // namespace LQM
