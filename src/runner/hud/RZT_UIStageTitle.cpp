/*
 * Writes the two title labels once each time the component is enabled, looking both texts up under
 * keys built from the current stage.
 */
#include "runner/hud/RZT_UIStageTitle.h"

#include <fmt/format.h>

#include "engine/text/Label.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/root/KVO_System.h"
#include "framework/tables/KVO_List_StageParam.h"
#include "runner/hub/RZT_VelkorSystem.h"

void RZT_UIStageTitle::Describe(Fields<RZT_UIStageTitle>& a_fields) {
    a_fields.Add("m_label", &RZT_UIStageTitle::m_label);
    a_fields.Add("m_courseLabel", &RZT_UIStageTitle::m_courseLabel);
}

void RZT_UIStageTitle::OnEnable() {
    const KVO_List_StageParam* stage = RZT_VelkorSystem::CurrentStage();
    // Without a current stage the labels keep the text they had.
    if (!stage) return;
    const std::string& stem = stage->m_difficultyKey;
    if (m_courseLabel) m_courseLabel->SetText(KVO_System::Localize()->GetText(stem + "_STAGE"));
    // A stem of "EASY" with stage number 3 gives the keys "EASY_STAGE" and "EASY_3".
    if (m_label) m_label->SetText(KVO_System::Localize()->GetText(fmt::format("{}_{}", stem, stage->m_stagenum)));
}
