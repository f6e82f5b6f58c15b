#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// A colour with straight alpha, each channel from 0 to 1. White unless set.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    /// Reads a palette name or `RRGGBB[AA]`, either with an optional `/alpha`.
    static std::optional<Color> Parse(std::string_view a_text);

    constexpr Color WithAlpha(float a_alpha) const { return {r, g, b, a_alpha}; }
    bool operator==(const Color&) const = default;
};

constexpr Color operator+(Color a_left, Color a_right) {
    return {a_left.r + a_right.r, a_left.g + a_right.g, a_left.b + a_right.b, a_left.a + a_right.a};
}
constexpr Color operator*(Color a_left, Color a_right) {
    return {a_left.r * a_right.r, a_left.g * a_right.g, a_left.b * a_right.b, a_left.a * a_right.a};
}
constexpr Color operator*(Color a_color, float a_factor) {
    return a_color * Color{a_factor, a_factor, a_factor, a_factor};
}
constexpr Color operator-(Color a_left, Color a_right) {
    return a_left + a_right * -1.0f;
}

}  // namespace engine
