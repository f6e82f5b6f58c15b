/*
 * Declares a balloon whose overlap callback, step and Detach share one state, which moves from
 * Wandering to Catch to Release and does not go back.
 */
#pragma once

#include <string>

#include "engine/physics/OverlapListener.h"
#include "framework/Prelude.h"

namespace engine {
class Body2D;
}  // namespace engine

class KVO_SpringManager;
class RZT_PlayerChara;

/// A balloon that the runner catches, carries on a string and at last lets drift away.
class RZT_Balloon : public Component, public OverlapListener2D {
public:
    enum class BalloonState { Wandering, Catch, Release, Destroy };

    static void Describe(Fields<RZT_Balloon>& a_fields);

    BalloonState State() const { return m_state; }
    void Detach();

    void OnStep() override;
    void OnOverlapBegin(Collider2D& a_other) override;

private:
    void FollowHand();
    void Drift();

    Ref<Node> m_normalObject;
    Ref<Node> m_inverseObject;
    Ref<Body2D> m_normalBalloonRigid;
    Ref<Body2D> m_catchBalloonRigid;
    Ref<Node> m_catchBalloonLine;
    Ref<KVO_SpringManager> m_springManager;
    std::string m_se;
    // The configured value is the starting point; release replaces x, and drifting keeps adding to
    // y.
    Vec3 m_normalBalloonVelocity{0};

    // Set from the catch until Detach, otherwise null.
    Ref<RZT_PlayerChara> m_chara;
    // Sideways offset of the carried balloon from its string.
    float m_targetPosX = 0;
    BalloonState m_state = BalloonState::Wandering;
};
