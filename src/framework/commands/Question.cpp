#include "framework/commands/Question.h"

#include "engine/core/Core.h"
#include "framework/root/KVO_System.h"
#include "framework/sound/KVO_SoundManager.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/windows/KVO_UICommonPopupWindow.h"

using namespace engine;

namespace {

RunStatic<int> s_askings;

/// Keeps a window's hands off the input block for as long as it lives, even if its task is stopped.
class BlockLeftAlone {
public:
    explicit BlockLeftAlone(KVO_UIWindow* a_window) : m_window(a_window) { m_window->SetIsCollisionChange(false); }
    BlockLeftAlone(const BlockLeftAlone&) = delete;
    BlockLeftAlone& operator=(const BlockLeftAlone&) = delete;
    ~BlockLeftAlone() {
        if (m_window) m_window->SetIsCollisionChange(true);
    }

private:
    Ref<KVO_UIWindow> m_window;
};

}  // namespace

Question Question::FromStem(const std::string& a_stem) {
    return {a_stem + "_TITLE", a_stem + "_MESSAGE", a_stem + "_YES", a_stem + "_NO"};
}

Task Question::CoAsk() {
    using enum KVO_UICommonPopupWindow::ButtonAlignType;
    KVO_UICommonPopupWindow* popup = KVO_System::UICommon()->CommonPopup();
    // A second asker takes the pop-up over. The first must not mistake the answer for its own.
    const int asking = ++*s_askings;
    popup->SetText(m_title, m_message, m_yes, m_no);
    popup->SetButtonType(m_no.empty() ? YES_1_BUTTON : YES_NO_2_BUTTON);
    std::optional<BlockLeftAlone> block;
    if (m_leavesBlockAlone) block.emplace(popup);
    co_await popup->CoOpen();
    co_await popup->CoWaitClosed();
    m_isYes = asking == *s_askings && popup->IsReturnYes();
}

Task Question::CoAlert() {
    KVO_System::Sound()->PlaySE("SE_OPEN_NOTICE", 1);
    return CoAsk();
}
