#pragma once

#include "battle/controllers/LQM_ControllerBase.h"

namespace LQM::Controller {

/// Base of the controllers that the computer plays.
class AIController : public CommonController {
public:
    Vec3 GetHomePoint() const;
};

/// Walks an enemy towards the player's character, and attacks when it is close.
class AIEnemyController : public AIController {
public:
    void OnUpdate() override;
};

}  // namespace LQM::Controller
