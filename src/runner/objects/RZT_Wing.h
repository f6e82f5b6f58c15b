#pragma once

#include <string>
#include <vector>

#include "engine/physics/OverlapListener.h"
#include "framework/Prelude.h"

namespace engine {
class Animator;
class BezierPath;
}  // namespace engine

class RZT_PlayerChara;

/// Wings that carry the runner along a path, faster and faster.
class RZT_Wing : public Component, public OverlapListener2D {
public:
    enum class State { Idle, Active, Cancel, End };

    static void Describe(Fields<RZT_Wing>& a_fields);

    /// Goes to the start of the path and marks the route.
    void SetPath(BezierPath* a_path);
    void Activate(RZT_PlayerChara* a_chara);
    /// Advances by one physics step, and returns the place that the runner takes.
    Vec3 Progress();
    /// Rests for a moment; the next flight goes on from the same distance.
    void Cancel();

    void OnUpdate() override;
    void OnOverlapBegin(Collider2D& a_other) override;

private:
    float m_firstSpeed = 0;
    float m_accelSpeed = 0;
    float m_hardAccelSpeed = 0;
    float m_maxSpeed = 0;
    float m_hardMaxSpeed = 0;
    float m_firstLerpSpeed = 0;
    float m_accelLerpSpeed = 0;
    float m_maxLerpSpeed = 0;
    Ref<Collider2D> m_collider;
    Template m_routeObjectPrefab;
    float m_routeObjectWidth = 0;  ///< 0 leaves the route unmarked.
    Vec3 m_routeObjectOffset{0};
    Ref<Animator> m_animator;
    std::string m_se;

    Ref<BezierPath> m_path;
    Ref<RZT_PlayerChara> m_chara;
    State m_state = State::Idle;
    float m_currentSpeed = 0;
    float m_currentLerpSpeed = 0;
    float m_progress = 0;
    float m_restartTime = 0;
    bool m_isFirstActivate = false;
    std::vector<Ref<Node>> m_routeObjectList;
    float m_stageAccelSpeed = 0;
    float m_stageMaxSpeed = 0;
};
