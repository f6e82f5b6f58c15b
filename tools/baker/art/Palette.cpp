/*
 * Fills the palette's colours into SVG and CSS text before anything parses it, so that later steps
 * see plain hex values.
 */
#include "baker/art/Palette.h"

#include <algorithm>

#include "baker/BakeError.h"
#include "engine/data/Yaml.h"

namespace baker {

Palette::Palette(const std::filesystem::path& a_file) {
    if (!std::filesystem::exists(a_file)) return;
    const engine::DataNode colors = engine::ReadYamlFile(a_file);
    // The palette lists its values without the hash sign.
    for (const engine::DataNode& color : colors.AsMap()) m_hexByName[color.Key()] = "#" + color.AsString();
}

std::string Palette::ReadWithColors(const std::filesystem::path& a_file) const {
    constexpr std::string_view kOpening = "var(--";
    std::string text = engine::ReadWholeFile(a_file);
    for (size_t at = text.find(kOpening); at != std::string::npos; at = text.find(kOpening, at)) {
        const size_t nameStart = at + kOpening.size();
        // A quote or line end also stops the name, so an unclosed variable does not swallow the
        // text after it.
        const std::string name = text.substr(nameStart, text.find_first_of(")\"\n", nameStart) - nameStart);
        const auto color = m_hexByName.find(name);
        if (color == m_hexByName.end()) {
            const long line = 1 + std::ranges::count(std::string_view(text).substr(0, at), '\n');
            throw BakeError(a_file, line, "the palette has no colour '" + name + "'");
        }
        // The extra 1 is the closing bracket: var(--ink) is 6 + 3 + 1 characters.
        text.replace(at, kOpening.size() + name.size() + 1, color->second);
    }
    return text;
}

}  // namespace baker
