#pragma once

#include "engine/core/Component.h"

namespace LQM {

/// The full-screen filter that drains the colour from the battle.
class CameraPostEffect : public engine::Component {};

}  // namespace LQM
