#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>

/// Reads a whole text as a decimal number with an optional sign. Empty unless it is finite and fits a T.
template <class T>
std::optional<T> ParseNumber(std::string_view a_text) {
    if (a_text.starts_with('+') && !a_text.starts_with("+-")) a_text.remove_prefix(1);
    T value{};
    const char* end = a_text.data() + a_text.size();
    const auto [stop, error] = std::from_chars(a_text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}
