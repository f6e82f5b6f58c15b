/*
 * Turns text and numbers into JSON tokens, with one template behind both JsonNumber overloads.
 */
#include "drive/Json.h"

#include <fmt/core.h>
#include <cmath>

std::string JsonString(std::string_view a_text) {
    std::string json = "\"";
    for (const char letter : a_text) {
        if (letter == '"' || letter == '\\') json += '\\';
        // Where char is signed, the bytes of a UTF-8 letter are negative; without the cast they
        // would count as control characters.
        const bool isControl = static_cast<unsigned char>(letter) < ' ';
        json += isControl ? fmt::format("\\u{:04x}", static_cast<int>(letter)) : std::string(1, letter);
    }
    return json + '"';
}

namespace {

// Keeps the number's own type: 0.1f is written 0.1, where as a double it would be
// 0.10000000149011612.
template <class Number>
std::string JsonFraction(Number a_number) {
    if (!std::isfinite(a_number)) return "null";
    std::string json = fmt::format("{}", a_number);  // The shortest text that reads back exactly.
    if (json.find_first_of(".e") == std::string::npos) json += ".0";
    return json;
}

}  // namespace

std::string JsonNumber(float a_number) {
    return JsonFraction(a_number);
}

std::string JsonNumber(double a_number) {
    return JsonFraction(a_number);
}

std::string JsonWhole(double a_number) {
    return std::isfinite(a_number) ? fmt::format("{:.0f}", a_number) : "null";
}
