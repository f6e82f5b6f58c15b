/*
 * Drives a progress gauge from the hub's distances and ties a particle effect to the game phase.
 */
#include "runner/hud/RZT_UI_GoalMap.h"

#include "engine/graphics/ParticleEmitter.h"
#include "engine/widgets/ProgressBar.h"
#include "runner/hub/RZT_VelkorSystem.h"
#include "runner/player/RZT_PlayerChara.h"

namespace {

using Hub = RZT_VelkorSystem;

}  // namespace

void RZT_UI_GoalMap::Describe(Fields<RZT_UI_GoalMap>& a_fields) {
    a_fields.Add("m_gauge", &RZT_UI_GoalMap::m_gauge).Required();
    a_fields.Add("m_particle", &RZT_UI_GoalMap::m_particle).Required();
}

void RZT_UI_GoalMap::OnStart() {
    // The effect stays hidden until the phase reaches Start.
    m_particle->GetNode()->SetActive(false);
}

void RZT_UI_GoalMap::OnUpdate() {
    // The last test also prevents a division by zero. With 50 left of 200, the gauge gets 1 - 0.25
    // = 0.75.
    if (Hub::GoalTrans() && Hub::PlayerChara() && Hub::GoalDistance() > 0)
        m_gauge->SetValue(1 - Hub::RestGoalDistance() / Hub::GoalDistance());
    if (Hub::GamePhase() == Hub::GamePhaseType::Start) m_particle->GetNode()->SetActive(true);
    if (Hub::GamePhase() == Hub::GamePhaseType::Success) m_particle->Stop();
}
