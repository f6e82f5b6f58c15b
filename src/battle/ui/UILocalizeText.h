#pragma once

#include "ui/displays/KVO_UIText.h"

namespace LQM::UI {

/// Shows the text of a key on the battle's screens. Like the toolkit's, it follows a change of language.
class UILocalizeText : public KVO_UIText {};

}  // namespace LQM::UI
