#pragma once

#include <set>
#include <string>
#include <vector>

/// Every fault in the game's assets with the overlays laid over them, each as "file:line: message".
std::set<std::string> CheckAssets(const std::vector<std::string>& a_overlays);
