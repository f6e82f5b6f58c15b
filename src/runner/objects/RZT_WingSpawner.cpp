/*
 * Creates the wings and gives them their path at start.
 */
#include "runner/objects/RZT_WingSpawner.h"

#include "engine/graphics/BezierPath.h"
#include "runner/objects/RZT_Wing.h"

void RZT_WingSpawner::Describe(Fields<RZT_WingSpawner>& a_fields) {
    a_fields.Add("m_wingPrefab", &RZT_WingSpawner::m_wingPrefab).Required();
    a_fields.Add("m_path", &RZT_WingSpawner::m_path).Required();
}

void RZT_WingSpawner::OnStart() {
    m_wing = Instantiate<RZT_Wing>(m_wingPrefab, GetNode()->WorldPosition());
    // The spawn position is temporary, as SetPath moves the wings to the start of the path. It
    // also supplies the path that their flight reads.
    m_wing->SetPath(m_path);
}
