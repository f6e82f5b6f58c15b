/*
 * Gathers changes to bodies and colliders and turns them into work for a step, so that colliders
 * at rest are not searched again. Changed proxies wait on stale lists; Refresh empties these,
 * settles which body owns each stale collider, and puts it on the moved list. Step refreshes,
 * simulates, refreshes again for what the simulation moved, then searches around the moved
 * colliders. Touches gather in the touch table until Dispatch. The flags m_isStale and m_hasMoved
 * mirror membership of the lists, so flag and list must change together.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/AssetStore.h"
#include "engine/core/Node.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {

/// Bounds the work spent on a speck at an absurd speed.
constexpr float kMaxSamplesOnTheWay = 64.0f;
/// Room for these is made at once, so that meeting a new collider does not allocate.
constexpr std::size_t kUsualTouches = 4;

}  // namespace

PhysicsWorld::PhysicsWorld(TouchTable::Announce a_announce) : m_matrix(Assets().Settings()), m_announce(a_announce) {}

void PhysicsWorld::Add(Body& a_body) {
    Node& node = *a_body.GetNode();
    // A node has one body here: a second one is ignored, and the check in Remove keeps its removal
    // from taking out the first.
    if (m_bodyByNode.contains(&node)) return;
    BodyProxy& body = *m_bodies.emplace_back(NewBody());
    body.m_component = &a_body;
    m_bodyByNode[&node] = &body;
    MarkStale(body);
    // Colliders below may now belong to this body instead of one higher up, which Refresh works
    // out through FindOwner.
    for (Collider* collider : node.GetAllBelow<Collider>()) NoteChange(*collider);
}

void PhysicsWorld::Remove(Body& a_body) {
    const auto found = m_bodyByNode.find(a_body.GetNode());
    if (found == m_bodyByNode.end() || found->second->m_component != &a_body) return;
    BodyProxy* body = found->second;
    // SetOwner takes the collider off this list, which ends the loop. Being stale, the collider
    // looks for the next body up in the coming Refresh.
    while (!body->m_colliders.empty()) {
        ColliderProxy& collider = *body->m_colliders.back();
        SetOwner(collider, nullptr);
        MarkStale(collider);
    }
    m_bodyByNode.erase(found);
    std::erase(m_staleBodies, body);
    std::erase_if(m_bodies, [body](const auto& a_entry) { return a_entry.get() == body; });
}

void PhysicsWorld::NoteChange(Body& a_body) {
    const auto found = m_bodyByNode.find(a_body.GetNode());
    if (found != m_bodyByNode.end()) MarkStale(*found->second);
}

void PhysicsWorld::Add(Collider& a_collider) {
    auto& collider = m_colliders[&a_collider];
    collider = NewCollider(a_collider);
    collider->m_component = &a_collider;
    collider->m_touches.reserve(kUsualTouches);
    MarkStale(*collider);
}

void PhysicsWorld::Remove(Collider& a_collider) {
    const auto found = m_colliders.find(&a_collider);
    if (found == m_colliders.end()) return;
    ColliderProxy& collider = *found->second;
    // Touches, owner and lists hold raw pointers to the proxy, so all of them let go before it is
    // destroyed.
    m_touches.DropAll(collider);
    SetOwner(collider, nullptr);
    if (collider.m_isStale) std::erase(m_staleColliders, &collider);
    if (collider.m_hasMoved) std::erase(m_moved, &collider);
    Forget(collider);
    m_colliders.erase(found);
}

void PhysicsWorld::NoteChange(Collider& a_collider) {
    const auto found = m_colliders.find(&a_collider);
    if (found != m_colliders.end()) MarkStale(*found->second);
}

void PhysicsWorld::Step(float a_seconds) {
    if (m_bodies.empty() && m_colliders.empty()) return;
    Refresh();
    if (!m_bodies.empty()) {
        Simulate(a_seconds);
        Refresh();
    }
    FindTouches();
}

void PhysicsWorld::Refresh() {
    PollChanges();
    // Bodies come first, because each one adds its colliders to the list that the next loop works
    // through.
    for (BodyProxy* body : m_staleBodies) {
        body->m_isStale = false;
        Update(*body);
        for (ColliderProxy* collider : body->m_colliders) MarkStale(*collider);
    }
    m_staleBodies.clear();
    for (ColliderProxy* collider : m_staleColliders) {
        collider->m_isStale = false;
        SetOwner(*collider, FindOwner(*collider->m_component->GetNode()));
        Update(*collider);
        // A collider refreshed both before and after Simulate is still listed once.
        if (!std::exchange(collider->m_hasMoved, true)) m_moved.push_back(collider);
    }
    m_staleColliders.clear();
}

void PhysicsWorld::Clear() {
    // Colliders are released while their bodies still exist, since Detach may need the owner.
    for (auto& [component, collider] : m_colliders) SetOwner(*collider, nullptr);
    m_colliders.clear();
    m_bodies.clear();
}

void PhysicsWorld::MarkStale(BodyProxy& a_body) {
    if (!std::exchange(a_body.m_isStale, true)) m_staleBodies.push_back(&a_body);
}

void PhysicsWorld::MarkStale(ColliderProxy& a_collider) {
    if (!std::exchange(a_collider.m_isStale, true)) m_staleColliders.push_back(&a_collider);
}

bool PhysicsWorld::CanMeet(const ColliderProxy& a_first, const ColliderProxy& a_second) const {
    // Two colliders without a body both hold null and may still meet, hence the test for null.
    if (&a_first == &a_second || (a_first.m_body && a_first.m_body == a_second.m_body)) return false;
    return m_matrix.CanMeet(a_first.m_layer, a_second.m_layer);
}

bool PhysicsWorld::CanOverlap(const ColliderProxy& a_first, const ColliderProxy& a_second) const {
    return (a_first.m_isTrigger || a_second.m_isTrigger) && CanMeet(a_first, a_second);
}

BodyProxy* PhysicsWorld::FindOwner(const Node& a_node) const {
    for (const Node* node = &a_node; node; node = node->Parent()) {
        if (const auto found = m_bodyByNode.find(node); found != m_bodyByNode.end()) return found->second;
    }
    return nullptr;
}

void PhysicsWorld::SetOwner(ColliderProxy& a_collider, BodyProxy* a_body) {
    if (a_collider.m_body == a_body) return;
    Detach(a_collider);
    if (a_collider.m_body) std::erase(a_collider.m_body->m_colliders, &a_collider);
    a_collider.m_body = a_body;
    if (a_body) a_body->m_colliders.push_back(&a_collider);
}

void PhysicsWorld::FindTouches() {
    m_touches.BeginStep();
    for (ColliderProxy* collider : m_moved) {
        FindOverlapsOnTheWay(*collider);
        if (!collider->m_isTrigger) FindContacts(*collider);
    }
    FindBounces();
    // Waits until every moved collider has been searched: colliders of one body share m_travel,
    // and clearing it earlier would rob the later ones of their path.
    for (ColliderProxy* collider : m_moved) {
        m_touches.EndUnreported(*collider);
        collider->m_hasMoved = false;
        if (collider->m_body) collider->m_body->m_travel = {};
    }
    m_searchCount += m_moved.size();
    m_moved.clear();
}

void PhysicsWorld::FindOverlapsOnTheWay(ColliderProxy& a_collider) {
    FindOverlaps(a_collider, {});
    if (!a_collider.m_body || a_collider.m_thickness <= 0.0f) return;
    // Copies of the shape laid end to end along its path leave no gap for a thin trigger to hide in.
    const Vec3 travel = a_collider.m_body->m_travel;
    // A travel of 2.5 with a thickness of 1 gives 3 samples, so the loop looks one third and two
    // thirds of the way back. A travel no longer than the thickness adds no search.
    const float samples = std::min(std::ceil(glm::length(travel) / a_collider.m_thickness), kMaxSamplesOnTheWay);
    for (float sample = 1.0f; sample < samples; ++sample) FindOverlaps(a_collider, -travel * (sample / samples));
}

}  // namespace engine
