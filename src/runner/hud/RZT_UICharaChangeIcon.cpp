/*
 * Watches the saved character index and changes the sprite's art only when the index differs from
 * the one shown.
 */
#include "runner/hud/RZT_UICharaChangeIcon.h"

#include "engine/graphics/Sprite.h"
#include "framework/root/KVO_System.h"
#include "framework/userdata/KVO_UserDataManager.h"

void RZT_UICharaChangeIcon::Describe(Fields<RZT_UICharaChangeIcon>& a_fields) {
    a_fields.Add("m_iconBase", &RZT_UICharaChangeIcon::m_iconBase).Required();
}

void RZT_UICharaChangeIcon::OnUpdate() {
    // Looked up again at each update until the entry is found, and kept from then on.
    if (!m_userData) m_userData = KVO_System::UserData()->GetInt("PRM_INT_CHARA_INDEX");
    // The shown index starts empty, so the first value read counts as a change, even 0.
    if (!m_userData || m_userData->GetValue() == m_shownIndex) return;
    m_shownIndex = m_userData->GetValue();
    m_iconBase->SetArt("UI_CharaChange_Icon_" + std::to_string(*m_shownIndex));
}
