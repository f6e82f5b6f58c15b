#pragma once

#include <vector>

#include "baker/Job.h"

namespace baker {

/// A job for each recipe of a YAML file, which bakes it into a mono WAV file.
std::vector<Job> PlanSounds(const std::filesystem::path& a_file, const std::filesystem::path& a_root);

}  // namespace baker
