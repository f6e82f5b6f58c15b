// Components that scene data may carry, and that do nothing.
#pragma once

#include "engine/core/Component.h"

class KVO_ReleaseDisable : public engine::Component {};
class KVO_GlobalUI : public engine::Component {};
class KVO_TypewriterEffectUpdater : public engine::Component {};
