#pragma once

namespace engine {

class Collider2D;
class Collider3D;

/// Inherited by a component that wants to know when a collider on its node starts or stops overlapping another, one
/// of the two being a trigger. The argument is the other collider.
template <class ColliderType>
class OverlapListener {
public:
    virtual void OnOverlapBegin(ColliderType&) {}
    virtual void OnOverlapEnd(ColliderType&) {}

protected:
    ~OverlapListener() = default;
};

/// Hears of an overlap in every step, the first included. It is apart from OverlapListener so that overlaps at rest
/// which nobody follows cost nothing.
template <class ColliderType>
class OverlapStayListener {
public:
    virtual void OnOverlapStay(ColliderType& a_other) = 0;

protected:
    ~OverlapStayListener() = default;
};

using OverlapListener2D = OverlapListener<Collider2D>;
using OverlapListener3D = OverlapListener<Collider3D>;
using OverlapStayListener2D = OverlapStayListener<Collider2D>;
using OverlapStayListener3D = OverlapStayListener<Collider3D>;

}  // namespace engine
