#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Asset.h"

/// Reads the rows of a design table and of its topic files. Throws a DataError on a fault.
template <class Row>
std::vector<Row> LoadRows(std::string_view a_table) {
    return engine::ReadAs<engine::Table<Row>>(engine::Assets().Read("tables", a_table)).list;
}
