/*
 * Declares the Bullet-backed world that PhysicsWorld drives through its private overrides, with
 * CastLine as the one query added for callers. The solver and the search tree are separate
 * structures over the same collider proxies, so a change to a solid has to reach both.
 */
#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Proxies3D.h"

namespace engine {

/// The 3D world, on Bullet. Only solids are known to its solver; overlaps, contacts and casts are answered from a
/// tree of all colliders.
class World3D final : public PhysicsWorld {
public:
    World3D();
    ~World3D() override;

    std::optional<Hit3D> CastLine(Vec3 a_from, Vec3 a_to, LayerMask a_layers);

private:
    std::unique_ptr<BodyProxy> NewBody() override;
    std::unique_ptr<ColliderProxy> NewCollider(Collider& a_collider) override;
    void Update(BodyProxy& a_body) override;
    void Update(ColliderProxy& a_collider) override;
    void Detach(ColliderProxy& a_collider) override;
    void Simulate(float a_seconds) override;
    void FindOverlaps(ColliderProxy& a_collider, Vec3 a_shift) override;
    void FindContacts(ColliderProxy& a_collider) override;

    void PlaceOnOwner(ColliderProxy3D& a_collider, BodyProxy3D& a_owner);
    void PlaceAsScenery(ColliderProxy3D& a_collider);
    void Accelerate(BodyProxy3D& a_body, float a_seconds);
    void StopAtSolids(BodyProxy3D& a_body, float a_seconds);
    btVector3 WorstOvershoot(const BodyProxy3D& a_body, float a_seconds);
    void CarryNode(BodyProxy3D& a_body);
    template <class Visitor>
    void ForEachNear(const btDbvtVolume& a_area, const Visitor& a_visit);

    // The order of these members matters: the dispatcher takes the configuration, and the world
    // takes all four parts before it. Members are destroyed in reverse, so the world goes before
    // the parts it points to.
    btDefaultCollisionConfiguration m_configuration;
    btCollisionDispatcher m_dispatcher{&m_configuration};
    btDbvtBroadphase m_broadphase;
    btSequentialImpulseConstraintSolver m_solver;
    btDiscreteDynamicsWorld m_world{&m_dispatcher, &m_broadphase, &m_solver, &m_configuration};
    btDbvt m_tree;
    // Kept between searches so that its memory is reused.
    btNodeStack m_searchStack;
};

}  // namespace engine
