#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace engine {

/// A frictionless shape in space, measured in its node's space.
class Collider3D : public Collider {
public:
    enum class Shape { Box, Sphere, Capsule };

    static void Describe(Fields<Collider3D>& a_fields);

    Shape GetShape() const { return m_shape; }
    Vec3 Offset() const { return m_offset; }
    Vec3 Size() const { return m_size; }
    void SetSize(Vec3 a_size);
    float Radius() const { return m_radius; }
    /// Of a capsule, which stands upright; its round ends are included.
    float Height() const { return m_height; }

private:
    PhysicsWorld& OwnWorld() const override;

    Shape m_shape = Shape::Box;
    Vec3 m_offset{0.0f};
    Vec3 m_size{1.0f};
    float m_radius = 0.5f;
    float m_height = 2.0f;
};

}  // namespace engine
