/*
 * Treats a stage as hard only when m_hard is exactly 1, and a missing stage as not hard.
 */
#include "runner/objects/Course.h"

#include "framework/tables/KVO_List_StageParam.h"
#include "runner/hub/RZT_VelkorSystem.h"

bool course::IsHardStage() {
    const KVO_List_StageParam* stage = RZT_VelkorSystem::CurrentStage();
    return stage && stage->m_hard == 1;
}
