/*
 * Reads a curve from one line and finds where a moment falls in it. Parse picks one of three
 * forms: a leading "wave", a constant when there is no comma, or keys split at the commas.
 * ParseKey takes the time and easing off a key and leaves the rest to ParseValue, which also reads
 * constants. The result holds either a wave or at least one key, and SpanAt relies on the latter.
 */
#include "engine/animation/Curve.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <stdexcept>

#include "engine/animation/Notation.h"
#include "engine/core/Color.h"

namespace engine {
namespace {

using namespace notation;

constexpr std::string_view kRangeMark = "..";

float RequireNumber(std::string_view a_word, std::string_view a_what) {
    if (const auto number = ToNumber(a_word)) return *number;
    throw std::invalid_argument(fmt::format("expected {}, found '{}'", a_what, a_word));
}

Wave ParseWave(const Words& a_words, float a_neutral) {
    if (a_words.size() != 3 && a_words.size() != 4) throw std::invalid_argument("expected 'wave SIZE PERIOD [PHASE]'");
    Wave wave;
    const std::string_view size = a_words[1];
    // "2..6" gives centre 4 and amplitude 2, while a lone "2" swings by 2 about the neutral value.
    if (const size_t mark = size.find(kRangeMark); mark != std::string_view::npos) {
        const float low = RequireNumber(size.substr(0, mark), "the wave's low value");
        const float high = RequireNumber(size.substr(mark + kRangeMark.size()), "the wave's high value");
        wave.m_centre = (low + high) / 2;
        wave.m_amplitude = (high - low) / 2;
    } else {
        wave.m_centre = a_neutral;
        wave.m_amplitude = RequireNumber(size, "the wave's size");
    }
    wave.m_period = RequireNumber(a_words[2], "the wave's period");
    if (wave.m_period <= 0) throw std::invalid_argument("a wave's period must be above 0");
    if (a_words.size() == 4) wave.m_phase = RequireNumber(a_words[3], "the wave's phase");
    return wave;
}

CurveKey ParseValue(std::span<const std::string_view> a_words) {
    if (a_words.empty()) throw std::invalid_argument("expected a value after each time");
    // Must come before the loop below, since m_numbers has four places.
    if (a_words.size() > 4) throw std::invalid_argument("too many values in one key; is a comma missing?");
    CurveKey key;
    key.m_text = fmt::format("{}", fmt::join(a_words, " "));
    // Several words must all be numbers, while a single word may also be plain text.
    if (a_words.size() > 1 || ToNumber(a_words[0])) {
        for (const auto word : a_words) key.m_numbers[key.m_numberCount++] = RequireNumber(word, "a number or easing");
    }
    if (const auto color = Color::Parse(key.m_text)) key.m_color = glm::vec4(color->r, color->g, color->b, color->a);
    if (key.m_text == "on" || key.m_text == "true") key.m_flag = true;
    if (key.m_text == "off" || key.m_text == "false") key.m_flag = false;
    return key;
}

CurveKey ParseKey(Words a_words, Easing a_easing) {
    if (a_words.empty()) throw std::invalid_argument("expected a key between the commas");
    const float time = RequireNumber(a_words[0], "a time");
    // An easing is taken off only if a value remains, so in "1 smooth" the word smooth is the
    // value itself.
    if (const auto named = Easing::Parse(a_words.back()); named && a_words.size() > 2) {
        a_easing = *named;
        a_words.pop_back();
    }
    CurveKey key = ParseValue(std::span(a_words).subspan(1));
    key.m_time = time;
    key.m_easing = a_easing;
    return key;
}

}  // namespace

// The phase counts in periods: with .25 the wave starts at centre + amplitude.
float Wave::At(double a_seconds) const {
    return m_centre + m_amplitude * float(std::sin(2 * std::numbers::pi * (a_seconds / m_period + m_phase)));
}

Curve Curve::Parse(std::string_view a_text, Easing a_defaultEasing, float a_neutral) {
    Curve curve;
    const Words words = SplitWords(a_text);
    if (words.size() > 1 && words[0] == "wave") {
        curve.m_wave = ParseWave(words, a_neutral);
    } else if (a_text.find(',') == std::string_view::npos) {
        curve.m_keys.push_back(ParseValue(words));
    } else {
        for (const auto piece : Split(a_text, ","))
            curve.m_keys.push_back(ParseKey(SplitWords(piece), a_defaultEasing));
        // Split drops empty pieces, so a text of commas alone arrives here with no keys.
        if (curve.m_keys.empty()) throw std::invalid_argument("expected keys");
        if (curve.m_keys[0].m_time < 0 || !std::ranges::is_sorted(curve.m_keys, {}, &CurveKey::m_time)) {
            throw std::invalid_argument("the keys' times must rise from 0");
        }
    }
    return curve;
}

Curve::Span Curve::SpanAt(float a_time) const {
    // Finds the first key later than the moment, so a key at exactly that moment counts as passed,
    // and of keys that share a time the last one wins. This also keeps the divisor below above 0.
    const auto to = std::ranges::upper_bound(m_keys, a_time, {}, &CurveKey::m_time);
    if (to == m_keys.begin()) return {&m_keys.front(), &m_keys.front(), 0};
    if (to == m_keys.end()) return {&m_keys.back(), &m_keys.back(), 0};
    const auto from = to - 1;
    // The easing belongs to the key being approached. Between keys at 1 and 3, time 1.5 passes .25
    // to it.
    return {&*from, &*to, to->m_easing((a_time - from->m_time) / (to->m_time - from->m_time))};
}

}  // namespace engine
