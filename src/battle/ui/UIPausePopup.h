#pragma once

#include "battle/ui/UIPopup.h"

/// The battle's pause menu.
class UIPausePopup : public UIPopup {};
