#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace CLI {
class App;
}

namespace engine {

/// A program's options, with `--help`. Each option writes to a variable that must outlive the parsing.
class CommandLine {
public:
    CommandLine(const std::string& a_program, const std::string& a_description);
    ~CommandLine();

    void AddVersion(const std::string& a_version);
    void AddFlag(const std::string& a_name, bool& a_value, const std::string& a_help);
    /// A name without dashes is a positional argument.
    void AddText(const std::string& a_name, const std::string& a_kind, std::string& a_value, const std::string& a_help);
    void AddNumber(const std::string& a_name, std::int64_t& a_value, std::int64_t a_min, std::int64_t a_max,
                   const std::string& a_help);
    /// Written WxH.
    void AddSize(const std::string& a_name, Vec2i& a_value, const std::string& a_help);

    /// The exit code when the program is to end here, having printed its help, its version or what was wrong.
    std::optional<int> Parse(int a_count, char** a_arguments);

private:
    std::unique_ptr<CLI::App> m_app;
};

}  // namespace engine
