#pragma once

#include "engine/physics/OverlapListener.h"
#include "framework/Prelude.h"

namespace engine {
class Sprite;
}  // namespace engine

/// An arch that turns with the stage's clock, slowly at first and then faster, while it is in view.
class RZT_RainbowArch : public Component, public OverlapListener2D {
public:
    static void Describe(Fields<RZT_RainbowArch>& a_fields);

    float DistanceMax() const { return m_distanceMax; }
    Vec2 DistanceMaxVelocity() const { return m_distanceMaxVelocity; }
    float DistanceMin() const { return m_distanceMin; }
    Vec2 DistanceMixVelocity() const { return m_distanceMinVelocity; }
    void SetRendererSortingOrder(int a_value);

    void OnStart() override { Show(false); }
    void OnStep() override;
    void OnOverlapBegin(Collider2D& a_other) override;
    void OnOverlapEnd(Collider2D& a_other) override;

private:
    void Show(bool a_isShown);

    Ref<Sprite> m_renderer;
    Ref<Node> m_rotateTransform;
    float m_rotateSpeed = 1;  ///< Seconds for a turn.
    float m_hardRotateSpeed = 1;
    float m_timerOffset = 0;
    float m_distanceMax = 0;
    Vec2 m_distanceMaxVelocity{0};
    float m_distanceMin = 0;
    Vec2 m_distanceMinVelocity{0};

    bool m_isActive = false;
};
