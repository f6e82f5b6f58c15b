#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Helpers that treat UTF-8 text by character, so that nothing is ever cut inside one.
namespace engine::utf8 {

/// Stands in for each byte that is not part of a well-formed character.
constexpr char32_t kReplacement = 0xFFFD;

/// Reads the character at `a_offset`, which must lie inside the text, and moves the offset past it.
char32_t Next(std::string_view a_text, size_t& a_offset);

void Append(std::string& a_text, char32_t a_character);

std::u32string Decode(std::string_view a_text);
std::string Encode(std::u32string_view a_characters);

/// The number of characters.
int Length(std::string_view a_text);

}  // namespace engine::utf8
