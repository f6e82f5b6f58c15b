/*
 * Titles the pop-up from the arts in its info window: PreOpen takes the window's current row and
 * turns its equip type into a numbered text key.
 */
#pragma once

#include "battle/select/UIArtsInfoWindow.h"
#include "battle/tables/BallGameRows.h"
#include "battle/ui/Lookups.h"
#include "battle/ui/UIPopup.h"
#include "engine/text/Label.h"

namespace LQM::UI {

/// Announces a newly obtained arts. Fill its info window before opening it.
class UINewArtsPopup : public UIPopup {
public:
    static void Describe(Fields<UINewArtsPopup>& a_fields) {
        a_fields.Inherit<UIPopup>();
        // Required, since PreOpen uses the window without testing it.
        a_fields.Add("m_uiArtsInfoWindow", &UINewArtsPopup::m_uiArtsInfoWindow).Required();
    }

    UIArtsInfoWindow* ArtsInfoWindow() const { return m_uiArtsInfoWindow; }

protected:
    void PreOpen() override {
        const LMQ_List_ArtsParam* arts = m_uiArtsInfoWindow->CurrentArtsParam();
        // With no current arts or no title label, the title keeps the text it had.
        if (arts && m_titleText) m_titleText->SetText(NumberedText("TXT_UI_ARTS_GET_TITLE_", arts->equipType));
    }

private:
    Ref<UIArtsInfoWindow> m_uiArtsInfoWindow;
};

}  // namespace LQM::UI
