/*
 * Names the fields of a 2D collider, checks the number of polygon points and picks World2D as the
 * world to report to.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Fields.h"
#include "engine/core/RunLocal.h"
#include "engine/physics/World2D.h"

namespace engine {

void Collider2D::Describe(Fields<Collider2D>& a_fields) {
    a_fields.Inherit<Collider>();
    a_fields.Add("shape", &Collider2D::m_shape);
    a_fields.Add("offset", &Collider2D::m_offset);
    a_fields.Add("size", &Collider2D::m_size);
    a_fields.Add("radius", &Collider2D::m_radius);
    a_fields.Add("height", &Collider2D::m_height);
    a_fields.Add("points", &Collider2D::m_points);
    a_fields.Add("friction", &Collider2D::m_friction);
    a_fields.Add("bounce", &Collider2D::m_bounce);
}

void Collider2D::OnCheck() {
    // Only a polygon is checked, so the other shapes may leave the points empty. With Box2D's
    // limit at 8, 3 and 8 points pass, while 2 and 9 throw.
    if (m_shape == Shape::Polygon && (m_points.size() < 3 || m_points.size() > b2_maxPolygonVertices)) {
        throw DataError(Origin(), "expected a polygon of 3 to 8 points");
    }
}

PhysicsWorld& Collider2D::OwnWorld() const {
    return RunLocal<World2D>();
}

}  // namespace engine
