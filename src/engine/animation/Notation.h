#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// Splits the one-line notations of tracks, events and conditions.
namespace engine::notation {

using Words = std::vector<std::string_view>;

/// The non-empty pieces between any of the separators.
Words Split(std::string_view a_text, std::string_view a_separators);

/// Brackets only help the reader, so they count as spaces.
Words SplitWords(std::string_view a_text);

std::optional<float> ToNumber(std::string_view a_word);

/// Removes a trailing mark such as '?', and tells whether it was there.
bool TakeSuffix(std::string_view& a_text, char a_mark);

}  // namespace engine::notation
