#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Proxies2D.h"

namespace engine {

/// The 2D world, on Box2D. Only solids are known to its solver; triggers live in a tree of their own, where they cost
/// nothing until something comes near.
class World2D final : public PhysicsWorld, private b2ContactFilter, private b2ContactListener {
public:
    World2D();
    ~World2D() override;

    std::optional<Hit2D> CastLine(Vec2 a_from, Vec2 a_to, LayerMask a_layers);

private:
    /// A contact that pushed during the step, and may be over by its end.
    struct Push {
        ColliderProxy* m_first;
        ColliderProxy* m_second;
        ContactPoint m_point;
    };

    std::unique_ptr<BodyProxy> NewBody() override;
    std::unique_ptr<ColliderProxy> NewCollider(Collider& a_collider) override;
    void Update(BodyProxy& a_body) override;
    void Update(ColliderProxy& a_collider) override;
    void Detach(ColliderProxy& a_collider) override;
    void Forget(ColliderProxy& a_collider) override;
    void PollChanges() override;
    void Simulate(float a_seconds) override;
    void FindOverlaps(ColliderProxy& a_collider, Vec3 a_shift) override;
    void FindContacts(ColliderProxy& a_collider) override;
    void FindBounces() override;

    bool ShouldCollide(b2Fixture* a_first, b2Fixture* a_second) override;
    void PreSolve(b2Contact* a_contact, const b2Manifold* a_former) override;
    void PostSolve(b2Contact* a_contact, const b2ContactImpulse* a_impulse) override;

    void UpdateMotion(BodyProxy2D& a_body);
    bool UpdatePieces(ColliderProxy2D& a_collider, const Pose2D& a_frame);
    void MoveScenery(ColliderProxy2D& a_collider, const b2AABB& a_formerBounds);
    void CarryNode(BodyProxy2D& a_body);
    template <class Visitor>
    void ForEachNear(const b2AABB& a_area, const Visitor& a_visit) const;

    b2World m_world;
    b2DynamicTree m_tree;
    std::vector<ColliderProxy2D*> m_tileMaps;
    std::vector<Push> m_pushes;
    std::vector<Piece2D> m_newPieces;
};

}  // namespace engine
