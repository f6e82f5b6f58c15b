#include "runner/hud/RunTallySlot.h"

#include "runner/hub/RZT_VelkorSystem.h"

void RunTallySlot::Describe(Fields<RunTallySlot>& a_fields) {
    a_fields.Add("m_tallyPrefab", &RunTallySlot::m_tallyPrefab).Required();
}

void RunTallySlot::OnEnable() {
    if (RZT_VelkorSystem::Instance()) m_tally = Instantiate(m_tallyPrefab, GetNode());
}

void RunTallySlot::OnDisable() {
    if (m_tally) m_tally->Destroy();
}
