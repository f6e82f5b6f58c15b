/*
 * Names the fields of a 3D collider and picks World3D as the world that Collider's code reports
 * to.
 */
#include "engine/physics/Collider3D.h"

#include "engine/core/Fields.h"
#include "engine/core/RunLocal.h"
#include "engine/physics/World3D.h"

namespace engine {

void Collider3D::Describe(Fields<Collider3D>& a_fields) {
    a_fields.Inherit<Collider>();
    a_fields.Add("shape", &Collider3D::m_shape);
    a_fields.Add("offset", &Collider3D::m_offset);
    a_fields.Add("size", &Collider3D::m_size);
    a_fields.Add("radius", &Collider3D::m_radius);
    a_fields.Add("height", &Collider3D::m_height);
}

void Collider3D::SetSize(Vec3 a_size) {
    m_size = a_size;
    // Follows the assignment, so the world is told once the new size is in place, even if it
    // equals the old one.
    NoteChange();
}

PhysicsWorld& Collider3D::OwnWorld() const {
    return RunLocal<World3D>();
}

}  // namespace engine
