#pragma once

#include "framework/Prelude.h"

/// Marks the picture of a cell's item.
class KVO_Maze_Item : public Component {};
