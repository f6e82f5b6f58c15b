#pragma once

#include "engine/physics/Contact.h"

namespace engine {

/// Inherited by a component that wants to know when a solid collider on its node touches another solid.
template <class ColliderType>
class ContactListener {
public:
    virtual void OnContactBegin(const Contact<ColliderType>&) {}
    /// Every step of the contact, the first included.
    virtual void OnContactStay(const Contact<ColliderType>&) {}
    virtual void OnContactEnd(const Contact<ColliderType>&) {}

protected:
    ~ContactListener() = default;
};

using ContactListener2D = ContactListener<Collider2D>;
using ContactListener3D = ContactListener<Collider3D>;

}  // namespace engine
