/*
 * Lets animation clips act on the character through m_chara: event methods change its face or hide
 * and show its head, while the tint fields are sent on in every late update for as long as the
 * flag is set.
 */
#include "battle/character/LQM_CharaAnimationEvent.h"

#include "battle/character/Chara.h"

namespace LQM {

void LQM_CharaAnimationEvent::Describe(Fields<LQM_CharaAnimationEvent>& a_fields) {
    using Self = LQM_CharaAnimationEvent;
    // The methods below use m_chara without a null check, so they depend on this being filled in.
    a_fields.Add("m_chara", &Self::m_chara).Required();
    a_fields.Add("m_isEnableMaterialAnimation", &Self::m_isEnableMaterialAnimation);
    a_fields.Add("m_maskColor", &Self::m_maskColor);
    a_fields.Add("m_maskBalue", &Self::m_maskBalue);
    a_fields.Method("SetFacial", &Self::SetFacial);
    a_fields.Method("SetDisableHead", &Self::SetDisableHead);
    a_fields.Method("SetEnableHead", &Self::SetEnableHead);
    a_fields.Method("EnableMaterialAnimation", &Self::EnableMaterialAnimation);
    a_fields.Method("DisableMaterialAnimation", &Self::DisableMaterialAnimation);
}

void LQM_CharaAnimationEvent::SetFacial(const std::string& a_name) {
    m_chara->Facial()->ChangeState(a_name);
}

void LQM_CharaAnimationEvent::SetDisableHead() {
    m_chara->SetDisableHead(true);
}

void LQM_CharaAnimationEvent::SetEnableHead() {
    m_chara->SetDisableHead(false);
}

void LQM_CharaAnimationEvent::OnLateUpdate() {
    // While the flag is off nothing is sent, so the tint that the character set for itself stays.
    if (m_isEnableMaterialAnimation) m_chara->SetMaskColor(m_maskColor, m_maskBalue);
}

}  // namespace LQM
