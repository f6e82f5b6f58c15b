// Finds the names that string literals in the game's code give to data.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <string_view>

#include "engine/host/AssetCheck.h"
#include "framework/check/GameAssetCheck.h"

using namespace engine;

namespace {

// `marker` is compared with the start of a literal in kByPrefix, but with the end of the code
// before it in kByCall.
struct KindRule {
    std::string_view marker;
    const char* kind;
};

constexpr KindRule kByPrefix[] = {
    {"TXT_", "text or stem"},
    {"SE_", "cue"},
    {"BGM_", "cue"},
    {"FX_", "effect"},
    {"CONST_STR_", "global string"},
    {"PRM_INT_", "entry or stem"},
    {"PRM_FLT_", "entry or stem"},
    {"PRM_FLAG_", "entry or stem"},
    {"PRM_STR_", "entry or stem"},
    {"PRM_DATE_", "entry or stem"},
    {"PRM_INV_", "entry or stem"},
};

// The marker must touch the opening quote, so a literal that is a later argument, or follows a
// space, is not matched here.
constexpr KindRule kByCall[] = {
    {"GotoScene(", "scene"}, {"NextScene(", "scene"},          {"LoadScene(", "scene"},
    {"Exec(", "command"},    {"SetGlobalCommand(", "command"},
};

// Rejects pieces from which code goes on to build a name: `SE_JUMP` passes, `TXT_RANK_` and
// `TXT_{}` do not.
bool IsWholeName(std::string_view a_text) {
    const auto isNameCharacter = [](unsigned char a_byte) { return std::isalnum(a_byte) || a_byte == '_'; };
    return !a_text.ends_with('_') && std::ranges::all_of(a_text, isNameCharacter);
}

/// The kind of thing that a literal names, judged by its prefix or by the call that takes it; null for none.
const char* KindOf(std::string_view a_before, std::string_view a_literal, std::string_view a_after) {
    if (a_literal.empty() || a_after.starts_with(" +")) return nullptr;
    // Calls are tried before prefixes, and without IsWholeName, because a command may contain
    // spaces and brackets.
    for (const KindRule& rule : kByCall) {
        if (a_before.ends_with(rule.marker)) return rule.kind;
    }
    for (const KindRule& rule : kByPrefix) {
        if (a_literal.starts_with(rule.marker) && IsWholeName(a_literal)) return rule.kind;
    }
    return nullptr;
}

/// The position of the quote that closes the one at `a_open`; the line's length when there is none.
size_t ClosingQuote(std::string_view a_line, size_t a_open) {
    // A backslash skips the character after it, so an escaped quote does not close the literal. A
    // backslash at the end of the line carries `at` one past the size, which the min below
    // corrects.
    size_t at = a_open + 1;
    while (at < a_line.size() && a_line[at] != '"') at += a_line[at] == '\\' ? 2 : 1;
    return std::min(at, a_line.size());
}

void CheckLine(AssetCheck& a_check, std::string_view a_line, SourceLocation a_where) {
    if (a_line.find("// not a key") != std::string_view::npos) return;
    // The search for `//` starts after the last closed literal, so slashes inside a string do not
    // end the scan, while a real comment does. With no quote left, `open` is npos and the loop
    // stops.
    for (size_t open = a_line.find('"'), code = 0; open < a_line.find("//", code); open = a_line.find('"', code)) {
        const size_t close = ClosingQuote(a_line, open);
        if (close == a_line.size()) return;
        code = close + 1;
        const std::string_view literal = a_line.substr(open + 1, close - open - 1);
        if (const char* kind = KindOf(a_line.substr(0, open), literal, a_line.substr(code))) {
            a_check.Resolve(kind, std::string(literal), a_where);
        }
    }
}

}  // namespace

void CheckSourceNames(AssetCheck& a_check, const std::filesystem::path& a_folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(a_folder)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::ifstream stream(entry.path());
        SourceLocation where = SourceLocation::In(entry.path());
        // The line number advances together with the reads, so a report names the line that was
        // just checked.
        for (std::string line; std::getline(stream, line); ++where.m_line) CheckLine(a_check, line, where);
    }
}
