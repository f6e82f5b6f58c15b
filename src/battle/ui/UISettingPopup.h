#pragma once

#include "battle/ui/UIPopup.h"

namespace LQM::UI {

/// The battle's settings.
class UISettingPopup : public UIPopup {};

}  // namespace LQM::UI
