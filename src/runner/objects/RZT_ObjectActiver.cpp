/*
 * Switches one node on when the activation zone arrives and off when it leaves. OnStart hides the
 * node first, so it stays off until the first overlap.
 */
#include "runner/objects/RZT_ObjectActiver.h"

#include "engine/physics/Collider2D.h"
#include "runner/objects/Course.h"

void RZT_ObjectActiver::Describe(Fields<RZT_ObjectActiver>& a_fields) {
    a_fields.Add("m_activateObject", &RZT_ObjectActiver::m_activateObject).Required();
}

void RZT_ObjectActiver::OnOverlapBegin(Collider2D& a_other) {
    if (course::IsActivationZone(a_other)) m_activateObject->SetActive(true);
}

void RZT_ObjectActiver::OnOverlapEnd(Collider2D& a_other) {
    if (course::IsActivationZone(a_other)) m_activateObject->SetActive(false);
}
