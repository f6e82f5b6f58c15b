/*
 * Compares the saved stamina with its maximum on each update, so the recovery window follows a
 * change without being told.
 */
#include "ui/notices/KVO_UIStaminaWindow.h"

#include "framework/root/KVO_System.h"
#include "framework/userdata/KVO_UserDataManager.h"

void KVO_UIStaminaWindow::Describe(Fields<KVO_UIStaminaWindow>& a_fields) {
    a_fields.Inherit<KVO_UIObject>();
    a_fields.Add("m_recoveryWindow", &KVO_UIStaminaWindow::m_recoveryWindow).Required();
}

void KVO_UIStaminaWindow::OnStart() {
    // The entries are kept, not their numbers, so OnUpdate reads current values.
    m_staminaData = KVO_System::UserData()->GetInt("PRM_INT_STAMINA");
    m_staminaDataMax = KVO_System::UserData()->GetInt("PRM_INT_STAMINA_MAX");
}

void KVO_UIStaminaWindow::OnUpdate() {
    m_recoveryWindow->SetActive(m_staminaData->GetValue() < m_staminaDataMax->GetValue());
}
