#pragma once

/// Game headers start from this: it brings in the engine's core, and lets them use its names unqualified.
/// Where a member hides an engine type (a getter named `Animator`), write `engine::Animator`.

#include "engine/core/Core.h"

using namespace engine;  // NOLINT(google-global-names-in-headers)
