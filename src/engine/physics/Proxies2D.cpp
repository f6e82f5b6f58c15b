/*
 * Keeps Box2D's bodies, fixtures and tree entries in line with the proxies that own them. A
 * collider has two sides: its fixtures, on the owner's body or on a static one of its own, serve
 * the solver, while its tree entry and its pieces or tiles serve overlap tests and casts. MoveTo
 * updates the second side without touching the first. Whenever fixtures on an owner's body change,
 * RestoreMass has to follow.
 */
#include "engine/physics/Proxies2D.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Node.h"
#include "engine/physics/Body.h"

namespace engine {
namespace {

constexpr float kLightestMass = 1e-4f;
/// In metres: a body without solids turns like a disc of this radius.
constexpr float kSmallestRadius = 0.1f * kMetresPerUnit;
/// In metres a second. Slower impacts do not bounce, so that a ball comes to rest.
constexpr float kSlowestBounce = 1.0f * kMetresPerUnit;

b2Body& CreateBody(b2World& a_world, b2BodyType a_type, const b2Transform& a_frame) {
    b2BodyDef definition;
    definition.type = a_type;
    definition.position = a_frame.p;
    definition.angle = a_frame.q.GetAngle();
    // Without this, a fast body would stop at the scenery but pass through other bodies.
    definition.bullet = a_type != b2_staticBody;
    return *a_world.CreateBody(&definition);
}

}  // namespace

// The angle is that of the node's x axis seen in the xy plane: a quarter turn about z takes it to
// (0, 1), which gives pi / 2.
Pose2D Pose2D::Of(const Node& a_node) {
    const Vec3 right = a_node.WorldRotation() * Vec3(1.0f, 0.0f, 0.0f);
    return {a_node.WorldPosition(), std::atan2(right.y, right.x)};
}

BodyProxy2D::BodyProxy2D(b2World& a_world)
    : m_native(CreateBody(a_world, b2_dynamicBody, {b2Vec2_zero, b2Rot(0.0f)})) {}

BodyProxy2D::~BodyProxy2D() {
    m_native.GetWorld()->DestroyBody(&m_native);
}

void BodyProxy2D::RestoreMass() {
    float radius = kSmallestRadius;
    for (const ColliderProxy* collider : m_colliders) {
        if (!collider->m_isTrigger) radius = std::max(radius, collider->m_thickness * kMetresPerUnit / 2.0f);
    }
    const float mass = std::max(m_component->Mass(), kLightestMass);
    // A disc's inertia is half its mass times the radius squared: a mass of 2 with a radius of 0.5
    // gives 0.25. The centre of mass stays on the body's origin, wherever the solids lie.
    const b2MassData disc{mass, b2Vec2_zero, mass * radius * radius / 2.0f};
    m_native.SetMassData(&disc);
}

ColliderProxy2D::~ColliderProxy2D() {
    DestroyFixtures();
    if (m_treeId != b2_nullNode) m_tree.DestroyProxy(m_treeId);
}

ColliderProxy2D& ColliderProxy2D::Of(b2Fixture& a_fixture) {
    // The fixture keeps its owner as an integer, so the cast back cannot be avoided.
    return *reinterpret_cast<ColliderProxy2D*>(a_fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

// Expects no fixtures to exist, because m_holder is overwritten. Tiles get a static body even when
// the collider has an owner.
void ColliderProxy2D::CreateFixtures() {
    const bool isOnBody = m_body && !m_tiles;
    m_holder = isOnBody ? &Owner()->m_native : &CreateBody(m_world, b2_staticBody, m_frame);
    const auto add = [this](const b2Shape& a_shape) {
        b2FixtureDef definition;
        definition.shape = &a_shape;
        definition.friction = m_friction;
        definition.restitution = m_bounce;
        definition.restitutionThreshold = kSlowestBounce;
        // ColliderProxy2D::Of reads this back, so the proxy has to keep its address while the
        // fixture exists.
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
        m_fixtures.push_back(m_holder->CreateFixture(&definition));
    };
    for (const Piece2D& piece : m_pieces) add(AsShape(ForSolver(piece, isOnBody)));
    if (isOnBody) Owner()->RestoreMass();
    if (!m_tiles) return;
    for (const std::vector<b2Vec2>& outline : m_tiles->Outlines()) {
        // A loop joins its last point to its first by itself, and lets bodies slide over the
        // joints between its edges without catching.
        b2ChainShape loop;
        loop.CreateLoop(outline.data(), static_cast<int32>(outline.size()));
        add(loop);
    }
}

void ColliderProxy2D::DestroyFixtures() {
    if (!m_holder) return;
    // A static holder is taken to be the collider's own, and its fixtures go with it. An owner's
    // body stays, so it loses these fixtures one by one and has its mass set again.
    if (m_holder->GetType() == b2_staticBody) {
        m_world.DestroyBody(m_holder);
    } else {
        for (b2Fixture* fixture : m_fixtures) m_holder->DestroyFixture(fixture);
        Owner()->RestoreMass();
    }
    m_fixtures.clear();
    m_holder = nullptr;
}

void ColliderProxy2D::MoveTo(const b2Transform& a_frame) {
    m_frame = a_frame;
    m_bounds = m_tiles ? m_tiles->Bounds() : BoundsOf(m_pieces, m_frame);
    const Vec2 size = ToUnits(m_bounds.upperBound - m_bounds.lowerBound);
    m_thickness = std::min(size.x, size.y);
    if (m_treeId == b2_nullNode) {
        m_treeId = m_tree.CreateProxy(m_bounds, this);
    } else {
        // Zero displacement keeps Box2D from stretching the entry ahead of the motion.
        m_tree.MoveProxy(m_treeId, m_bounds, b2Vec2_zero);
    }
}

bool ColliderProxy2D::Overlaps(const ColliderProxy2D& a_other, b2Vec2 a_shift) const {
    // Tiles leave the test to the other collider. Shifting one by (1, 0) is the same as shifting
    // the other by (-1, 0), hence the sign. Two sets of tiles count as not overlapping, which also
    // ends the recursion.
    if (m_tiles) return !a_other.m_tiles && a_other.Overlaps(*this, -a_shift);
    const b2Transform shifted(m_frame.p + a_shift, m_frame.q);
    return std::ranges::any_of(m_pieces, [&](const Piece2D& a_piece) {
        if (a_other.m_tiles) return a_other.m_tiles->Overlaps(AsShape(a_piece), shifted);
        return std::ranges::any_of(a_other.m_pieces, [&](const Piece2D& a_otherPiece) {
            return b2TestOverlap(&AsShape(a_piece), 0, &AsShape(a_otherPiece), 0, shifted, a_other.m_frame);
        });
    });
}

std::optional<float> ColliderProxy2D::Cast(const b2RayCastInput& a_line) const {
    if (m_tiles) return m_tiles->Cast(a_line);
    std::optional<float> nearest;
    for (const Piece2D& piece : m_pieces) {
        // Hits at 0.7 and 0.3 leave 0.3; with no hit the result stays empty.
        if (const auto hit = CastAgainst(AsShape(piece), m_frame, a_line))
            nearest = std::min(*hit, nearest.value_or(1.0f));
    }
    return nearest;
}

}  // namespace engine
