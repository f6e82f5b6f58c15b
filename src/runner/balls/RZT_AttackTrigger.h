#pragma once

#include "engine/physics/OverlapListener.h"
#include "framework/Prelude.h"

/// Hands the overlaps of a child's collider to the listeners on its parent.
class RZT_AttackTrigger : public Component, public OverlapListener2D {
public:
    static void Describe(Fields<RZT_AttackTrigger>& a_fields);

    void OnStart() override;
    void OnOverlapBegin(Collider2D& a_other) override { Forward(&OverlapListener2D::OnOverlapBegin, a_other); }
    void OnOverlapEnd(Collider2D& a_other) override { Forward(&OverlapListener2D::OnOverlapEnd, a_other); }

private:
    void Forward(void (OverlapListener2D::*a_event)(Collider2D&), Collider2D& a_other) const;

    Ref<Node> m_parent;
};
