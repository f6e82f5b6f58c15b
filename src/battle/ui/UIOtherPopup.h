#pragma once

#include "battle/ui/UIPopup.h"

namespace LQM::UI {

/// The battle's menu of links and notices.
class UIOtherPopup : public UIPopup {};

}  // namespace LQM::UI
