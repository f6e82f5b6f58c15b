#pragma once

#include "ui/windows/KVO_UIComboBoxWindow.h"

/// The steps of choosing the running character that the home screen and the play flows share.
namespace CharacterChoice {

/// Lists the characters in the chooser, and waits until it has closed.
Task CoOffer(KVO_UIComboBoxWindow::AutoSelectType a_autoSelectType);
/// The character is time-limited, and no reward period is running.
bool NeedsAdvert(int a_charaIndex);
void Choose(int a_charaIndex);

}  // namespace CharacterChoice
