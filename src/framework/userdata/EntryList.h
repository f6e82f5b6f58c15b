#pragma once

#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

/// The saved entries of one type, in definition order. Their addresses never change, so callers may keep them.
template <class Entry>
class EntryList {
public:
    Entry* Find(std::string_view a_name) const {
        const auto found = m_byName.find(a_name);
        return found != m_byName.end() ? found->second : nullptr;
    }

    /// Makes an entry for each new name and returns every other one to its default. The rows must outlive the list.
    template <class Row>
    void Init(const std::vector<Row>& a_rows) {
        for (const Row& row : a_rows) {
            if (Entry* entry = Find(row.m_name)) {
                entry->InitValue();
            } else {
                m_byName[row.m_name] = &m_entries.emplace_back(row);
            }
        }
    }

    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }

private:
    std::deque<Entry> m_entries;
    std::unordered_map<std::string_view, Entry*> m_byName;
};
