#include "runner/hud/RunTallySlot.h"

#include "runner/hub/RZT_VelkorSystem.h"

void RunTallySlot::Describe(Fields<RunTallySlot>& a_fields) {
    a_fields.Add("m_tallyPrefab", &RunTallySlot::m_tallyPrefab).Required();
}

/// Only a run that has a runner has something to count.
void RunTallySlot::OnEnable() {
    if (RZT_VelkorSystem::Instance() && RZT_VelkorSystem::PlayerChara())
        m_tally = Instantiate(m_tallyPrefab, GetNode());
}

/// The banner outlives the runner's scene by some frames, in which the tally would have no hub to read.
void RunTallySlot::DropStaleTally() {
    if (m_tally && !RZT_VelkorSystem::Instance()) m_tally->SetActive(false);
}

void RunTallySlot::OnDisable() {
    if (m_tally) m_tally->Destroy();
}
