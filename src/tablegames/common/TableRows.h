#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

/// The row at a position, or the nearest one: a free battle offers more levels than a table may have rows.
template <class Row>
const Row& NearestRow(const std::vector<Row>& a_rows, int a_position) {
    if (a_rows.empty()) throw std::out_of_range("a table game's design table has no rows");
    return a_rows[std::clamp(a_position, 0, static_cast<int>(a_rows.size()) - 1)];
}
