/*
 * Opens the shared header during scene setup, without waiting for it.
 */
#include "tablegames/common/GameRoom.h"

#include "framework/root/KVO_System.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/shared/KVO_UIHeader.h"

Task GameRoom::OnPreSetup() {
    KVO_System::UICommon()->Header()->Open();
    return {};
}
