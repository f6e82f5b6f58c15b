#pragma once

#include "battle/controllers/LQM_ControllerBase.h"

namespace LQM::Controller {

/// Walks the player's character to the point of the ground under the finger.
class PlayerController : public CommonController {
public:
    enum class DoubleTapPhase { Idle, SingleTap, SingleRelease, DoubleTap };

    /// The band of the screen's height, from the bottom, that the steering point is held to.
    static constexpr float MouseValidRangeYMax = 0.3f;
    static constexpr float MouseValidRangeYMin = 0.193f;

    static void Describe(Fields<PlayerController>& a_fields);

    /// Forgets the taps so far.
    void InitInput();
    /// True once for each double tap.
    bool CheckDoubleTap();
    /// Parks the pointer marker on the character.
    void DefaultMousePosition();

    void OnUpdate() override;

private:
    void UpdateDoubleTap();
    void UpdateSteering();
    void WalkToPointer();

    /// From the touch to the steering point, in shares of the screen, so that the finger does not hide her.
    Vec2 CursorOffset{0, 0.05f};
    DoubleTapPhase m_doubleTapPhase = DoubleTapPhase::Idle;
    float m_doubleTapTime = 0;
};

}  // namespace LQM::Controller
