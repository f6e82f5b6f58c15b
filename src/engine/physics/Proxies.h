#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Contact.h"

// The records that a physics world keeps of its enabled bodies and colliders, and of which ones touch.

namespace engine {

class Body;
class Collider;
struct ColliderProxy;
struct Touch;

struct BodyProxy {
    virtual ~BodyProxy() = default;

    Body* m_component = nullptr;
    std::vector<ColliderProxy*> m_colliders;
    /// How far the simulation carried the body in the current step.
    Vec3 m_travel{};
    bool m_isStale = false;
};

struct ColliderProxy {
    virtual ~ColliderProxy() = default;

    Collider* m_component = nullptr;
    BodyProxy* m_body = nullptr;
    std::vector<Touch*> m_touches;
    int m_layer = 0;
    /// The shape's smallest extent: a longer move in one step could jump over something.
    float m_thickness = 0.0f;
    bool m_isTrigger = false;
    bool m_isStale = false;
    bool m_hasMoved = false;
};

/// Two colliders that overlap or are in contact. It outlives the libraries' own contacts, so shapes can be rebuilt
/// without anyone hearing an end and a new beginning.
struct Touch {
    enum class Kind { Overlap, Contact };
    enum class Phase { Begin, Stay, End, Dropped };

    ColliderProxy* m_first = nullptr;
    ColliderProxy* m_second = nullptr;
    Kind m_kind = Kind::Overlap;
    Phase m_phase = Phase::Begin;
    /// Normals point from the second collider to the first.
    std::vector<ContactPoint> m_points;
    std::uint64_t m_seenInStep = 0;
    bool m_isQueued = false;
};

}  // namespace engine
