/*
 * Loads the rows of "Texts" into a list and indexes them by key; lookups return pointers into that
 * list.
 */
#include "framework/localization/KVO_List_Localize.h"

#include "engine/core/RunLocal.h"
#include "framework/tables/LoadRows.h"

void KVO_List_Localize::ReadData(const engine::DataNode& a_data, const engine::LoadContext&) {
    const std::vector<engine::DataNode>& cells = a_data.AsList();
    if (cells.size() != 1 + kColumnCount) a_data.Fail("expected a key and nine texts");
    where = a_data.Where();
    key = cells[0].AsString();
    // Cell 0 is the key, so DE, which is 7, is read from cell 8.
    for (int column = 0; column < kColumnCount; ++column) texts[column] = cells[1 + column].AsString();
}

const KVO_List_LocalizeData& KVO_List_LocalizeData::Shared() {
    return engine::RunLocal<KVO_List_LocalizeData>();
}

KVO_List_LocalizeData::KVO_List_LocalizeData() : m_list(LoadRows<KVO_List_Localize>("Texts")) {
    // The index views the rows' own strings and addresses, so m_list must not change afterwards. A
    // repeated key is ignored by emplace, which keeps the first row.
    for (const KVO_List_Localize& row : m_list) m_byKey.emplace(row.key, &row);
}

const KVO_List_Localize* KVO_List_LocalizeData::Find(std::string_view a_key) const {
    const auto found = m_byKey.find(a_key);
    return found != m_byKey.end() ? found->second : nullptr;
}
