/*
 * Holds parsed data as raw text and children, and converts it only when a typed read asks for it.
 * Lists and maps share m_children, a map entry being a child with a key. Reads that do not fit go
 * through Fail, which throws with the node's own file and line.
 */
#include "engine/data/DataNode.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <type_traits>

namespace engine {
namespace {

// The whole text has to be a number that fits the type: for an int, "12" gives 12, while "12px",
// "3.5" and "99999999999" fail.
template <class Number>
Number ReadNumber(const DataNode& a_data, std::string_view a_what) {
    if (!a_data.IsScalar()) a_data.FailExpecting(a_what);
    std::string_view text = a_data.AsString();
    // std::from_chars accepts a minus sign but no plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) a_data.FailExpecting(a_what);
    if constexpr (std::is_floating_point_v<Number>) {
        // std::from_chars also reads "inf" and "nan", which are refused here.
        if (!std::isfinite(value)) a_data.FailExpecting(a_what);
    }
    return value;
}

}  // namespace

DataNode::DataNode(Kind a_kind, SourceLocation a_where, std::string a_text)
    : m_kind(a_kind), m_where(a_where), m_text(std::move(a_text)) {}

const std::string& DataNode::AsString() const {
    if (!IsScalar()) FailExpecting("a text");
    return m_text;
}

bool DataNode::AsBool() const {
    if (!IsScalar() || (m_text != "true" && m_text != "false")) FailExpecting("true or false");
    return m_text == "true";
}

int DataNode::AsInt() const {
    return ReadNumber<int>(*this, "a whole number");
}
std::int64_t DataNode::AsInt64() const {
    return ReadNumber<std::int64_t>(*this, "a whole number");
}
float DataNode::AsFloat() const {
    return ReadNumber<float>(*this, "a number");
}
double DataNode::AsDouble() const {
    return ReadNumber<double>(*this, "a number");
}

const std::vector<DataNode>& DataNode::AsList() const {
    if (!IsList() && !IsNull()) FailExpecting("a list");
    return m_children;
}

const std::vector<DataNode>& DataNode::AsMap() const {
    if (!IsMap() && !IsNull()) FailExpecting("a map");
    return m_children;
}

// Gives null for a missing key and on a null node, but fails on a scalar or a list, through AsMap.
const DataNode* DataNode::Find(std::string_view a_key) const {
    for (const DataNode& entry : AsMap()) {
        if (entry.m_key == a_key) return &entry;
    }
    return nullptr;
}

const DataNode& DataNode::Require(std::string_view a_key) const {
    const DataNode* entry = Find(a_key);
    if (!entry) Fail(fmt::format("expected the key '{}'", a_key));
    return *entry;
}

void DataNode::AllowKeys(std::initializer_list<std::string_view> a_keys) const {
    for (const DataNode& entry : AsMap()) {
        if (std::ranges::find(a_keys, entry.m_key) != a_keys.end()) continue;
        // Fails on the entry rather than the map, so that the message points to the line of the
        // unknown key.
        entry.Fail(fmt::format("unknown key '{}'; expected one of {}", entry.m_key, fmt::join(a_keys, ", ")));
    }
}

void DataNode::Fail(const std::string& a_message) const {
    throw FileFault(m_where, a_message);
}

void DataNode::FailExpecting(std::string_view a_what) const {
    // An int read of 3.5 under the key speed gives "expected a whole number for 'speed', found
    // '3.5'".
    const std::string found = IsScalar() ? "'" + m_text + "'" : IsList() ? "a list" : IsMap() ? "a map" : "nothing";
    Fail(fmt::format("expected {}{}, found {}", a_what, m_key.empty() ? "" : " for '" + m_key + "'", found));
}

void DataNode::Append(DataNode a_element) {
    // List elements carry no key; an old one would turn up in error messages.
    a_element.m_key.clear();
    m_children.push_back(std::move(a_element));
}

// Turns a null node into a map. A value for an existing key takes the old one's position, so the
// order of entries stays.
void DataNode::Set(std::string a_key, DataNode a_value) {
    if (IsNull()) m_kind = Kind::Map;
    a_value.m_key = std::move(a_key);
    const auto existing = std::ranges::find(m_children, a_value.m_key, &DataNode::m_key);
    if (existing != m_children.end()) {
        *existing = std::move(a_value);
    } else {
        m_children.push_back(std::move(a_value));
    }
}

void DataNode::Replace(DataNode a_value) {
    // The assignment below overwrites all members, so the key has to move into the new value
    // first.
    a_value.m_key = std::move(m_key);
    *this = std::move(a_value);
}

}  // namespace engine
