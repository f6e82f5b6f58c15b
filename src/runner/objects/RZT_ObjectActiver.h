#pragma once

#include "engine/physics/OverlapListener.h"
#include "framework/Prelude.h"

/// Shows a node only while the activation zone overlaps this one, so that the rest of a course costs nothing.
class RZT_ObjectActiver : public Component, public OverlapListener2D {
public:
    static void Describe(Fields<RZT_ObjectActiver>& a_fields);

    void OnStart() override { m_activateObject->SetActive(false); }
    void OnOverlapBegin(Collider2D& a_other) override;
    void OnOverlapEnd(Collider2D& a_other) override;

private:
    Ref<Node> m_activateObject;
};
