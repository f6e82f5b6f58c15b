/*
 * Turns a folder of sources into baked output and reports what was done. Bake plans the jobs of
 * all source files, has stale results removed, drops the jobs whose results are current and runs
 * the others on several threads. Faults in planning or baking are gathered in the report, so one
 * bad file does not keep the others from being baked. The removal needs the full list of jobs, so
 * it has to come before the current ones are dropped.
 */
#include "baker/Baker.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "baker/BakeError.h"
#include "baker/Files.h"
#include "baker/Job.h"
#include "baker/OutputFolder.h"
#include "baker/art/Atlas.h"
#include "baker/audio/Music.h"
#include "baker/audio/Sounds.h"

namespace baker {

namespace fs = std::filesystem;

namespace {

/// A kind of source file, and how one such file is turned into jobs.
struct SourceKind {
    const char* m_folder;
    const char* m_extension;
    std::vector<Job> (*m_plan)(const fs::path& a_file, const fs::path& a_root);
};

// The order here is the order of planning. When two names clash, the job planned later gets the
// error.
constexpr SourceKind kSourceKinds[] = {
    {"art", ".svg", PlanAtlas},
    {"music", ".abc", PlanMusic},
    {"sounds", ".yaml", PlanSounds},
};

// Folder and name together identify a result, so the same name may be used in two folders. The
// message points at the later job and tells where the earlier one stands.
void CheckName(const Job& a_job, const std::vector<Job>& a_earlier) {
    if (!IsPlainName(a_job.m_name)) {
        throw BakeError(a_job.m_source, a_job.m_line, "'" + a_job.m_name + "' may only hold letters, digits, _ and -");
    }
    for (const Job& other : a_earlier) {
        if (other.m_folder != a_job.m_folder || other.m_name != a_job.m_name) continue;
        throw BakeError(
            a_job.m_source, a_job.m_line,
            fmt::format("the name '{}' is taken by {}:{}", a_job.m_name, other.m_source.string(), other.m_line));
    }
}

std::vector<Job> PlanJobs(const fs::path& a_source, Report& a_report) {
    std::vector<Job> jobs;
    for (const SourceKind& kind : kSourceKinds) {
        for (const fs::path& file : FindFiles(a_source / kind.m_folder, kind.m_extension)) {
            try {
                for (Job& job : kind.m_plan(file, a_source)) {
                    // Checked before it joins the list, or the job would clash with itself. A
                    // throw here skips the rest of the file: if the second of three jobs is
                    // faulty, the first stays planned and the third is never looked at.
                    CheckName(job, jobs);
                    jobs.push_back(std::move(job));
                }
            } catch (const std::exception& error) {
                a_report.m_errors.emplace_back(error.what());
            }
        }
    }
    return jobs;
}

/// Returns the error, or nothing when the job was baked.
std::string RunJob(const Job& a_job, const OutputFolder& a_output) {
    try {
        a_output.Bake(a_job);
        return {};
    } catch (const BakeError& error) {
        // Caught ahead of the general case because its text already begins with the file and line,
        // which would otherwise be put in front twice.
        return error.what();
    } catch (const std::exception& error) {
        return BakeError(a_job.m_source, a_job.m_line, error.what()).what();
    }
}

std::vector<std::string> RunInParallel(const std::vector<Job>& a_jobs, const OutputFolder& a_output,
                                       const Progress& a_progress) {
    // Sized in advance, so that each worker writes to its own element without a lock and nothing
    // moves in memory.
    std::vector<std::string> results(a_jobs.size());
    std::atomic<size_t> next = 0;
    std::mutex reporting;
    int done = 0;
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
        workers.emplace_back([&] {
            // The atomic counter hands out each index once. With 3 jobs and 2 workers, 0, 1 and 2
            // are shared out, and each worker stops at the first number from 3 up.
            for (size_t index = next++; index < a_jobs.size(); index = next++) {
                results[index] = RunJob(a_jobs[index], a_output);
                // Held during the callback too, so progress arrives one call at a time with a
                // rising count. A slow callback makes the other workers wait.
                const std::scoped_lock lock(reporting);
                ++done;
                const Job& job = a_jobs[index];
                if (a_progress) a_progress(done, static_cast<int>(a_jobs.size()), job.m_folder + "/" + job.m_name);
            }
        });
    }
    // Destroying the threads joins them, so every result is written before the list is returned.
    workers.clear();
    return results;
}

}  // namespace

Report Bake(const fs::path& a_source, const fs::path& a_output, const Progress& a_progress) {
    if (!fs::is_directory(a_source)) return {.m_errors = {a_source.string() + " is not a folder"}};

    Report report;
    std::vector<Job> jobs = PlanJobs(a_source, report);
    const OutputFolder output(a_output);
    // A file that could not be read has planned no jobs, and its results would pass for stale.
    if (report.m_errors.empty()) output.RemoveAllBut(jobs);

    // The number erased is the number up to date: of 10 jobs with 7 current, 7 are counted and 3
    // are left to bake.
    report.m_upToDate =
        static_cast<int>(std::erase_if(jobs, [&](const Job& a_job) { return output.IsCurrent(a_job); }));
    // The results keep the order of the jobs, so the errors come out in the same order whichever
    // thread finishes first.
    for (std::string& error : RunInParallel(jobs, output, a_progress)) {
        if (error.empty()) {
            ++report.m_baked;
        } else {
            report.m_errors.push_back(std::move(error));
        }
    }
    return report;
}

}  // namespace baker
