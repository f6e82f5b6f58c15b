#pragma once

#include "ui/controls/KVO_UIObject.h"

class KVO_List_UserDataInt;

/// The stamina display, which shows its recovery timer while stamina is below its maximum.
class KVO_UIStaminaWindow : public KVO_UIObject {
public:
    static void Describe(Fields<KVO_UIStaminaWindow>& a_fields);

    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<KVO_UIObject> m_recoveryWindow;
    const KVO_List_UserDataInt* m_staminaData = nullptr;
    const KVO_List_UserDataInt* m_staminaDataMax = nullptr;
};
