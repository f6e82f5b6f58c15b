#pragma once

#include <btBulletDynamicsCommon.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>

#include "engine/physics/Collider3D.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/Proxies.h"

// The 3D world's records, which own Bullet's side of a body and of a collider.

namespace engine {

inline btVector3 ToBullet(Vec3 a_vector) {
    return {a_vector.x, a_vector.y, a_vector.z};
}

inline Vec3 FromBullet(const btVector3& a_vector) {
    return glm::dvec3(a_vector.x(), a_vector.y(), a_vector.z());
}

inline btTransform ToBullet(Vec3 a_position, Quat a_orientation) {
    const btQuaternion m_orientation(a_orientation.x, a_orientation.y, a_orientation.z, a_orientation.w);
    return btTransform(m_orientation.normalized(), ToBullet(a_position));
}

/// How two shapes lie to each other.
struct Gap3D {
    /// Negative when they overlap.
    btScalar m_distance;
    /// From the second shape to the first.
    btVector3 m_normal;
    btVector3 m_pointOnSecond;
};

struct BodyProxy3D : BodyProxy {
    explicit BodyProxy3D(btDiscreteDynamicsWorld& a_world);
    ~BodyProxy3D() override;

    /// Gives the solver the body with its present solids, unless it is there already.
    void Enter(const CollisionMatrix& a_matrix);
    void Leave();

    btDiscreteDynamicsWorld& m_world;
    btCompoundShape m_solids{false};
    btRigidBody m_native{1.0, nullptr, &m_solids};
    /// Where the node was last seen; anywhere else, it has been moved by hand.
    Vec3 m_position{};
    Quat m_orientation{1.0f, 0.0f, 0.0f, 0.0f};
    float m_mass = 0.0f;
    bool m_isDynamic = false;
    bool m_isInSolver = false;
};

struct ColliderProxy3D : ColliderProxy {
    ColliderProxy3D(btDiscreteDynamicsWorld& a_world, btDbvt& a_tree) : m_world(a_world), m_tree(a_tree) {}
    ~ColliderProxy3D() override;

    /// The body that the solver moves this solid with. A solid without one is scenery.
    BodyProxy3D* DynamicOwner() const;

    /// Follows the component's shape and its node's scale and place.
    void UpdateShape();
    void Detach();

    std::optional<Gap3D> GapTo(const ColliderProxy3D& a_other) const;
    bool Overlaps(const ColliderProxy3D& a_other, const btVector3& a_shift) const;
    /// How far along a line it first meets the shape, from 0 to 1. A line that starts inside meets it at 0.
    std::optional<btScalar> Cast(const btVector3& a_from, const btVector3& a_to);

    btDiscreteDynamicsWorld& m_world;
    btDbvt& m_tree;
    btDbvtNode* m_leaf = nullptr;
    Collider3D::Shape m_kind = Collider3D::Shape::Box;
    Vec3 m_halfSize{};
    std::unique_ptr<btConvexShape> m_shape;
    /// Holds the shape's place in the world. It is in the solver only while the collider is scenery.
    btCollisionObject m_placed;
    btDbvtVolume m_bounds;
    /// The shape's place on its dynamic owner, as the solver has it.
    std::optional<btTransform> m_onOwner;
};

}  // namespace engine
