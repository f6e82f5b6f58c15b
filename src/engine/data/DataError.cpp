/*
 * Keeps one lasting copy of each file name for source locations to point to, and puts the location
 * before an error's message.
 */
#include "engine/data/DataError.h"

#include <fmt/core.h>
#include <mutex>
#include <set>

namespace engine {

SourceLocation SourceLocation::In(const std::string& a_file, int a_line) {
    // The asset baker parses on several threads.
    static std::mutex s_mutex;
    static std::set<std::string> s_files;
    const std::lock_guard lock(s_mutex);
    // Inserting into a std::set moves no elements, so pointers handed out earlier stay valid.
    return {s_files.insert(a_file).first->c_str(), a_line};
}

DataError::DataError(SourceLocation a_where, const std::string& a_message)
    : std::runtime_error(fmt::format("{}:{}: {}", a_where.m_file, a_where.m_line, a_message)) {}

}  // namespace engine
