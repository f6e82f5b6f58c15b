#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A place in a data file.
struct SourceLocation {
    const char* m_file = "";  ///< Lives as long as the program.
    int m_line = 0;

    static SourceLocation In(const std::string& a_file, int a_line = 1);
};

/// A fault in a data file. The message reads "file:line: what was expected".
class DataError : public std::runtime_error {
public:
    DataError(SourceLocation a_where, const std::string& a_message);
    /// For a fault that has no place, such as a file that code asked for and that does not exist.
    explicit DataError(const std::string& a_message) : std::runtime_error(a_message) {}
};

/// A fault in the text of a data file: its syntax, an unknown key, a wrong type or a name that nothing has. What was
/// being built from the file is incomplete, so the run ends with it rather than playing on.
class FileFault : public DataError {
public:
    using DataError::DataError;
};

}  // namespace engine
