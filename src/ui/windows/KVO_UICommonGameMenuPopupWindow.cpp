#include "ui/windows/KVO_UICommonGameMenuPopupWindow.h"

#include "framework/root/KVO_System.h"
#include "framework/userdata/KVO_LocalDataManager.h"
#include "framework/userdata/UserDataEntries.h"
#include "ui/controls/KVO_UIButton.h"

namespace {

/// Offered only while the stage is still to be cleared.
constexpr int kUnclearedStageButton = 3;
/// These buttons lead on to another window or scene, so the input block stays up in between.
constexpr int kFirstLeadingButton = 3;
constexpr int kLastLeadingButton = 6;

bool IsStageUncleared() {
    const KVO_LocalDataManager& play = *KVO_System::LocalData();
    return !play.IsFreeBattle() && !(play.StageClearFlag() && play.StageClearFlag()->GetValue());
}

}  // namespace

Task KVO_UICommonGameMenuPopupWindow::CoOpen() {
    if (!KVO_System::Instance()->IsReady()) co_return;
    SetIsCollisionChange(true);
    if (KVO_UIButton* button = GetButton(kUnclearedStageButton)) button->SetButtonEnabled(IsStageUncleared());
    co_await KVO_UIWindow::CoOpen();
}

Task KVO_UICommonGameMenuPopupWindow::OnEnterButton(int a_index) {
    if (a_index >= kFirstLeadingButton && a_index <= kLastLeadingButton) SetIsCollisionChange(false);
    co_await KVO_UIWindow::OnEnterButton(a_index);
}
