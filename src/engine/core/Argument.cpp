/*
 * Reads a text argument as a number once, when it is made.
 */
#include "engine/core/Argument.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace engine {

Argument::Argument(std::string a_text) : m_number(a_text == "true" ? 1 : 0), m_text(std::move(a_text)) {
    // Text that does not start with a number leaves m_number as it was, so "true" keeps its 1.
    std::from_chars(m_text.data(), m_text.data() + m_text.size(), m_number);
}

int Argument::AsInt() const {
    return std::isnan(m_number) ? 0 : static_cast<int>(std::clamp<double>(m_number, INT_MIN, INT_MAX));
}

}  // namespace engine
