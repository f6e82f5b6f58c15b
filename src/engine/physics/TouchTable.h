#pragma once

#include <deque>
#include <vector>

#include "engine/physics/Proxies.h"

namespace engine {

/// Remembers which colliders touch, and turns what each step finds into beginnings, stays and ends.
class TouchTable {
public:
    /// Tells both sides of a touch, and returns whether anyone wants to hear of it in every step.
    using Announce = bool (*)(Touch&);

    void BeginStep() { ++m_step; }

    void ReportOverlap(ColliderProxy& a_first, ColliderProxy& a_second);
    /// Adds a point, whose normal runs from the second collider to the first.
    void ReportContact(ColliderProxy& a_first, ColliderProxy& a_second, const ContactPoint& a_point);
    bool WasReported(ColliderProxy& a_first, ColliderProxy& a_second) const;

    /// Ends the touches of a collider that were not reported in this step.
    void EndUnreported(ColliderProxy& a_collider);
    /// Forgets the touches of a collider without telling anyone. Safe during Dispatch.
    void DropAll(ColliderProxy& a_collider);
    void Dispatch(Announce a_announce);

private:
    Touch& FindOrBegin(ColliderProxy& a_first, ColliderProxy& a_second, Touch::Kind a_kind);
    void Queue(Touch& a_touch);
    void Drop(Touch& a_touch);

    std::deque<Touch> m_pool;
    std::vector<Touch*> m_free;
    /// What the next dispatch announces. A touch at rest that nobody follows is not in it.
    std::vector<Touch*> m_queue;
    std::uint64_t m_step = 0;
};

}  // namespace engine
