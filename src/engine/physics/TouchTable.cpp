/*
 * A pair of touching colliders shares one Touch, which is listed with both of them and reused once
 * dropped. BeginStep opens a step, the reports mark what is seen in it, EndUnreported then ends
 * what was not seen again, and Dispatch announces the queue. A touch goes from Begin through Stay
 * to End, and Dropped means that it is in no collider's list any more.
 */
#include "engine/physics/TouchTable.h"

#include <algorithm>

namespace engine {
namespace {

Touch* Find(const ColliderProxy& a_first, const ColliderProxy& a_second) {
    // The ground touches a great many things, and each of them touches few.
    if (a_first.m_touches.size() > a_second.m_touches.size()) return Find(a_second, a_first);
    // Every touch in this list has a_first on one side, so finding a_second on either side is
    // enough.
    const auto found = std::ranges::find_if(a_first.m_touches, [&](const Touch* a_touch) {
        return a_touch->m_first == &a_second || a_touch->m_second == &a_second;
    });
    return found != a_first.m_touches.end() ? *found : nullptr;
}

Touch::Kind KindNow(const Touch& a_touch) {
    return a_touch.m_first->m_isTrigger || a_touch.m_second->m_isTrigger ? Touch::Kind::Overlap : Touch::Kind::Contact;
}

}  // namespace

void TouchTable::ReportOverlap(ColliderProxy& a_first, ColliderProxy& a_second) {
    FindOrBegin(a_first, a_second, Touch::Kind::Overlap).m_seenInStep = m_step;
}

void TouchTable::ReportContact(ColliderProxy& a_first, ColliderProxy& a_second, const ContactPoint& a_point) {
    Touch& touch = FindOrBegin(a_first, a_second, Touch::Kind::Contact);
    // The first report in a step decides which collider the normals point to, and clears the
    // points of the step before.
    if (touch.m_seenInStep != m_step) {
        touch.m_seenInStep = m_step;
        touch.m_first = &a_first;
        touch.m_second = &a_second;
        touch.m_points.clear();
    }
    // When both colliders have moved, the second one finds the same points again.
    if (touch.m_first == &a_first) touch.m_points.push_back(a_point);
}

bool TouchTable::WasReported(ColliderProxy& a_first, ColliderProxy& a_second) const {
    const Touch* touch = Find(a_first, a_second);
    return touch && touch->m_seenInStep == m_step;
}

void TouchTable::EndUnreported(ColliderProxy& a_collider) {
    // Runs backwards because Drop takes the touch out of this very list.
    for (std::size_t index = a_collider.m_touches.size(); index-- > 0;) {
        Touch& touch = *a_collider.m_touches[index];
        if (touch.m_seenInStep == m_step) continue;
        // When a collider has become a trigger or ceased to be one, the old touch goes without an
        // announced end.
        if (touch.m_kind != KindNow(touch)) {
            Drop(touch);
            continue;
        }
        touch.m_phase = Touch::Phase::End;
        touch.m_points.clear();
        Queue(touch);
    }
}

void TouchTable::DropAll(ColliderProxy& a_collider) {
    while (!a_collider.m_touches.empty()) Drop(*a_collider.m_touches.back());
}

// The callback may drop touches, which leaves m_queue as it is, but must not report any, since
// that would add to m_queue during the loop.
void TouchTable::Dispatch(Announce a_announce) {
    // Ends come first, so that whoever passes from one zone to the next is left believing in the new one.
    for (Touch* touch : m_queue) {
        if (touch->m_phase != Touch::Phase::End) continue;
        a_announce(*touch);
        Drop(*touch);
    }
    std::size_t kept = 0;
    for (Touch* touch : m_queue) {
        const bool isFollowed = touch->m_phase != Touch::Phase::Dropped && a_announce(*touch);
        // The phase is read again because the announcement itself may have dropped the touch.
        if (touch->m_phase == Touch::Phase::Dropped) {
            m_free.push_back(touch);
            continue;
        }
        touch->m_phase = Touch::Phase::Stay;
        touch->m_isQueued = isFollowed;
        if (isFollowed) m_queue[kept++] = touch;
    }
    m_queue.resize(kept);
}

Touch& TouchTable::FindOrBegin(ColliderProxy& a_first, ColliderProxy& a_second, Touch::Kind a_kind) {
    if (Touch* known = Find(a_first, a_second)) {
        if (known->m_kind == a_kind) return *known;
        Drop(*known);
    }
    // A deque keeps its elements in place as it grows at the end, so pointers to touches stay
    // valid.
    if (m_free.empty()) m_free.push_back(&m_pool.emplace_back());
    Touch& touch = *m_free.back();
    m_free.pop_back();
    touch.m_first = &a_first;
    touch.m_second = &a_second;
    touch.m_kind = a_kind;
    touch.m_phase = Touch::Phase::Begin;
    // BeginStep counts from 1, so a new touch does not look as if it had been reported already.
    touch.m_seenInStep = 0;
    touch.m_isQueued = false;
    a_first.m_touches.push_back(&touch);
    a_second.m_touches.push_back(&touch);
    Queue(touch);
    return touch;
}

void TouchTable::Queue(Touch& a_touch) {
    if (a_touch.m_isQueued) return;
    a_touch.m_isQueued = true;
    m_queue.push_back(&a_touch);
}

void TouchTable::Drop(Touch& a_touch) {
    // Keeps a touch from entering m_free twice, which would give two pairs the same one.
    if (a_touch.m_phase == Touch::Phase::Dropped) return;
    a_touch.m_phase = Touch::Phase::Dropped;
    std::erase(a_touch.m_first->m_touches, &a_touch);
    std::erase(a_touch.m_second->m_touches, &a_touch);
    // A queued touch is freed when the dispatch comes across it.
    if (!a_touch.m_isQueued) m_free.push_back(&a_touch);
}

}  // namespace engine
