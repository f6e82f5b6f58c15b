#pragma once

#include "engine/core/Component.h"

namespace LQM::UI {

/// Marks the pointer in the battle.
class UIMouseCursor : public engine::Component {};

}  // namespace LQM::UI
