/*
 * Keeps the output folder in step with the jobs through one small text file per job, the stamp:
 * its first line is a hash of the job's inputs, and each further line is a file the job made,
 * relative to the root. A job is current while the hash matches and those files exist. Baking
 * swaps the old files for the new and writes the stamp last, and clearing out follows the stamps,
 * so files that no stamp lists are not touched.
 */
#include "baker/OutputFolder.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "baker/Files.h"

namespace baker {

namespace fs = std::filesystem;

namespace {

struct Stamp {
    std::string m_fingerprint;
    std::vector<std::string> m_files;
};

// A missing stamp reads as an empty fingerprint and no files, which IsCurrent takes as not baked
// and RemoveResults as nothing to remove.
Stamp ReadStamp(const fs::path& a_file) {
    Stamp stamp;
    std::ifstream stream(a_file);
    std::getline(stream, stamp.m_fingerprint);
    for (std::string line; std::getline(stream, line);) stamp.m_files.push_back(line);
    return stamp;
}

std::string FingerprintOf(const Job& a_job) {
    return std::to_string(std::hash<std::string>{}(a_job.m_inputs));
}

/// An empty folder for as long as this lives.
struct WorkFolder {
    explicit WorkFolder(fs::path a_path) : m_path(std::move(a_path)) {
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    ~WorkFolder() {
        // Removal takes an error code here because a destructor must not throw, least of all while
        // a failed bake unwinds.
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }

    fs::path m_path;
};

}  // namespace

OutputFolder::OutputFolder(const fs::path& a_root) : m_root(fs::absolute(a_root)), m_stamps(m_root / ".stamps") {
    fs::create_directories(m_stamps);
}

bool OutputFolder::IsCurrent(const Job& a_job) const {
    const Stamp stamp = ReadStamp(StampOf(a_job));
    return stamp.m_fingerprint == FingerprintOf(a_job) && !stamp.m_files.empty() &&
           std::ranges::all_of(stamp.m_files, [&](const std::string& a_file) { return fs::exists(m_root / a_file); });
}

void OutputFolder::Bake(const Job& a_job) const {
    const fs::path stampFile = StampOf(a_job);
    // For atlases.menu.stamp this is atlases.menu.results, in the stamps folder under the same
    // root, so the results can be renamed into place.
    const WorkFolder results(fs::path(stampFile).replace_extension("results"));
    const WorkFolder scratch(fs::path(stampFile).replace_extension("scratch"));
    a_job.m_bake(results.m_path, scratch.m_path);

    // Reached only once the job has succeeded, so a failed bake keeps the earlier files. The old
    // stamp goes too: if a move below fails, the job counts as not baked and runs again.
    RemoveResults(stampFile);
    fs::create_directories(m_root / a_job.m_folder);
    std::string stamp = FingerprintOf(a_job) + "\n";
    // The set gathers the whole listing before the first rename changes the folder, and puts the
    // stamp's lines in a fixed order.
    for (const fs::path& result : std::set<fs::path>(fs::directory_iterator(results.m_path), {})) {
        const fs::path file = a_job.m_folder / result.filename();
        fs::rename(result, m_root / file);
        stamp += file.string() + "\n";
    }
    WriteFile(stampFile, stamp);
}

void OutputFolder::RemoveAllBut(const std::vector<Job>& a_jobs) const {
    std::set<fs::path> wanted;
    for (const Job& job : a_jobs) wanted.insert(StampOf(job));
    for (const fs::path& stamp : FindFiles(m_stamps, ".stamp")) {
        if (!wanted.contains(stamp)) RemoveResults(stamp);
    }
}

fs::path OutputFolder::StampOf(const Job& a_job) const {
    return m_stamps / (a_job.m_folder + "." + a_job.m_name + ".stamp");
}

void OutputFolder::RemoveResults(const fs::path& a_stamp) const {
    for (const std::string& file : ReadStamp(a_stamp).m_files) fs::remove(m_root / file);
    fs::remove(a_stamp);
}

}  // namespace baker
