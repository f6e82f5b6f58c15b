/*
 * Builds one button per configured entry and runs that entry's action when it is clicked.
 * OnCreate() ties each button to its index in m_dataList, and OnClickButton() starts a task with
 * that index. The task first asks for confirmation if the entry wants it, then branches on the
 * entry's type and waits for whichever window it opened to close.
 */
#include "battle/ui/UIOtherPopup.h"

#include "battle/ui/UIButton.h"
#include "engine/services/Desktop.h"
#include "engine/widgets/Button.h"
#include "framework/root/KVO_System.h"
#include "ui/Shortcuts.h"
#include "ui/displays/KVO_UIText.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/windows/KVO_UICommonPopupWindow.h"

namespace LQM::UI {

void UIOtherPopup::DataNode::Describe(Fields<DataNode>& a_fields) {
    a_fields.Add("m_title", &DataNode::m_title).Names("text");
    a_fields.Add("m_type", &DataNode::m_type);
    a_fields.Add("m_isEnableCautionPopup", &DataNode::m_isEnableCautionPopup);
    a_fields.Add("m_cautionPopupTitle", &DataNode::m_cautionPopupTitle).Names("text");
    a_fields.Add("m_cautionPopupMessage", &DataNode::m_cautionPopupMessage).Names("text");
    a_fields.Add("m_cautionPopupYes", &DataNode::m_cautionPopupYes).Names("text");
    a_fields.Add("m_cautionPopupNo", &DataNode::m_cautionPopupNo).Names("text");
    a_fields.Add("m_textPopupTitle", &DataNode::m_textPopupTitle).Names("text");
    a_fields.Add("m_textPopupMessage", &DataNode::m_textPopupMessage).Names("text");
    a_fields.Add("m_textPopupOK", &DataNode::m_textPopupOK);
    a_fields.Add("m_urlCommon", &DataNode::m_urlCommon);
    a_fields.Add("m_urlIOS", &DataNode::m_urlIOS);
    a_fields.Add("m_urlAndroid", &DataNode::m_urlAndroid);
}

void UIOtherPopup::Describe(Fields<UIOtherPopup>& a_fields) {
    a_fields.Inherit<UIPopup>();
    a_fields.Add("m_dataList", &UIOtherPopup::m_dataList);
    a_fields.Add("m_uiButtonPrefab", &UIOtherPopup::m_uiButtonPrefab).Required();
    a_fields.Add("m_buttonParent", &UIOtherPopup::m_buttonParent).Required();
}

void UIOtherPopup::OnCreate() {
    int index = 0;
    for (const DataNode& entry : m_dataList) {
        Node* row = Instantiate(m_uiButtonPrefab, m_buttonParent.Ptr());
        if (const auto* button = row->GetBelow<UIButton>()) {
            // The index is captured by value; a reference would leave every handler reading the
            // loop's changing variable after it had ended.
            button->Button()->Clicked().Add(this, [this, index] { OnClickButton(index); });
        }
        // By key, so that the entry follows a change of language.
        if (auto* caption = row->GetBelow<KVO_UIText>()) caption->SetTextKey(entry.m_title);
        // Counts rows without a button or caption too, so that the index keeps matching
        // m_dataList.
        ++index;
    }
}

void UIOtherPopup::OnClickButton(int a_index) {
    ui::PlayCue("SE_ENTER");
    StartTask(CoOnClickButton(a_index));
}

Task UIOtherPopup::CoOnClickButton(int a_index) {
    // The reference is held across the waits below, so m_dataList must not change while a task
    // runs. An index out of range throws here.
    const DataNode& entry = m_dataList.at(static_cast<std::size_t>(a_index));
    if (entry.m_isEnableCautionPopup) {
        const Ref<KVO_UICommonPopupWindow> caution = KVO_System::UICommon()->CommonPopup();
        caution->SetButtonType(KVO_UICommonPopupWindow::ButtonAlignType::YES_NO_2_BUTTON);
        caution->SetText(entry.m_cautionPopupTitle, entry.m_cautionPopupMessage, entry.m_cautionPopupYes,
                         entry.m_cautionPopupNo);
        co_await caution->CoOpen();
        co_await caution->CoWaitClosed();
        // Any close other than a yes ends the task before the entry's action.
        if (!caution->IsReturnYes()) co_return;
    }
    if (entry.m_type == Type::URL) {
        // An entry with an empty common link does nothing, even after a confirmed caution.
        if (!entry.m_urlCommon.empty()) Desktop::Instance().OpenLink(entry.m_urlCommon);
        co_return;
    }
    if (entry.m_type == Type::LICENSE) {
        KVO_UICommonPopupWindow* licence = KVO_System::UICommon()->LicensePopup();
        co_await licence->CoOpen();
        co_await licence->CoWaitClosed();
        co_return;
    }
    // What remains is TEXT, which has no test of its own; a new type would also land here unless
    // it gets a branch above.
    const Ref<UIPopup> page = KVO_System::UICommonMiddlePopup();
    page->Open(entry.m_textPopupTitle, entry.m_textPopupMessage);
    // Open() activates the page's node at once, so this wait cannot end before the page has been
    // shown.
    co_await WaitUntil([&] { return !page->IsActive(); });
}

}  // namespace LQM::UI
