/*
 * Turns the short forms of a design table into plain rows: values written as a list get their
 * column names first, and then the defaults fill what is still unset.
 */
#include "engine/core/Asset.h"

namespace engine {
namespace {

DataNode NameValues(const DataNode& a_row, const DataNode& a_columns) {
    const auto& names = a_columns.AsList();
    // A row may be shorter than the columns: [a, b] under three columns sets the first two and
    // leaves the third to the defaults.
    if (a_row.AsList().size() > names.size())
        a_row.FailExpecting("at most " + std::to_string(names.size()) + " values");
    DataNode row(DataNode::Kind::Map, a_row.Where());
    for (std::size_t index = 0; index < a_row.AsList().size(); ++index) {
        row.Set(names[index].AsString(), a_row.AsList()[index]);
    }
    return row;
}

}  // namespace

std::vector<DataNode> ExpandTableRows(const DataNode& a_table) {
    a_table.AllowKeys({"list", "columns", "defaults"});
    const DataNode* columns = a_table.Find("columns");
    const DataNode* defaults = a_table.Find("defaults");
    std::vector<DataNode> rows;
    for (const DataNode& written : a_table.Require("list").AsList()) {
        DataNode& row = rows.emplace_back(columns && written.IsList() ? NameValues(written, *columns) : written);
        if (!defaults) continue;
        for (const DataNode& fallback : defaults->AsMap()) {
            const DataNode* own = row.Find(fallback.Key());
            // A written null counts as unset and takes the default, while 0 or false stays.
            if (!own || own->IsNull()) row.Set(fallback.Key(), fallback);
        }
    }
    return rows;
}

}  // namespace engine
