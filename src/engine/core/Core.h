#pragma once

/// Everything that a component's code usually needs.

#include "engine/core/Asset.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
