#pragma once

#include "framework/Prelude.h"

/// A marker for shared UI objects; it has no behaviour.
class KVO_UICommonManager : public Component {};
