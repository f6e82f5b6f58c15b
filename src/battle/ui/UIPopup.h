#pragma once

#include "engine/core/Component.h"

/// The battle's modal pop-up.
class UIPopup : public engine::Component {};
