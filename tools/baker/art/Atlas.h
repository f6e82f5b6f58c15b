#pragma once

#include <vector>

#include "baker/Job.h"

namespace baker {

/// The job that bakes an SVG sheet into PNG pages and their index, with the palette and styles of the source root.
std::vector<Job> PlanAtlas(const std::filesystem::path& a_file, const std::filesystem::path& a_root);

}  // namespace baker
