#pragma once

#include "engine/core/Component.h"

/// A marker for shared UI objects; it has no behaviour.
class KVO_UICommonManager : public engine::Component {};
