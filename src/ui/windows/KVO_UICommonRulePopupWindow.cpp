/*
 * Shows one message key at a time, with m_page as the index into m_messageKeyList. SetText only
 * stores the keys; they appear when RefleshPage next runs, from CoOpen or a page button. OnStart
 * must come before that, because it finds the two buttons RefleshPage uses.
 */
#include "ui/windows/KVO_UICommonRulePopupWindow.h"

#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/shared/KVO_UISpawnObject.h"

void KVO_UICommonRulePopupWindow::Describe(Fields<KVO_UICommonRulePopupWindow>& a_fields) {
    a_fields.Inherit<KVO_UIWindow>();
    a_fields.Add("m_uiNextButtonSpawn", &KVO_UICommonRulePopupWindow::m_uiNextButtonSpawn).Required();
    a_fields.Add("m_uiPrevButtonSpawn", &KVO_UICommonRulePopupWindow::m_uiPrevButtonSpawn).Required();
    a_fields.Add("m_uiPageLabel", &KVO_UICommonRulePopupWindow::m_uiPageLabel).Required();
    a_fields.Add("m_scrollView", &KVO_UICommonRulePopupWindow::m_scrollView);
}

void KVO_UICommonRulePopupWindow::OnStart() {
    GetNode()->KeepAcrossScenes();
    KVO_UIWindow::OnStart();
    // The button is looked up below the spawner's node, so it must already exist there.
    m_uiNextButton = m_uiNextButtonSpawn->GetNode()->GetBelow<KVO_UIButton>();
    m_uiNextButton->SetClickCallback([this] { return OnButtonNext(); });
    m_uiPrevButton = m_uiPrevButtonSpawn->GetNode()->GetBelow<KVO_UIButton>();
    m_uiPrevButton->SetClickCallback([this] { return OnButtonPrev(); });
}

void KVO_UICommonRulePopupWindow::SetText(std::string_view a_titleKey, std::vector<std::string> a_messageKeyList) {
    SetLabelTextKey(0, a_titleKey);
    m_messageKeyList = std::move(a_messageKeyList);
}

Task KVO_UICommonRulePopupWindow::CoOpen() {
    m_page = 0;
    RefleshPage();
    co_await KVO_UIWindow::CoOpen();
}

Task KVO_UICommonRulePopupWindow::TurnPage(int a_step) {
    // Turning past either end stays on that page. The inner max keeps the upper bound at 0 for an
    // empty list, since clamp needs its bounds in order.
    m_page = std::clamp(m_page + a_step, 0, std::max(PageCount() - 1, 0));
    RefleshPage();
    return {};
}

void KVO_UICommonRulePopupWindow::RefleshPage() {
    // False when the list is empty, which blanks the message and the page number. Otherwise page 0
    // of 3 reads 1/3.
    const bool hasPage = m_page < PageCount();
    SetLabelTextKey(1, hasPage ? m_messageKeyList[m_page] : "");
    m_uiPageLabel->SetText(hasPage ? fmt::format("{}/{}", m_page + 1, PageCount()) : "");
    m_uiPrevButton->SetButtonEnabled(m_page > 0);
    m_uiNextButton->SetButtonEnabled(m_page + 1 < PageCount());
    // Starts each page from the scroll view's initial position, not where the last page was left.
    if (m_scrollView) m_scrollView->ResetPosition();
}
