#pragma once

#include <filesystem>
#include <vector>

#include "baker/Job.h"

namespace baker {

/// The baked files, with a stamp for each job that records what it was baked from and which files it made.
class OutputFolder {
public:
    explicit OutputFolder(const std::filesystem::path& a_root);

    bool IsCurrent(const Job& a_job) const;

    /// Runs the job aside and moves its files in, so that a failure leaves no half-written result.
    void Bake(const Job& a_job) const;

    /// Removes the results of every other job. Files the baker did not make are left alone.
    void RemoveAllBut(const std::vector<Job>& a_jobs) const;

private:
    std::filesystem::path StampOf(const Job& a_job) const;
    void RemoveResults(const std::filesystem::path& a_stamp) const;

    std::filesystem::path m_root;
    std::filesystem::path m_stamps;
};

}  // namespace baker
