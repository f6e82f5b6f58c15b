/*
 * Copies the world x of the camera's node to its own node at every step, so the node follows the
 * camera along that axis.
 */
#include "runner/camera/RZT_TargetCamera.h"

#include "engine/graphics/Camera.h"
#include "framework/util/KVO_TransformExtensions.h"

void RZT_TargetCamera::Describe(Fields<RZT_TargetCamera>& a_fields) {
    a_fields.Add("m_targetCamera", &RZT_TargetCamera::m_targetCamera).Required();
}

void RZT_TargetCamera::OnStep() {
    KVO_TransformExtensions::SetPositionX(GetNode(), m_targetCamera->GetNode()->WorldPosition().x);
}
