#pragma once

#include <string>
#include <vector>

/// The scenes that a command can enter and stay in, sorted. Needs no running game.
std::vector<std::string> ShippedScenes();
