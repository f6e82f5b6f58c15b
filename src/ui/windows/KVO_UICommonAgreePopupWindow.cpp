/*
 * Sets button 0 on each update from the current scroll position alone, so scrolling back up
 * disables it again.
 */
#include "ui/windows/KVO_UICommonAgreePopupWindow.h"

#include "engine/widgets/ScrollView.h"
#include "ui/controls/KVO_UIButton.h"

void KVO_UICommonAgreePopupWindow::Describe(Fields<KVO_UICommonAgreePopupWindow>& a_fields) {
    a_fields.Inherit<KVO_UIWindow>();
    a_fields.Add("m_scrollView", &KVO_UICommonAgreePopupWindow::m_scrollView).Required();
    a_fields.Add("m_agreeThreshold", &KVO_UICommonAgreePopupWindow::m_agreeThreshold);
}

void KVO_UICommonAgreePopupWindow::OnStart() {
    GetNode()->KeepAcrossScenes();
    KVO_UIWindow::OnStart();
}

void KVO_UICommonAgreePopupWindow::SetText(std::string_view a_titleKey, std::string_view a_messageKey,
                                           std::string_view a_yesKey) {
    SetLabelTextKey(0, a_titleKey);
    SetLabelTextKey(1, a_messageKey);
    SetButtonTextKey(0, a_yesKey);
}

void KVO_UICommonAgreePopupWindow::OnUpdate() {
    // A text short enough to fit cannot scroll and counts as read, or its button would never come
    // on. With the default threshold, progress 0.95 is too little and 0.97 is enough.
    const bool isRead = !m_scrollView->CanScroll() || m_scrollView->Progress() >= m_agreeThreshold;
    GetButton(0)->SetButtonEnabled(isRead);
}
