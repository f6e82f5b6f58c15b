/*
 * Runs rigid bodies on Bullet and answers casts, overlaps and contacts from a separate tree of
 * bounding boxes. The Update methods compare each node and component with what its proxy last
 * stored, and take a body out of the solver when its mass or the place of a solid on it has
 * changed. Simulate then enters the dynamic bodies, sets their velocities, trims those that would
 * run into solids, steps Bullet once and carries the results back to the nodes. The poses stored
 * at the end of a step are what the next Update compares against, so a body that only the solver
 * moved is not placed again.
 */
#include "engine/physics/World3D.h"

#include <algorithm>
#include <utility>

#include "engine/physics/Announce.h"
#include "engine/physics/Body3D.h"

namespace engine {
namespace {

// Bullet takes a mass of zero to mean an immovable body, so a dynamic body must keep a little.
constexpr float kLightestMass = 1e-4f;
/// Solids this close still touch, so that a contact at rest with no force behind it lasts.
constexpr btScalar kContactDistance = 0.02;
/// A solid may drift this far on its body through rounding before the solver is told.
constexpr btScalar kPlaceTolerance = 1e-3;
/// The share of an overlap that one step removes.
constexpr btScalar kRecoveryRate = 0.5;
/// Enough for a floor and two walls at once.
constexpr int kMaxObstacles = 4;
/// The share of its thickness by which a body may run into another: the solver has to see them meet to make one push
/// the other.
constexpr float kBodyOverlap = 0.25f;
/// Bullet's default pools take megabytes; it falls back on the heap beyond this many contacts.
constexpr int kPooledContacts = 128;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 2 * kPooledContacts;
    return info;
}

// Gives 1 for a free axis and 0 for a frozen one, so freezing y alone yields (1, 0, 1).
// Multiplying a velocity by this removes the frozen parts.
btVector3 FreeAxes(Body3D::Axes a_frozen) {
    return ToBullet(Vec3(!a_frozen[0], !a_frozen[1], !a_frozen[2]));
}

// Shift and turn share one tolerance, because the distances of the origins and of the three basis
// rows are added up. A shift of 0.0006 with a turn worth 0.0006 makes 0.0012, which is over the
// limit of 0.001.
bool AreAlike(const btTransform& a_first, const btTransform& a_second) {
    btScalar difference = a_first.getOrigin().distance(a_second.getOrigin());
    for (int row = 0; row < 3; ++row) difference += a_first.getBasis()[row].distance(a_second.getBasis()[row]);
    return difference <= kPlaceTolerance;
}

}  // namespace

World3D::World3D() : PhysicsWorld(&Announce<Collider3D>), m_configuration(SmallPools()) {
    // Gravity is added before the solver runs, so that StopAtSolids knows the whole velocity.
    m_world.setGravity({0.0, 0.0, 0.0});
    // Bullet would otherwise recompute the box of every object in each step. The price is that
    // scenery that moves must have its box updated by hand, as PlaceAsScenery does.
    m_world.setForceUpdateAllAabbs(false);
    // Overlaps are mended by moving, never by speeding up, or a body at rest would drift off what it touches.
    m_world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0.0;
    m_world.getSolverInfo().m_erp2 = kRecoveryRate;
}

// The proxies were given m_world and m_tree, and both members are gone by the time the base
// destructor runs, so clearing cannot be left to it.
World3D::~World3D() {
    Clear();
}

// Visits the colliders whose boxes meet the area; the exact test is left to the visitor. A visitor
// must not start another search, because all searches share m_searchStack and an inner one would
// wipe the outer one's pending nodes.
template <class Visitor>
void World3D::ForEachNear(const btDbvtVolume& a_area, const Visitor& a_visit) {
    struct Query : btDbvt::ICollide {
        explicit Query(const Visitor& a_visitor) : m_visit(a_visitor) {}
        void Process(const btDbvtNode* a_leaf) override { m_visit(*static_cast<ColliderProxy3D*>(a_leaf->data)); }

        const Visitor& m_visit;
    } query(a_visit);
    m_tree.collideTVNoStackAlloc(m_tree.m_root, a_area, m_searchStack, query);
}

std::optional<Hit3D> World3D::CastLine(Vec3 a_from, Vec3 a_to, LayerMask a_layers) {
    Refresh();
    const btVector3 ends[] = {ToBullet(a_from), ToBullet(a_to)};
    std::optional<Hit3D> nearest;
    btScalar nearestFraction = 1.0;
    // The area is the box around both ends, so a slanted line also visits colliders far off its
    // path, and Cast has to rule them out.
    ForEachNear(btDbvtVolume::FromPoints(ends, 2), [&](ColliderProxy3D& a_collider) {
        if (a_collider.m_isTrigger || !a_layers.Contains(a_collider.m_layer)) return;
        const std::optional<btScalar> fraction = a_collider.Cast(ends[0], ends[1]);
        // Fractions run from 0 at the start to 1 at the end: on a line from x = 0 to x = 10, a hit
        // at 0.3 lies at x = 3 and beats one at 0.5. At equal fractions the collider visited last
        // wins.
        if (!fraction || *fraction > nearestFraction) return;
        nearestFraction = *fraction;
        nearest = Hit3D{static_cast<Collider3D*>(a_collider.m_component), FromBullet(ends[0].lerp(ends[1], *fraction))};
    });
    return nearest;
}

std::unique_ptr<BodyProxy> World3D::NewBody() {
    return std::make_unique<BodyProxy3D>(m_world);
}

std::unique_ptr<ColliderProxy> World3D::NewCollider(Collider&) {
    return std::make_unique<ColliderProxy3D>(m_world, m_tree);
}

void World3D::Update(BodyProxy& a_body) {
    auto& body = static_cast<BodyProxy3D&>(a_body);
    const auto& component = static_cast<Body3D&>(*body.m_component);
    const float mass = std::max(component.Mass(), kLightestMass);
    body.m_isDynamic = !component.IsKinematic();
    // The exchange comes first in the condition so that the new mass is stored in either case. A
    // dynamic body that leaves here is entered again by the next Simulate; a kinematic one stays
    // out.
    if (std::exchange(body.m_mass, mass) != mass || !body.m_isDynamic) body.Leave();
    body.m_native.setLinearFactor(FreeAxes(component.m_frozenPosition));
    body.m_native.setAngularFactor(FreeAxes(component.m_frozenRotation));

    const Node& node = *component.GetNode();
    // An exact comparison works because CarryNode stores what the node itself returns. Without
    // this early return, Bullet's own transform would be overwritten with the node's rounded one
    // after each step.
    if (body.m_position == node.WorldPosition() && body.m_orientation == node.WorldRotation()) return;
    body.m_position = node.WorldPosition();
    body.m_orientation = node.WorldRotation();
    body.m_native.setCenterOfMassTransform(ToBullet(body.m_position, body.m_orientation));
}

void World3D::Update(ColliderProxy& a_collider) {
    auto& collider = static_cast<ColliderProxy3D&>(a_collider);
    collider.m_isTrigger = collider.m_component->IsTrigger();
    BodyProxy3D* owner = collider.DynamicOwner();
    // Bullet filters whole bodies, so their solids cannot be on layers of their own.
    const int layer = owner ? owner->m_component->GetNode()->Layer() : collider.m_component->GetNode()->Layer();
    // A solid changes role when it gains or loses a dynamic owner. Triggers count as changed each
    // time, which keeps them out of the solver.
    const bool hasChangedRole = collider.m_isTrigger || collider.m_onOwner.has_value() != (owner != nullptr);
    // Bullet takes the layer filter when an object is added, so a new layer only counts after the
    // solid has been detached and placed again.
    if (std::exchange(collider.m_layer, layer) != layer || hasChangedRole) collider.Detach();
    collider.UpdateShape();
    if (owner) {
        PlaceOnOwner(collider, *owner);
    } else if (!collider.m_isTrigger) {
        PlaceAsScenery(collider);
    }
}

// The place is relative to the owner: a collider at x = 12 on an unrotated body at x = 10 sits at
// x = 2, and still does after both have moved by 5. A place within the tolerance is not stored, so
// slow creep adds up against the last stored place until it counts.
void World3D::PlaceOnOwner(ColliderProxy3D& a_collider, BodyProxy3D& a_owner) {
    const btTransform place =
        ToBullet(a_owner.m_position, a_owner.m_orientation).inverseTimes(a_collider.m_placed.getWorldTransform());
    if (a_collider.m_onOwner && AreAlike(*a_collider.m_onOwner, place)) return;
    a_collider.m_onOwner = place;
    a_owner.Leave();
}

void World3D::PlaceAsScenery(ColliderProxy3D& a_collider) {
    // A broadphase handle means that the solid is already in the world, where only its box needs
    // refreshing.
    if (a_collider.m_placed.getBroadphaseHandle()) {
        m_world.updateSingleAabb(&a_collider.m_placed);
        return;
    }
    // Bullet looks for no contact between two sleepers.
    a_collider.m_placed.setActivationState(ISLAND_SLEEPING);
    // The group is the layer's own bit, so layer 3 becomes 8, and the mask holds the layers it may
    // meet. Bullet pairs two objects only when each one's mask contains the other's group.
    m_world.addCollisionObject(&a_collider.m_placed, 1 << a_collider.m_layer,
                               static_cast<int>(Matrix().PartnersOf(a_collider.m_layer).m_bits));
}

void World3D::Detach(ColliderProxy& a_collider) {
    static_cast<ColliderProxy3D&>(a_collider).Detach();
}

void World3D::Simulate(float a_seconds) {
    bool isAnyDynamic = false;
    const auto forEachDynamic = [this](const auto& a_action) {
        for (const auto& entry : Bodies()) {
            if (auto& body = static_cast<BodyProxy3D&>(*entry); body.m_isDynamic) a_action(body);
        }
    };
    forEachDynamic([&](BodyProxy3D& a_body) {
        isAnyDynamic = true;
        a_body.Enter(Matrix());
        Accelerate(a_body, a_seconds);
    });
    if (!isAnyDynamic) return;
    // This needs a pass of its own: WorstOvershoot reads the velocities of other bodies, so all of
    // them must have been accelerated first.
    forEachDynamic([&](BodyProxy3D& a_body) { StopAtSolids(a_body, a_seconds); });
    // With zero substeps Bullet advances by the whole time in a single step, without splitting or
    // interpolating it.
    m_world.stepSimulation(a_seconds, 0);
    forEachDynamic([&](BodyProxy3D& a_body) { CarryNode(a_body); });
}

// Starts from the component's velocity rather than Bullet's, so a change made to the component
// since the last step takes effect. Dividing by the drag term slows without ever reversing for a
// drag of zero or more: drag 2 over 0.5 seconds divides by 2.
void World3D::Accelerate(BodyProxy3D& a_body, float a_seconds) {
    const auto& component = static_cast<Body3D&>(*a_body.m_component);
    Vec3 velocity = component.m_velocity;
    velocity.y += kGravity * component.GravityScale() * a_seconds;
    velocity /= 1.0f + component.Drag() * a_seconds;
    a_body.m_native.setLinearVelocity(ToBullet(velocity) * a_body.m_native.getLinearFactor());

    Vec3 spin = component.m_angularVelocity / (1.0f + component.AngularDrag() * a_seconds);
    const float limit = std::abs(component.m_maxAngularSpeed);
    // Scaling the whole vector keeps the axis: 720 degrees per second under a limit of 360 is
    // halved. The limit is never negative, so a speed of zero does not reach the division.
    if (const float speed = glm::length(spin); speed > limit) spin *= limit / speed;
    a_body.m_native.setAngularVelocity(ToBullet(glm::radians(spin)) * a_body.m_native.getAngularFactor());
}

/// Bullet's own continuous collision sweeps only a sphere inside the body, and lets the rest of it sink in.
void World3D::StopAtSolids(BodyProxy3D& a_body, float a_seconds) {
    if (!static_cast<Body3D&>(*a_body.m_component).m_isContinuous) return;
    // Each round removes the deepest overshoot and measures again, since the shortened path may
    // still enter another solid, such as a wall beside the floor.
    for (int obstacle = 0; obstacle < kMaxObstacles; ++obstacle) {
        const btVector3 overshoot = WorstOvershoot(a_body, a_seconds) * a_body.m_native.getLinearFactor();
        if (overshoot.fuzzyZero()) return;
        // An overshoot of 0.1 in a step of 0.02 seconds takes 5 off the speed. A step of zero
        // seconds has no travel and returns above, before this division.
        a_body.m_native.setLinearVelocity(a_body.m_native.getLinearVelocity() - overshoot / a_seconds);
    }
}

/// How far the coming step would take the body into the solid that it would enter the deepest.
btVector3 World3D::WorstOvershoot(const BodyProxy3D& a_body, float a_seconds) {
    const btVector3 travel = a_body.m_native.getLinearVelocity() * a_seconds;
    btVector3 worst(0.0, 0.0, 0.0);
    if (travel.fuzzyZero()) return worst;
    for (ColliderProxy* entry : a_body.m_colliders) {
        const auto& collider = static_cast<ColliderProxy3D&>(*entry);
        if (collider.m_isTrigger) continue;
        btDbvtVolume path = collider.m_bounds;
        // Stretches the box only towards the travel, so that it covers both the start and the end
        // of the step.
        path.SignedExpand(travel);
        ForEachNear(path, [&](const ColliderProxy3D& a_other) {
            if (a_other.m_isTrigger || !CanMeet(collider, a_other)) return;
            const std::optional<Gap3D> gap = collider.GapTo(a_other);
            if (!gap) return;
            // The normal points from the other solid towards this one. Falling 0.5 towards a floor
            // 0.2 below gives 0.5 - 0.2 = 0.3, and removing that leaves just the 0.2 to the floor.
            // A negative distance counts as zero, because overlaps that already exist are left to
            // the solver's recovery.
            btScalar depth = -travel.dot(gap->m_normal) - std::max(gap->m_distance, 0.0);
            if (const BodyProxy3D* other = a_other.DynamicOwner()) {
                // A body that comes closer along the normal adds to the depth, and one that
                // retreats lowers it.
                depth += other->m_native.getLinearVelocity().dot(gap->m_normal) * a_seconds;
                depth -= kBodyOverlap * std::min(collider.m_thickness, a_other.m_thickness);
            }
            // The worst starts at length zero, so moving away or alongside, which gives no
            // positive depth, never changes the velocity.
            if (depth > worst.length()) worst = -gap->m_normal * depth;
        });
    }
    return worst;
}

void World3D::CarryNode(BodyProxy3D& a_body) {
    auto& component = static_cast<Body3D&>(*a_body.m_component);
    component.m_velocity = FromBullet(a_body.m_native.getLinearVelocity());
    component.m_angularVelocity = glm::degrees(FromBullet(a_body.m_native.getAngularVelocity()));

    Node& node = *component.GetNode();
    const Vec3 position = FromBullet(a_body.m_native.getWorldTransform().getOrigin());
    a_body.m_travel = position - a_body.m_position;
    if (position != a_body.m_position) node.SetWorldPosition(position);
    // With all turning frozen, the node keeps its exact rotation instead of one rounded on its way
    // through Bullet.
    if (!a_body.m_native.getAngularFactor().isZero()) {
        const btQuaternion turned = a_body.m_native.getOrientation();
        node.SetWorldRotation(Quat(glm::dquat(turned.w(), turned.x(), turned.y(), turned.z())));
    }
    // Read back rather than copied from the values just set, because the node may round them and
    // Update would then see a move that nobody made.
    a_body.m_position = node.WorldPosition();
    a_body.m_orientation = node.WorldRotation();
    MarkStale(a_body);
}

// Tests the collider as if moved by the shift, while the others stay where they are. A pair can be
// found from either side, so one already reported is skipped before the costly shape test.
void World3D::FindOverlaps(ColliderProxy& a_collider, Vec3 a_shift) {
    auto& collider = static_cast<ColliderProxy3D&>(a_collider);
    const btVector3 shift = ToBullet(a_shift);
    const auto area = btDbvtVolume::FromMM(collider.m_bounds.Mins() + shift, collider.m_bounds.Maxs() + shift);
    ForEachNear(area, [&](ColliderProxy3D& a_other) {
        if (!CanOverlap(collider, a_other) || Touches().WasReported(collider, a_other)) return;
        if (collider.Overlaps(a_other, shift)) Touches().ReportOverlap(collider, a_other);
    });
}

void World3D::FindContacts(ColliderProxy& a_collider) {
    auto& collider = static_cast<ColliderProxy3D&>(a_collider);
    btDbvtVolume area = collider.m_bounds;
    // Without the margin, solids that are close but whose boxes do not meet would be missed. A gap
    // of 0.015 counts as a contact, one of 0.03 does not.
    area.Expand({kContactDistance, kContactDistance, kContactDistance});
    ForEachNear(area, [&](ColliderProxy3D& a_other) {
        // Two solids without a dynamic owner make no contact, however close they are.
        if (a_other.m_isTrigger || !(collider.DynamicOwner() || a_other.DynamicOwner())) return;
        if (!CanMeet(collider, a_other) || Touches().WasReported(collider, a_other)) return;
        const std::optional<Gap3D> gap = collider.GapTo(a_other);
        if (!gap || gap->m_distance > kContactDistance) return;
        Touches().ReportContact(collider, a_other, {FromBullet(gap->m_pointOnSecond), FromBullet(gap->m_normal)});
    });
}

}  // namespace engine
