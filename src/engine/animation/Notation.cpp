/*
 * Cuts text into views and reads numbers from them; no characters are copied, so the text must
 * outlive the pieces.
 */
#include "engine/animation/Notation.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine::notation {

Words Split(std::string_view a_text, std::string_view a_separators) {
    Words pieces;
    size_t start = 0;
    while ((start = a_text.find_first_not_of(a_separators, start)) != std::string_view::npos) {
        // With no separator left the search gives npos, which min turns into the end of the text.
        const size_t end = std::min(a_text.find_first_of(a_separators, start), a_text.size());
        pieces.push_back(a_text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

Words SplitWords(std::string_view a_text) {
    return Split(a_text, " \n()");
}

std::optional<float> ToNumber(std::string_view a_word) {
    float number = 0;
    const char* last = a_word.data() + a_word.size();
    const auto [end, error] = std::from_chars(a_word.data(), last, number);
    // The whole word must be one finite number, so "1.5x", "inf" and an empty word give none.
    if (error != std::errc() || end != last || !std::isfinite(number)) return std::nullopt;
    return number;
}

bool TakeSuffix(std::string_view& a_text, char a_mark) {
    if (!a_text.ends_with(a_mark)) return false;
    a_text.remove_suffix(1);
    return true;
}

}  // namespace engine::notation
