#pragma once

#include "engine/core/Component.h"

namespace engine {

class PhysicsWorld;

/// The acceleration of a free fall along y, in units a second squared.
constexpr float kGravity = -9.81f;

/// What 2D and 3D bodies share. A body carries its node, and with it the colliders at and below that node. Moving the
/// node by hand puts the body there and keeps its velocity.
class Body : public Component {
public:
    static void Describe(Fields<Body>& a_fields);

    float Mass() const { return m_mass; }
    void SetMass(float a_mass) { Change(m_mass, a_mass); }
    float Drag() const { return m_drag; }
    void SetDrag(float a_drag) { Change(m_drag, a_drag); }
    float AngularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float a_drag) { Change(m_angularDrag, a_drag); }
    float GravityScale() const { return m_gravityScale; }
    void SetGravityScale(float a_scale) { Change(m_gravityScale, a_scale); }
    /// A kinematic body pushes others, but neither gravity nor contacts move it.
    bool IsKinematic() const { return m_isKinematic; }
    void SetKinematic(bool a_isKinematic) { Change(m_isKinematic, a_isKinematic); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnNodeChanged() override { NoteChange(); }
    void OnFieldsChanged() override { NoteChange(); }

    template <class Value>
    void Change(Value& a_field, const Value& a_value) {
        if (a_field == a_value) return;
        a_field = a_value;
        NoteChange();
    }

private:
    virtual PhysicsWorld& OwnWorld() const = 0;
    void NoteChange();

    float m_mass = 1.0f;
    float m_drag = 0.0f;
    float m_angularDrag = 0.05f;
    float m_gravityScale = 1.0f;
    bool m_isKinematic = false;
};

}  // namespace engine
