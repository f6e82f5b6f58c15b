/*
 * Wraps CLI11 so that callers register plain variables as options and get back either an exit code
 * or leave to go on. Registering only stores references; the variables are written during Parse
 * and must live until then.
 */
#include "engine/host/CommandLine.h"

#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <sstream>

namespace engine {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;
constexpr int kUsageExitCode = 2;

}  // namespace

CommandLine::CommandLine(const std::string& a_program, const std::string& a_description)
    : m_app(std::make_unique<CLI::App>(a_description, a_program)) {}

CommandLine::~CommandLine() = default;

void CommandLine::AddVersion(const std::string& a_version) {
    m_app->set_version_flag("--version", a_version);
}

void CommandLine::AddFlag(const std::string& a_name, bool& a_value, const std::string& a_help) {
    m_app->add_flag(a_name, a_value, a_help);
}

void CommandLine::AddText(const std::string& a_name, const std::string& a_kind, std::string& a_value,
                          const std::string& a_help) {
    m_app->add_option(a_name, a_value, a_help)->type_name(a_kind);
}

void CommandLine::AddNumber(const std::string& a_name, std::int64_t& a_value, std::int64_t a_min, std::int64_t a_max,
                            const std::string& a_help) {
    // The empty description keeps the range check from adding its own text to the help.
    m_app->add_option(a_name, a_value, a_help)->type_name("N")->check(CLI::Range(a_min, a_max).description(""));
}

void CommandLine::AddSize(const std::string& a_name, Vec2i& a_value, const std::string& a_help) {
    const auto read = [a_name, &a_value](const std::string& a_text) {
        std::istringstream text(a_text);
        char cross = 0;
        // All of the text must be used up: "1280x720" reads to the end, while "1280x720p" leaves a
        // letter over and is refused.
        const bool isRead = text >> a_value.x >> cross >> a_value.y && cross == 'x' && text.eof();
        if (!isRead || std::min(a_value.x, a_value.y) < kSmallestSide ||
            std::max(a_value.x, a_value.y) > kLargestSide) {
            throw CLI::ValidationError(a_name,
                                       fmt::format("expected WxH, each from {} to {}", kSmallestSide, kLargestSide));
        }
    };
    m_app->add_option_function<std::string>(a_name, read, a_help)->type_name("WxH");
}

std::optional<int> CommandLine::Parse(int a_count, char** a_arguments) {
    try {
        m_app->parse(a_count, a_arguments);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports help and version requests as exceptions too. Its exit prints the fitting
        // text and returns 0 for those; every other result becomes the usage code.
        return m_app->exit(error) == 0 ? 0 : kUsageExitCode;
    }
    return std::nullopt;
}

}  // namespace engine
