/*
 * Parses colours from text, looking in the palette file first and then trying hex digits. The
 * palette is loaded through RunLocal when Parse asks for it, and its own entries must be hex, so
 * they can't name one another or carry a `/alpha`.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <cstdint>
#include <map>

#include "engine/core/AssetStore.h"
#include "engine/core/RunLocal.h"

namespace engine {
namespace {

std::optional<Color> ParseHex(std::string_view a_text) {
    if (a_text.starts_with('#')) a_text.remove_prefix(1);
    if (a_text.size() != 6 && a_text.size() != 8) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = a_text.data() + a_text.size();
    if (std::from_chars(a_text.data(), end, value, 16).ptr != end) return std::nullopt;
    // Six digits get an opaque alpha byte: FF8000 becomes FF8000FF, so red is 1, green 128/255,
    // blue 0 and alpha 1.
    if (a_text.size() == 6) value = value << 8 | 0xFF;
    const auto channel = [value](int a_shift) { return static_cast<float>(value >> a_shift & 0xFF) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

struct Palette {
    Palette() {
        const DataNode data = Assets().ReadTopFile("palette");
        for (const DataNode& entry : data.AsMap()) {
            const std::optional<Color> color = ParseHex(entry.AsString());
            if (!color) entry.FailExpecting("RRGGBB or RRGGBBAA");
            m_colors[entry.Key()] = *color;
        }
    }

    // `std::less<>` lets Parse look up a string_view without building a string.
    std::map<std::string, Color, std::less<>> m_colors;
};

}  // namespace

std::optional<Color> Color::Parse(std::string_view a_text) {
    const std::size_t slash = a_text.find('/');
    const std::string_view name = a_text.substr(0, slash);
    const auto& palette = RunLocal<Palette>().m_colors;
    const auto named = palette.find(name);
    std::optional<Color> color = named != palette.end() ? named->second : ParseHex(name);
    if (!color || slash == std::string_view::npos) return color;

    const char* end = a_text.data() + a_text.size();
    const auto result = std::from_chars(a_text.data() + slash + 1, end, color->a);
    // The alpha after the slash replaces any from the hex digits, so `FF800080/0.5` has alpha 0.5.
    // A bare slash, trailing characters, NaN or a value such as 1.5 rejects the whole text.
    const bool isValid = result.ec == std::errc() && result.ptr == end && color->a >= 0 && color->a <= 1;
    return isValid ? color : std::nullopt;
}

}  // namespace engine
