#pragma once

#include <string_view>

#include "engine/core/Task.h"

/// Tells the player, once a run, that the save could not be used as it was found.
namespace SaveTrouble {

/// The text key of what there is to tell, or empty when the save was read as it was.
std::string_view MessageKey();

/// Shows that in the shared pop-up and waits for the player to close it; the first time in a run only.
engine::Task CoTellOnce();

}  // namespace SaveTrouble
