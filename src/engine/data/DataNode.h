#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/DataError.h"

namespace engine {

/// One value of a data file, with the place it came from. Reading it as the wrong type throws a DataError.
class DataNode {
public:
    enum class Kind { Null, Scalar, List, Map };

    DataNode() = default;
    DataNode(Kind a_kind, SourceLocation a_where, std::string a_text = {});

    bool IsNull() const { return m_kind == Kind::Null; }
    bool IsScalar() const { return m_kind == Kind::Scalar; }
    bool IsList() const { return m_kind == Kind::List; }
    bool IsMap() const { return m_kind == Kind::Map; }
    SourceLocation Where() const { return m_where; }
    /// The key under which this value stands in its map.
    const std::string& Key() const { return m_key; }

    const std::string& AsString() const;
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    /// The elements of a list; null counts as an empty list.
    const std::vector<DataNode>& AsList() const;
    /// The entries of a map in file order, each with its Key(); null counts as an empty map.
    const std::vector<DataNode>& AsMap() const;

    /// The entry of a map, or null when it has none of that key.
    const DataNode* Find(std::string_view a_key) const;
    const DataNode& Require(std::string_view a_key) const;
    /// Fails on a map that has any other key.
    void AllowKeys(std::initializer_list<std::string_view> a_keys) const;

    [[noreturn]] void Fail(const std::string& a_message) const;
    /// Fails with "expected `a_what`, found ...".
    [[noreturn]] void FailExpecting(std::string_view a_what) const;

    void Append(DataNode a_element);
    /// Adds an entry to a map, or replaces the one of that key.
    void Set(std::string a_key, DataNode a_value);
    /// The elements or entries, for code that rewrites data.
    std::vector<DataNode>& Children() { return m_children; }
    /// Takes another value and keeps this node's key.
    void Replace(DataNode a_value);

private:
    Kind m_kind = Kind::Null;
    SourceLocation m_where;
    std::string m_key;
    std::string m_text;
    std::vector<DataNode> m_children;
};

}  // namespace engine
