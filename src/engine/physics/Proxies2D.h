#pragma once

#include <optional>

#include "engine/physics/Proxies.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/TileGrid.h"

// The 2D world's records, which own Box2D's side of a body and of a collider.

namespace engine {

class Node;

/// A node's place in the xy plane, in units and radians.
struct Pose2D {
    static Pose2D Of(const Node& a_node);
    bool operator==(const Pose2D&) const = default;

    Vec2 m_position{};
    float m_angle = 0.0f;
};

struct BodyProxy2D : BodyProxy {
    explicit BodyProxy2D(b2World& a_world);
    ~BodyProxy2D() override;

    /// Box2D works the mass out anew whenever a fixture or the body's type changes.
    void RestoreMass();

    b2Body& m_native;
    /// Where the node was last seen; anywhere else, it has been moved by hand.
    std::optional<Pose2D> m_pose;
    bool m_wasAwake = true;
};

struct ColliderProxy2D : ColliderProxy {
    ColliderProxy2D(b2World& a_world, b2DynamicTree& a_tree) : m_world(a_world), m_tree(a_tree) {}
    ~ColliderProxy2D() override;

    static ColliderProxy2D& Of(b2Fixture& a_fixture);
    BodyProxy2D* Owner() const { return static_cast<BodyProxy2D*>(m_body); }

    void CreateFixtures();
    void DestroyFixtures();
    /// Records the new frame in the tree that overlaps and casts search.
    void MoveTo(const b2Transform& a_frame);

    bool Overlaps(const ColliderProxy2D& a_other, b2Vec2 a_shift) const;
    std::optional<float> Cast(const b2RayCastInput& a_line) const;

    b2World& m_world;
    b2DynamicTree& m_tree;
    int m_treeId = b2_nullNode;
    /// The shape is either pieces, relative to the frame, or tiles.
    std::vector<Piece2D> m_pieces;
    std::optional<TileGrid> m_tiles;
    b2Transform m_frame{b2Vec2_zero, b2Rot(0.0f)};
    b2AABB m_bounds{b2Vec2_zero, b2Vec2_zero};
    float m_friction = 0.0f;
    float m_bounce = 0.0f;
    /// What holds the fixtures: the owner, or a static body of the collider's own. A trigger has none.
    b2Body* m_holder = nullptr;
    std::vector<b2Fixture*> m_fixtures;
};

}  // namespace engine
