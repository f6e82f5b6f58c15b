#include "drive/Json.h"

#include <fmt/core.h>

std::string JsonString(std::string_view a_text) {
    std::string json = "\"";
    for (const char letter : a_text) {
        if (letter == '"' || letter == '\\') json += '\\';
        const bool isControl = static_cast<unsigned char>(letter) < ' ';
        json += isControl ? fmt::format("\\u{:04x}", static_cast<int>(letter)) : std::string(1, letter);
    }
    return json + '"';
}
