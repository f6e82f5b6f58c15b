#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace LQM::UI {

/// Marks the pointer in the battle.
class UIMouseCursor : public engine::Component {
public:
    void SetOffsetPosition(engine::Vec2) {}
    void SetEnableMouseCursorChase(bool) {}
};

}  // namespace LQM::UI
