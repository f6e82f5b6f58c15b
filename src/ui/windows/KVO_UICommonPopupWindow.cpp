/*
 * Fits one window to questions with one or two answers by showing or hiding the entries of
 * m_buttonBaseList. ButtonType values serve as indexes into that list and as the return value that
 * IsReturnYes tests, so their order must match the window's buttons.
 */
#include "ui/windows/KVO_UICommonPopupWindow.h"

#include "engine/widgets/Grid.h"
#include "ui/controls/KVO_UIObject.h"

void KVO_UICommonPopupWindow::Describe(Fields<KVO_UICommonPopupWindow>& a_fields) {
    a_fields.Inherit<KVO_UIWindow>();
    a_fields.Add("m_buttonGrid", &KVO_UICommonPopupWindow::m_buttonGrid);
}

void KVO_UICommonPopupWindow::OnStart() {
    GetNode()->KeepAcrossScenes();
    KVO_UIWindow::OnStart();
}

void KVO_UICommonPopupWindow::SetButtonType(ButtonAlignType a_type) {
    // A value outside the enum has no name and leaves the buttons as they are.
    if (!EnumName(a_type).empty()) {
        ShowButton(ButtonType::YES, a_type != ButtonAlignType::NO_1_BUTTON);
        ShowButton(ButtonType::NO, a_type != ButtonAlignType::YES_1_BUTTON);
    }
    // Follows the switching, so that the grid lays out the buttons as they now stand.
    if (m_buttonGrid) m_buttonGrid->Arrange();
}

void KVO_UICommonPopupWindow::ShowButton(ButtonType a_button, bool a_isShown) {
    const auto index = static_cast<std::size_t>(a_button);
    if (index < m_buttonBaseList.size() && m_buttonBaseList[index]) m_buttonBaseList[index]->SetActive(a_isShown);
}

void KVO_UICommonPopupWindow::SetText(std::string_view a_titleKey, std::string_view a_messageKey,
                                      std::string_view a_yesKey, std::string_view a_noKey) {
    SetLabelTextKey(0, a_titleKey);
    SetLabelTextKey(1, a_messageKey);
    SetButtonTextKey(static_cast<int>(ButtonType::YES), a_yesKey);
    SetButtonTextKey(static_cast<int>(ButtonType::NO), a_noKey);
}
