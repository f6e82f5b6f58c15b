/*
 * Rewrites the label in each late update with the rounded share: a score of 1001 at 0.5 shows 501.
 */
#include "battle/scene/ResultScore.h"

#include "battle/system/OmbristSystem.h"
#include "engine/text/Label.h"

namespace LQM {

void ResultScore::Describe(Fields<ResultScore>& a_fields) {
    a_fields.Add("m_share", &ResultScore::m_share);
}

void ResultScore::OnLateUpdate() {
    GetNode()->Get<Label>()->SetText(std::to_string(std::lround(static_cast<float>(OmbristSystem::Score()) * m_share)));
}

}  // namespace LQM
