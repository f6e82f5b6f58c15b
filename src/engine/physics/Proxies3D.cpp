/*
 * Ties the 3D proxies to their Bullet objects, and measures gaps, overlaps and casts between
 * shapes. UpdateShape follows the component and files its bounds in the tree. Detach takes a
 * collider out of the solver, alone if it is scenery, or together with its whole body if it is one
 * of that body's solids; Enter later rebuilds the body from the colliders that have m_onOwner set.
 * Bullet keeps raw pointers to shapes and bodies, so these have to leave it before they are
 * replaced or destroyed.
 */
#include "engine/physics/Proxies3D.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/physics/Body.h"

namespace engine {
namespace {

/// A flat box, such as a card's, is given this much thickness.
constexpr float kThinnestHalf = 1e-4f;
/// The share by which a size may drift through rounding before its shape is made anew.
constexpr float kSizeTolerance = 1e-4f;
/// Bullet rounds a box's corners by its margin, which by default is too much for a small box.
constexpr btScalar kBoxMargin = 0.004;

// Spheres and capsules stay round, so the largest scale counts: a radius of 0.5 at scale (1, 3, 2)
// gives a sphere of 1.5. A capsule's height includes its caps, and is at least twice the radius.
Vec3 HalfSizeOf(const Collider3D& a_collider, Vec3 a_scale) {
    switch (a_collider.GetShape()) {
        case Collider3D::Shape::Box: return glm::abs(a_collider.Size()) * a_scale / 2.0f;
        case Collider3D::Shape::Sphere: return Vec3(a_collider.Radius() * std::max({a_scale.x, a_scale.y, a_scale.z}));
        case Collider3D::Shape::Capsule: break;
    }
    const float radius = a_collider.Radius() * std::max(a_scale.x, a_scale.z);
    return {radius, std::max(a_collider.Height() * a_scale.y / 2.0f, radius), radius};
}

std::unique_ptr<btConvexShape> MakeShape(Collider3D::Shape a_kind, Vec3 a_halfSize) {
    switch (a_kind) {
        case Collider3D::Shape::Sphere: return std::make_unique<btSphereShape>(a_halfSize.x);
        case Collider3D::Shape::Capsule:
            // Bullet wants the distance between the centres of the caps: radius 0.5 and half
            // height 1 give 1, while a half height equal to the radius gives 0, a sphere.
            return std::make_unique<btCapsuleShape>(a_halfSize.x, 2.0f * (a_halfSize.y - a_halfSize.x));
        case Collider3D::Shape::Box: break;
    }
    auto box = std::make_unique<btBoxShape>(ToBullet(a_halfSize));
    box->setMargin(std::min(box->getMargin(), kBoxMargin));
    return box;
}

/// The quick way, from the shapes' cores: a sphere's centre, a capsule's axis, a box less its margin. There is no
/// answer when the cores themselves overlap.
std::optional<Gap3D> ShallowGap(const btConvexShape& a_first, const btTransform& a_firstPlace,
                                const btConvexShape& a_second, const btTransform& a_secondPlace) {
    const btVector3 guess = a_firstPlace.getOrigin() - a_secondPlace.getOrigin();
    btGjkEpaSolver2::sResults cores;
    if (!btGjkEpaSolver2::Distance(&a_first, a_firstPlace, &a_second, a_secondPlace, guess, cores)) return std::nullopt;
    const btVector3 between = cores.witnesses[0] - cores.witnesses[1];
    if (between.fuzzyZero()) return std::nullopt;
    const btVector3 normal = between.normalized();
    // Two spheres of radius 1 with centres 1.5 apart give 1.5 - 1 - 1 = -0.5. The point is moved
    // from the second core out to that shape's surface.
    return Gap3D{between.length() - a_first.getMargin() - a_second.getMargin(), normal,
                 cores.witnesses[1] + normal * a_second.getMargin()};
}

bool Overlap(const btConvexShape& a_first, const btTransform& a_firstPlace, const btConvexShape& a_second,
             const btTransform& a_secondPlace) {
    const std::optional<Gap3D> gap = ShallowGap(a_first, a_firstPlace, a_second, a_secondPlace);
    // No answer counts as overlap, since the cores meet; shapes at a distance of exactly 0 do not
    // overlap.
    return !gap || gap->m_distance < 0.0;
}

// The slow way, which also finds a depth and a normal when the cores overlap. Its normal points
// from the second shape to the first, as in ShallowGap.
std::optional<Gap3D> DeepGap(const btConvexShape& a_first, const btTransform& a_firstPlace,
                             const btConvexShape& a_second, const btTransform& a_secondPlace) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = a_firstPlace;
    input.m_transformB = a_secondPlace;
    btPointCollector closest;
    btGjkPairDetector(&a_first, &a_second, &simplex, &penetration).getClosestPoints(input, closest, nullptr);
    if (!closest.m_hasResult) return std::nullopt;
    return Gap3D{closest.m_distance, closest.m_normalOnBInWorld, closest.m_pointInWorld};
}

}  // namespace

BodyProxy3D::BodyProxy3D(btDiscreteDynamicsWorld& a_world) : m_world(a_world) {
    // Bullet is never to put the body to sleep.
    m_native.setActivationState(DISABLE_DEACTIVATION);
}

BodyProxy3D::~BodyProxy3D() {
    Leave();
}

void BodyProxy3D::Enter(const CollisionMatrix& a_matrix) {
    if (m_isInSolver) return;
    for (ColliderProxy* entry : m_colliders) {
        auto& collider = static_cast<ColliderProxy3D&>(*entry);
        if (collider.m_onOwner) m_solids.addChildShape(*collider.m_onOwner, collider.m_shape.get());
    }
    // A body without solids has no shape to work out inertia from, so it gets its mass on each
    // axis: a mass of 2 gives (2, 2, 2).
    btVector3 inertia(m_mass, m_mass, m_mass);
    if (m_solids.getNumChildShapes() > 0) m_solids.calculateLocalInertia(m_mass, inertia);
    m_native.setMassProps(m_mass, inertia);
    m_native.updateInertiaTensor();
    const int layer = m_component->GetNode()->Layer();
    // The group is a single bit for the node's layer, 8 for layer 3, and the mask holds the layers
    // it may meet.
    m_world.addRigidBody(&m_native, 1 << layer, static_cast<int>(a_matrix.PartnersOf(layer).m_bits));
    m_isInSolver = true;
}

void BodyProxy3D::Leave() {
    if (!m_isInSolver) return;
    m_world.removeRigidBody(&m_native);
    while (m_solids.getNumChildShapes() > 0) m_solids.removeChildShapeByIndex(0);
    // Adding children can only grow this box, so without a reset it would keep the extent of
    // solids that are gone.
    m_solids.recalculateLocalAabb();
    m_isInSolver = false;
}

ColliderProxy3D::~ColliderProxy3D() {
    Detach();
    if (m_leaf) m_tree.remove(m_leaf);
}

BodyProxy3D* ColliderProxy3D::DynamicOwner() const {
    auto* owner = static_cast<BodyProxy3D*>(m_body);
    return owner && owner->m_isDynamic && !m_isTrigger ? owner : nullptr;
}

void ColliderProxy3D::UpdateShape() {
    const auto& collider = static_cast<const Collider3D&>(*m_component);
    const Mat4& matrix = collider.GetNode()->WorldMatrix();
    const Vec3 scale(glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2]));
    const Vec3 newHalfSize = glm::max(HalfSizeOf(collider, scale), kThinnestHalf);
    // m_halfSize is the size the shape was built with, so small drifts add up until they pass the
    // tolerance: 0.0001 for a half size of 1. It starts at 0, so the first call always makes a
    // shape.
    const bool isResized = glm::any(glm::greaterThan(glm::abs(newHalfSize - m_halfSize), m_halfSize * kSizeTolerance));
    if (isResized || m_kind != collider.GetShape()) {
        Detach();
        m_kind = collider.GetShape();
        m_halfSize = newHalfSize;
        m_thickness = 2.0f * std::min({m_halfSize.x, m_halfSize.y, m_halfSize.z});
        m_shape = MakeShape(m_kind, m_halfSize);
        m_placed.setCollisionShape(m_shape.get());
    }

    // The offset passes through the whole matrix, so it scales with the node.
    const Vec3 centre = matrix * Vec4(collider.Offset(), 1.0f);
    m_placed.setWorldTransform(ToBullet(centre, collider.GetNode()->WorldRotation()));
    m_shape->getAabb(m_placed.getWorldTransform(), m_bounds.tMins(), m_bounds.tMaxs());
    if (m_leaf) {
        m_tree.update(m_leaf, m_bounds);
    } else {
        m_leaf = m_tree.insert(m_bounds, this);
    }
}

void ColliderProxy3D::Detach() {
    // The broadphase handle is null outside the solver, so a second call does nothing.
    if (m_placed.getBroadphaseHandle()) m_world.removeCollisionObject(&m_placed);
    if (m_onOwner) static_cast<BodyProxy3D*>(m_body)->Leave();
    m_onOwner.reset();
}

std::optional<Gap3D> ColliderProxy3D::GapTo(const ColliderProxy3D& a_other) const {
    const btTransform& place = m_placed.getWorldTransform();
    const btTransform& otherPlace = a_other.m_placed.getWorldTransform();
    const std::optional<Gap3D> gap = ShallowGap(*m_shape, place, *a_other.m_shape, otherPlace);
    return gap ? gap : DeepGap(*m_shape, place, *a_other.m_shape, otherPlace);
}

bool ColliderProxy3D::Overlaps(const ColliderProxy3D& a_other, const btVector3& a_shift) const {
    btTransform shifted = m_placed.getWorldTransform();
    shifted.getOrigin() += a_shift;
    return Overlap(*m_shape, shifted, *a_other.m_shape, a_other.m_placed.getWorldTransform());
}

std::optional<btScalar> ColliderProxy3D::Cast(const btVector3& a_from, const btVector3& a_to) {
    const btTransform from(btMatrix3x3::getIdentity(), a_from);
    // Bullet's ray test does not report a shape that the line starts in, so the start is tested
    // first, as a sphere without size.
    if (Overlap(btSphereShape(0.0), from, *m_shape, m_placed.getWorldTransform())) return 0.0;
    btCollisionWorld::ClosestRayResultCallback hit(a_from, a_to);
    // Tests this one object without the solver's broadphase, so a trigger can be cast against too.
    // A line from x = 0 to 10 that meets a face at 4 gives 0.4.
    btCollisionWorld::rayTestSingle(from, btTransform(btMatrix3x3::getIdentity(), a_to), &m_placed, m_shape.get(),
                                    m_placed.getWorldTransform(), hit);
    if (!hit.hasHit()) return std::nullopt;
    return hit.m_closestHitFraction;
}

}  // namespace engine
