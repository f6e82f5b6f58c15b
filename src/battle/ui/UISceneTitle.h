#pragma once

#include "engine/core/Component.h"

/// The battle's caption banner.
class UISceneTitle : public engine::Component {};
