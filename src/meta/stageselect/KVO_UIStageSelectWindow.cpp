/*
 * Opens the inherited list for a given tab and passes the progress and title colour on to the
 * widgets that Describe binds.
 */
#include "meta/stageselect/KVO_UIStageSelectWindow.h"

#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"

void KVO_UIStageSelectWindow::Describe(Fields<KVO_UIStageSelectWindow>& a_fields) {
    a_fields.Inherit<KVO_UIComboBoxWindow>();
    a_fields.Add("m_clearNumLabel", &KVO_UIStageSelectWindow::m_clearNumLabel).Required();
    a_fields.Add("m_backTitleWindow", &KVO_UIStageSelectWindow::m_backTitleWindow).Required();
}

// Not a coroutine itself: the resets take effect at the call, and the caller gets the inherited
// open's task to await.
Task KVO_UIStageSelectWindow::CoOpen(int a_itemCount, AutoSelectType a_autoSelectType, TabType a_tab) {
    m_tabType = a_tab;
    m_isHonkiSwitch = false;
    GetNode()->SetLocalPosition({0, 0, 0});
    return CoOpen(a_itemCount, a_autoSelectType);
}

void KVO_UIStageSelectWindow::SetClearNum(int a_clearNum, int a_totalNum) {
    // 3 cleared out of 12 reads "3/12".
    m_clearNumLabel->SetText(fmt::format("{}/{}", a_clearNum, a_totalNum));
}

void KVO_UIStageSelectWindow::SetBackTitleWindowColor(Color a_color) {
    m_backTitleWindow->SetColor(a_color);
}

Color KVO_UIStageSelectWindow::GetBackTitleWindowColor() const {
    return m_backTitleWindow->GetColor();
}
