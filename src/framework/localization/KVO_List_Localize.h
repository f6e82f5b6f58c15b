#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/TypeInfo.h"

/// One text in every language. In data it is the list `[key, JPN, INT, ZHC, ZHT, KO, FR, IT, DE, ES]`.
struct KVO_List_Localize {
    static constexpr int kColumnCount = 9;

    void ReadData(const engine::DataNode& a_data, const engine::LoadContext&);

    std::string key;
    /// Indexed by KVO_Localize::Language.
    std::array<std::string, kColumnCount> texts;
    engine::SourceLocation where;
};

/// The text table.
class KVO_List_LocalizeData {
public:
    /// This run's table, loaded on first use.
    static const KVO_List_LocalizeData& Shared();

    KVO_List_LocalizeData();
    KVO_List_LocalizeData(const KVO_List_LocalizeData&) = delete;

    const std::vector<KVO_List_Localize>& List() const { return m_list; }
    /// The first row with the key, or null.
    const KVO_List_Localize* Find(std::string_view a_key) const;

private:
    std::vector<KVO_List_Localize> m_list;
    std::unordered_map<std::string_view, const KVO_List_Localize*> m_byKey;
};
