#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace engine {

/// A shape in the xy plane, measured in its node's space.
class Collider2D : public Collider {
public:
    enum class Shape { Box, Circle, Capsule, Polygon };

    static void Describe(Fields<Collider2D>& a_fields);

    Shape GetShape() const { return m_shape; }
    Vec2 Offset() const { return m_offset; }
    Vec2 Size() const { return m_size; }
    float Radius() const { return m_radius; }
    /// Of a capsule, which stands upright; its round ends are included.
    float Height() const { return m_height; }
    /// Of a polygon, which is the convex hull of 3 to 8 points.
    const std::vector<Vec2>& Points() const { return m_points; }
    float Friction() const { return m_friction; }
    float Bounce() const { return m_bounce; }

protected:
    void OnCheck() override;

    float m_friction = 0.0f;
    float m_bounce = 0.0f;

private:
    PhysicsWorld& OwnWorld() const override;

    Shape m_shape = Shape::Box;
    Vec2 m_offset{0.0f};
    Vec2 m_size{1.0f};
    float m_radius = 0.5f;
    float m_height = 2.0f;
    std::vector<Vec2> m_points;
};

}  // namespace engine
