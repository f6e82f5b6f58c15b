#pragma once

#include <vector>

#include "baker/Job.h"

namespace baker {

/// The job that bakes an ABC score into an Ogg file of standard loudness, which loops unless it has a `%%once` line.
std::vector<Job> PlanMusic(const std::filesystem::path& a_file, const std::filesystem::path& a_root);

}  // namespace baker
