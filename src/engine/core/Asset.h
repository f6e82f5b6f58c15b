#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/AssetStore.h"
#include "engine/core/Fields.h"

namespace engine {

/// A shared, read-only T loaded from `assets/tables/**/<name>.yaml`. As a field, data gives the table's name, or
/// the contents in place. T is any field type, usually a Table or a struct with Describe.
template <class T>
class Asset {
public:
    /// Reading one by name loads its table.
    static constexpr bool kIsLoadedAhead = true;

    Asset() = default;

    static Asset Load(const std::string& a_name) {
        Asset asset;
        asset.m_value = Assets().Cached<const T>(a_name, [&] { return Make(Assets().Read("tables", a_name)); });
        return asset;
    }

    explicit operator bool() const { return m_value != nullptr; }
    const T* Ptr() const { return m_value.get(); }
    const T* operator->() const { return &**this; }
    const T& operator*() const {
        if (!m_value) ThrowNullReference();
        return *m_value;
    }

    void ReadData(const DataNode& a_data, const LoadContext&) {
        if (!a_data.IsScalar()) {
            m_value = Make(a_data);
        } else if (Assets().Exists("tables", a_data.AsString())) {
            *this = Load(a_data.AsString());
        } else {
            a_data.Fail("there is no table '" + a_data.AsString() + "'");
        }
    }

private:
    static std::shared_ptr<const T> Make(const DataNode& a_data) { return std::make_shared<T>(ReadAs<T>(a_data)); }

    std::shared_ptr<const T> m_value;
};

/// A table's rows as maps: with its `columns` naming the values of rows written as lists, and its `defaults` filled in.
std::vector<DataNode> ExpandTableRows(const DataNode& a_table);

/// A design table. In data: `list` holds the rows, and `columns` and `defaults` may shorten them.
template <class Row>
struct Table {
    void ReadData(const DataNode& a_data, const LoadContext& a_context) {
        for (const DataNode& row : ExpandTableRows(a_data)) list.push_back(ReadAs<Row>(row, a_context));
    }

    std::vector<Row> list;
};

}  // namespace engine
