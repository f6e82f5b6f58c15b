#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/TouchTable.h"

namespace engine {

class Node;

/// What the 2D and the 3D world share: it follows changes to bodies and colliders, and runs a step so that only what
/// has changed or moved is looked at. Shapes and solving are left to the derived world's library.
class PhysicsWorld {
public:
    virtual ~PhysicsWorld() = default;

    void Add(Body& a_body);
    void Remove(Body& a_body);
    void NoteChange(Body& a_body);
    void Add(Collider& a_collider);
    void Remove(Collider& a_collider);
    void NoteChange(Collider& a_collider);

    /// Moves the bodies and finds what touches, without calling any listener.
    void Step(float a_seconds);
    /// Tells the listeners what the last step found.
    void Dispatch() { m_touches.Dispatch(m_announce); }

    std::size_t SearchCount() const { return m_searchCount; }

protected:
    explicit PhysicsWorld(TouchTable::Announce a_announce);

    /// Brings the library up to date with the components and their nodes.
    void Refresh();
    /// Destroys the proxies, which the derived world has to do while its library's objects still exist.
    void Clear();
    void MarkStale(BodyProxy& a_body);
    void MarkStale(ColliderProxy& a_collider);
    bool CanMeet(const ColliderProxy& a_first, const ColliderProxy& a_second) const;
    bool CanOverlap(const ColliderProxy& a_first, const ColliderProxy& a_second) const;
    const CollisionMatrix& Matrix() const { return m_matrix; }
    const std::vector<std::unique_ptr<BodyProxy>>& Bodies() const { return m_bodies; }
    TouchTable& Touches() { return m_touches; }

private:
    virtual std::unique_ptr<BodyProxy> NewBody() = 0;
    virtual std::unique_ptr<ColliderProxy> NewCollider(Collider& a_collider) = 0;
    virtual void Update(BodyProxy& a_body) = 0;
    virtual void Update(ColliderProxy& a_collider) = 0;
    /// Takes a collider out of the solver, before it leaves its body.
    virtual void Detach(ColliderProxy& a_collider) = 0;
    /// Called before a collider's proxy is destroyed.
    virtual void Forget(ColliderProxy&) {}
    /// Marks as stale the colliders whose changes come with no notice.
    virtual void PollChanges() {}
    /// Advances the bodies, moves their nodes, and marks those that were in motion as stale.
    virtual void Simulate(float a_seconds) = 0;
    /// Reports what the collider would overlap if it were shifted.
    virtual void FindOverlaps(ColliderProxy& a_collider, Vec3 a_shift) = 0;
    /// Reports the solids that a solid touches where it is now.
    virtual void FindContacts(ColliderProxy& a_collider) = 0;
    /// Reports the contacts that came and went within the step.
    virtual void FindBounces() {}

    BodyProxy* FindOwner(const Node& a_node) const;
    void SetOwner(ColliderProxy& a_collider, BodyProxy* a_body);
    void FindTouches();
    void FindOverlapsOnTheWay(ColliderProxy& a_collider);

    CollisionMatrix m_matrix;
    TouchTable m_touches;
    TouchTable::Announce m_announce;
    /// In order of arrival, so that a run does not depend on addresses.
    std::vector<std::unique_ptr<BodyProxy>> m_bodies;
    std::unordered_map<const Node*, BodyProxy*> m_bodyByNode;
    std::unordered_map<const Collider*, std::unique_ptr<ColliderProxy>> m_colliders;
    std::vector<BodyProxy*> m_staleBodies;
    std::vector<ColliderProxy*> m_staleColliders;
    std::vector<ColliderProxy*> m_moved;
    std::size_t m_searchCount = 0;
};

}  // namespace engine
