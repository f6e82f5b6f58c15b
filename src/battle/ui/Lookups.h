#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Shortcuts.h"

/// How the battle's screens find the text or the picture that belongs to a table row.
namespace LQM::UI {

/// The text whose key is the prefix followed by the number.
inline std::string NumberedText(std::string_view a_prefix, int a_number) {
    return ui::TextOf(std::string(a_prefix) + std::to_string(a_number));
}

/// An id beyond the list gives an empty picture, or white.
template <class T>
T EntryAt(const std::vector<T>& a_list, int a_id) {
    return a_id >= 0 && a_id < std::ssize(a_list) ? a_list[static_cast<std::size_t>(a_id)] : T{};
}

/// The first row whose column holds the value, or null.
template <class Row>
const Row* RowWith(const std::vector<Row>& a_rows, int Row::*a_column, int a_value) {
    const auto found = std::ranges::find(a_rows, a_value, a_column);
    return found == a_rows.end() ? nullptr : &*found;
}

}  // namespace LQM::UI
