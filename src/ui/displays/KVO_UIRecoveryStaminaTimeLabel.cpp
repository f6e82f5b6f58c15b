/*
 * Polls the remaining time on each update and rewrites the inherited label only when it has
 * changed.
 */
#include "ui/displays/KVO_UIRecoveryStaminaTimeLabel.h"

#include "framework/root/KVO_System.h"
#include "framework/userdata/KVO_UserDataManager.h"

void KVO_UIRecoveryStaminaTimeLabel::OnUpdate() {
    const std::int64_t rest = KVO_System::UserData()->RestRecoveryStaminaTime();
    // A rest of 61 shows as 1:00; a later rest of 0 passes -1, which SetTime shows as 0:00.
    if (std::exchange(m_lastTime, rest) != rest) SetTime(rest - 1);
}
