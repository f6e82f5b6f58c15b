/*
 * Nodes and Box2D's world are kept in step in both directions. Update passes the state of
 * components and nodes to their proxies, and Simulate runs Box2D and carries the bodies' movement
 * back to the nodes. Touches are then gathered by FindOverlaps through m_tree and by FindContacts
 * from Box2D's contact lists. PostSolve notes pushes in m_pushes while Box2D is stepping, and
 * FindBounces has to run after FindContacts, as it adds only the pairs not yet reported.
 */
#include "engine/physics/World2D.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "engine/graphics/TileMap.h"
#include "engine/physics/Announce.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/TileMapCollider.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr Vec3 kAxisZ{0.0f, 0.0f, 1.0f};

/// Box2D's normal points from its first fixture to its second.
ContactPoint PointOf(const b2WorldManifold& a_manifold, int a_index, bool a_isForFirst) {
    const Vec3 normal(a_manifold.normal.x, a_manifold.normal.y, 0.0f);
    // A touch's normal runs towards the collider named first, so Box2D's is turned round when that
    // one owns the first fixture.
    return {Vec3(ToUnits(a_manifold.points[a_index]), 0.0f), a_isForFirst ? -normal : normal};
}

template <class Value>
bool Assign(Value& a_field, Value a_value) {
    return std::exchange(a_field, a_value) != a_value;
}

}  // namespace

World2D::World2D() : PhysicsWorld(&Announce<Collider2D>), m_world(ToMetres({0.0f, kGravity})) {
    m_world.SetContactFilter(this);
    m_world.SetContactListener(this);
}

World2D::~World2D() {
    // The proxies were made with m_world and m_tree, so they are cleared here, while both still
    // exist.
    Clear();
}

template <class Visitor>
void World2D::ForEachNear(const b2AABB& a_area, const Visitor& a_visit) const {
    struct Query {
        bool QueryCallback(int32 a_id) const {
            auto& collider = *static_cast<ColliderProxy2D*>(m_tree.GetUserData(a_id));
            // The tree keeps its boxes larger than the real ones, so the true bounds are tested as
            // well.
            if (b2TestOverlap(m_area, collider.m_bounds)) m_visit(collider);
            return true;
        }

        const b2DynamicTree& m_tree;
        const b2AABB& m_area;
        const Visitor& m_visit;
    } query{m_tree, a_area, a_visit};
    m_tree.Query(&query, a_area);
}

std::optional<Hit2D> World2D::CastLine(Vec2 a_from, Vec2 a_to, LayerMask a_layers) {
    Refresh();
    b2RayCastInput line{ToMetres(a_from), ToMetres(a_to), 1.0f};
    std::optional<Hit2D> nearest;
    ForEachNear({b2Min(line.p1, line.p2), b2Max(line.p1, line.p2)}, [&](const ColliderProxy2D& a_collider) {
        if (a_collider.m_isTrigger || !a_layers.Contains(a_collider.m_layer)) return;
        const std::optional<float> fraction = a_collider.Cast(line);
        if (!fraction) return;
        // Shortens the line, so that a later collider counts only if it is hit no farther away.
        // The fraction still refers to the whole line: 0.4 on the way from x = 0 to x = 100 is x =
        // 40.
        line.maxFraction = *fraction;
        nearest = Hit2D{static_cast<Collider2D*>(a_collider.m_component), glm::mix(a_from, a_to, *fraction)};
    });
    return nearest;
}

std::unique_ptr<BodyProxy> World2D::NewBody() {
    return std::make_unique<BodyProxy2D>(m_world);
}

std::unique_ptr<ColliderProxy> World2D::NewCollider(Collider& a_collider) {
    auto collider = std::make_unique<ColliderProxy2D>(m_world, m_tree);
    if (dynamic_cast<TileMapCollider*>(&a_collider)) {
        collider->m_tiles.emplace(a_collider.GetNode()->Get<TileMap>());
        // The list only borrows the pointer, so Forget has to take it out before the proxy goes.
        m_tileMaps.push_back(collider.get());
    }
    return collider;
}

void World2D::Update(BodyProxy& a_body) {
    auto& body = static_cast<BodyProxy2D&>(a_body);
    const auto& component = static_cast<Body2D&>(*body.m_component);
    body.m_native.SetType(component.IsKinematic() ? b2_kinematicBody : b2_dynamicBody);
    body.m_native.SetFixedRotation(component.IsRotationFrozen());
    body.m_native.SetLinearDamping(component.Drag());
    body.m_native.SetAngularDamping(component.AngularDrag());
    // SetType and SetFixedRotation can make Box2D work out the mass from the fixtures again, so
    // this comes after both.
    body.RestoreMass();
    if (body.m_native.GetGravityScale() != component.GravityScale()) {
        body.m_native.SetGravityScale(component.GravityScale());
        body.m_native.SetAwake(true);
    }
    // CarryNode stores the pose that it reads back from the node, so after a step the two differ
    // only if something else has moved the node.
    if (const Pose2D pose = Pose2D::Of(*component.GetNode()); pose != body.m_pose) {
        body.m_pose = pose;
        body.m_native.SetTransform(ToMetres(pose.m_position), pose.m_angle);
        body.m_native.SetAwake(true);
    }
    UpdateMotion(body);
}

void World2D::UpdateMotion(BodyProxy2D& a_body) {
    auto& component = static_cast<Body2D&>(*a_body.m_component);
    b2Body& native = a_body.m_native;
    // Setting a velocity restarts the wait before sleep, so only a new one is passed on.
    if (component.m_velocity != ToUnits(native.GetLinearVelocity())) {
        native.SetLinearVelocity(ToMetres(component.m_velocity));
    }
    if (component.m_isRotationFrozen) component.m_angularVelocity = 0.0f;
    // The component holds degrees and Box2D radians. CarryNode converts in the same way, so a
    // value that nobody touched compares equal.
    if (component.m_angularVelocity != glm::degrees(native.GetAngularVelocity())) {
        native.SetAngularVelocity(glm::radians(component.m_angularVelocity));
    }
    // Sleep comes last, because Box2D wakes a body that is given a velocity other than zero.
    if (std::exchange(component.m_isSleepRequested, false)) native.SetAwake(false);
}

void World2D::Update(ColliderProxy& a_collider) {
    auto& collider = static_cast<ColliderProxy2D&>(a_collider);
    const auto& component = static_cast<Collider2D&>(*collider.m_component);
    const b2AABB formerBounds = collider.m_bounds;
    bool needsFixtures = false;
    if (collider.m_tiles) {
        needsFixtures = collider.m_tiles->Update();
        collider.MoveTo(collider.m_tiles->Frame());
    } else {
        // With a body, the pieces are relative to the body's pose, so it can move without its
        // fixtures being made anew.
        const Pose2D frame = collider.m_body ? *collider.Owner()->m_pose : Pose2D::Of(*component.GetNode());
        needsFixtures = UpdatePieces(collider, frame);
        collider.MoveTo({ToMetres(frame.m_position), b2Rot(frame.m_angle)});
    }
    // The |= runs every Assign, whereas || would skip the remaining fields after the first change.
    needsFixtures |= Assign(collider.m_isTrigger, component.IsTrigger());
    needsFixtures |= Assign(collider.m_layer, component.GetNode()->Layer());
    needsFixtures |= Assign(collider.m_friction, component.Friction());
    needsFixtures |= Assign(collider.m_bounce, component.Bounce());

    if (collider.m_holder && collider.m_holder->GetType() == b2_staticBody) MoveScenery(collider, formerBounds);
    if (needsFixtures) collider.DestroyFixtures();
    // A trigger gets no fixtures, so Box2D's solver never meets it.
    if (!collider.m_isTrigger && !collider.m_holder) collider.CreateFixtures();
}

bool World2D::UpdatePieces(ColliderProxy2D& a_collider, const Pose2D& a_frame) {
    const auto& component = static_cast<Collider2D&>(*a_collider.m_component);
    Mat4 toFrame = component.GetNode()->WorldMatrix();
    toFrame[3] -= Vec4(a_frame.m_position, 0.0f, 0.0f);
    // The matrix leads from the node to the world, then moves and turns back into the frame. With
    // the node at (10, 4) and the frame at (10, 0), turned by 90 degrees, the offset (0, 4)
    // becomes (4, 0).
    BuildPieces(component, glm::rotate(Mat4(1.0f), -a_frame.m_angle, kAxisZ) * toFrame, m_newPieces);
    // The old pieces are kept when alike, so a slow drift adds up against them and is noticed in
    // the end.
    if (AreAlike(a_collider.m_pieces, m_newPieces)) return false;
    a_collider.m_pieces = m_newPieces;
    return true;
}

void World2D::MoveScenery(ColliderProxy2D& a_collider, const b2AABB& a_formerBounds) {
    b2Body& holder = *a_collider.m_holder;
    const float angle = a_collider.m_frame.q.GetAngle();
    // Scenery that stands still must not wake anyone, or nothing near it could stay asleep.
    if (holder.GetPosition() == a_collider.m_frame.p && holder.GetAngle() == angle) return;
    holder.SetTransform(a_collider.m_frame.p, angle);
    // Box2D lets a body sleep on while the scenery runs into it or leaves it in the air.
    const b2Vec2 margin(b2_polygonRadius, b2_polygonRadius);
    // The former bounds find what rested on the scenery, the new ones what it has run into.
    for (const b2AABB& bounds : {a_formerBounds, a_collider.m_bounds}) {
        ForEachNear({bounds.lowerBound - margin, bounds.upperBound + margin}, [&](ColliderProxy2D& a_other) {
            if (a_other.m_holder && CanMeet(a_collider, a_other)) a_other.m_holder->SetAwake(true);
        });
    }
}

void World2D::Detach(ColliderProxy& a_collider) {
    static_cast<ColliderProxy2D&>(a_collider).DestroyFixtures();
}

void World2D::Forget(ColliderProxy& a_collider) {
    std::erase(m_tileMaps, &a_collider);
}

void World2D::PollChanges() {
    for (ColliderProxy2D* collider : m_tileMaps) {
        if (collider->m_tiles->HaveTilesChanged()) MarkStale(*collider);
    }
}

void World2D::Simulate(float a_seconds) {
    m_world.Step(a_seconds, kVelocityIterations, kPositionIterations);
    for (const auto& entry : Bodies()) {
        auto& body = static_cast<BodyProxy2D&>(*entry);
        // A body that fell asleep in this step is carried once more, so that its component gets
        // the last movement and the zero velocity.
        const bool wasAwake = std::exchange(body.m_wasAwake, body.m_native.IsAwake());
        if (wasAwake || body.m_wasAwake) CarryNode(body);
    }
}

void World2D::CarryNode(BodyProxy2D& a_body) {
    auto& component = static_cast<Body2D&>(*a_body.m_component);
    component.m_velocity = ToUnits(a_body.m_native.GetLinearVelocity());
    component.m_angularVelocity = glm::degrees(a_body.m_native.GetAngularVelocity());

    Node& node = *component.GetNode();
    const Vec2 position = ToUnits(a_body.m_native.GetPosition());
    // m_pose still holds the place from before the step, so the travel is taken before it is
    // renewed below.
    a_body.m_travel = Vec3(position - a_body.m_pose->m_position, 0.0f);
    if (position != a_body.m_pose->m_position) node.SetWorldPosition(Vec3(position, node.WorldPosition().z));
    const float turn = a_body.m_native.GetAngle() - a_body.m_pose->m_angle;
    if (!component.m_isRotationFrozen && turn != 0.0f) {
        // Only the difference is applied, which keeps any tilt that the node has out of the plane.
        node.SetWorldRotation(glm::normalize(glm::angleAxis(turn, kAxisZ) * node.WorldRotation()));
    }
    // Read back from the node, so that rounding on the way does not look like a move to Update,
    // which would wake the body.
    a_body.m_pose = Pose2D::Of(node);
    MarkStale(a_body);
}

void World2D::FindOverlaps(ColliderProxy& a_collider, Vec3 a_shift) {
    auto& collider = static_cast<ColliderProxy2D&>(a_collider);
    const b2Vec2 shift = ToMetres(a_shift);
    const b2AABB area{collider.m_bounds.lowerBound + shift, collider.m_bounds.upperBound + shift};
    ForEachNear(area, [&](ColliderProxy2D& a_other) {
        if (CanOverlap(collider, a_other) && collider.Overlaps(a_other, shift))
            Touches().ReportOverlap(collider, a_other);
    });
}

void World2D::FindContacts(ColliderProxy& a_collider) {
    auto& collider = static_cast<ColliderProxy2D&>(a_collider);
    for (b2ContactEdge* edge = collider.m_holder->GetContactList(); edge; edge = edge->next) {
        b2Fixture& first = *edge->contact->GetFixtureA();
        b2Fixture& second = *edge->contact->GetFixtureB();
        const bool isFirst = &ColliderProxy2D::Of(first) == &collider;
        // A holder can carry the fixtures of several colliders, so contacts of the others turn up
        // in this list too.
        if (!isFirst && &ColliderProxy2D::Of(second) != &collider) continue;

        // Box2D's own points date from before the move, and would tell a jumper that it is still on the ground.
        const b2Transform& firstFrame = first.GetBody()->GetTransform();
        const b2Transform& secondFrame = second.GetBody()->GetTransform();
        b2Manifold local;
        edge->contact->Evaluate(&local, firstFrame, secondFrame);
        // Box2D lists a contact as soon as the bounding boxes meet, so it may have no points.
        if (local.pointCount == 0 || IsGraze(*edge->contact, local)) continue;
        b2WorldManifold manifold;
        manifold.Initialize(&local, firstFrame, first.GetShape()->m_radius, secondFrame, second.GetShape()->m_radius);
        for (int index = 0; index < local.pointCount; ++index) {
            Touches().ReportContact(collider, ColliderProxy2D::Of(isFirst ? second : first),
                                    PointOf(manifold, index, isFirst));
        }
    }
}

void World2D::FindBounces() {
    for (const Push& push : m_pushes) {
        // A report makes WasReported true, so of several pushes between the same pair only the
        // first is added.
        if (!Touches().WasReported(*push.m_first, *push.m_second))
            Touches().ReportContact(*push.m_first, *push.m_second, push.m_point);
    }
    m_pushes.clear();
}

// Box2D asks this when it makes a contact and not in every step, so a changed layer takes effect
// through the new fixtures that Update makes.
bool World2D::ShouldCollide(b2Fixture* a_first, b2Fixture* a_second) {
    return CanMeet(ColliderProxy2D::Of(*a_first), ColliderProxy2D::Of(*a_second));
}

// Box2D enables the contact again at its next update, so a graze has to be turned down each time.
void World2D::PreSolve(b2Contact* a_contact, const b2Manifold*) {
    if (IsGraze(*a_contact, *a_contact->GetManifold())) a_contact->SetEnabled(false);
}

void World2D::PostSolve(b2Contact* a_contact, const b2ContactImpulse* a_impulse) {
    for (int index = 0; index < a_impulse->count; ++index) {
        // One point with an impulse is enough to show that the two colliders met, so the loop
        // stops at the first.
        if (a_impulse->normalImpulses[index] <= 0.0f) continue;
        b2WorldManifold manifold;
        a_contact->GetWorldManifold(&manifold);
        m_pushes.push_back({&ColliderProxy2D::Of(*a_contact->GetFixtureA()),
                            &ColliderProxy2D::Of(*a_contact->GetFixtureB()), PointOf(manifold, index, true)});
        return;
    }
}

}  // namespace engine
