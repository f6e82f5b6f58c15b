/*
 * Fills, checks and copies objects through lists of field descriptions, and keeps a registry of
 * component types by name. Read takes either a list, matched to the fields by position, or a map,
 * matched by key; it hands each value that is not null to the reader of the field's type and then
 * checks the required fields.
 */
#include "engine/core/TypeInfo.h"

#include <cxxabi.h>
#include <fmt/format.h>
#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/core/NameMentions.h"

namespace engine {
namespace {

// A local static is built on first use, so types can register during static initialisation in any
// order. std::less<> allows lookups by string_view without making a string.
std::map<std::string, const TypeInfo*, std::less<>>& ComponentTypes() {
    static std::map<std::string, const TypeInfo*, std::less<>> s_types;
    return s_types;
}

void ReadField(const Field& a_field, void* a_object, const DataNode& a_value, const LoadContext& a_context) {
    // Null leaves the field at the value it has; for a required field the check in Read then
    // fails.
    if (a_value.IsNull()) return;
    a_field.m_type->m_read(a_field.In(a_object), a_value, a_context);
    if (a_field.m_namedKind) NameMentions::Note(a_field.m_namedKind, a_value);
}

[[noreturn]] void FailUnknownField(const TypeInfo& a_type, const DataNode& a_entry) {
    std::vector<std::string_view> names;
    for (const Field& field : a_type.m_fields) names.push_back(field.m_name);
    a_entry.Fail(
        fmt::format("{} has no field '{}'; expected one of: {}", a_type.m_name, a_entry.Key(), fmt::join(names, ", ")));
}

const DataNode* ValueOf(const DataNode& a_data, const Field& a_field, std::size_t a_index) {
    if (!a_data.IsList()) return a_data.Find(a_field.m_name);
    return a_index < a_data.AsList().size() ? &a_data.AsList()[a_index] : nullptr;
}

}  // namespace

std::string ShortTypeName(const std::type_info& a_type) {
    // __cxa_demangle returns memory from malloc, hence free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> full(
        abi::__cxa_demangle(a_type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view name = full ? full.get() : a_type.name();
    // `engine::Ref<engine::Node>` is cut to `engine::Ref` and then to `Ref`. The arguments go
    // first, as the last colon may stand inside them. Without a colon rfind gives npos, and npos +
    // 1 is 0, so the whole name stays.
    const std::string_view plain = name.substr(0, name.find('<'));
    return std::string(plain.substr(plain.rfind(':') + 1));
}

TypeInfo::TypeInfo(const std::type_info& a_type) : m_name(ShortTypeName(a_type)) {}

const Field* TypeInfo::FindField(std::string_view a_name) const {
    const auto found = std::ranges::find(m_fields, a_name, &Field::m_name);
    return found == m_fields.end() ? nullptr : &*found;
}

const NamedMethod* TypeInfo::FindMethod(std::string_view a_name) const {
    // From the back, so that a derived type's method hides its base's.
    const auto found = std::find_if(m_methods.rbegin(), m_methods.rend(),
                                    [a_name](const NamedMethod& a_method) { return a_method.m_name == a_name; });
    return found == m_methods.rend() ? nullptr : &*found;
}

void TypeInfo::Read(void* a_object, const DataNode& a_data, const LoadContext& a_context) const {
    if (a_data.IsList()) {
        const auto& values = a_data.AsList();
        if (values.size() > m_fields.size()) {
            a_data.Fail(fmt::format("expected at most {} values for {}", m_fields.size(), m_name));
        }
        // With three fields, a list of two values sets the first two and leaves the third alone,
        // so the order of m_fields is part of the data format.
        for (std::size_t index = 0; index < values.size(); ++index) {
            ReadField(m_fields[index], a_object, values[index], a_context);
        }
    } else {
        for (const DataNode& entry : a_data.AsMap()) {
            const Field* field = FindField(entry.Key());
            if (!field) FailUnknownField(*this, entry);
            ReadField(*field, a_object, entry, a_context);
        }
    }
    for (std::size_t index = 0; index < m_fields.size(); ++index) {
        const Field& field = m_fields[index];
        if (!field.m_isRequired) continue;
        const DataNode* value = ValueOf(a_data, field, index);
        if (!value || value->IsNull()) a_data.Fail(fmt::format("{} needs the field '{}'", m_name, field.m_name));
    }
}

void TypeInfo::Clone(void* a_to, const void* a_from, const CloneMap& a_copies) const {
    for (const Field& field : m_fields) field.m_type->m_clone(field.In(a_to), field.In(a_from), a_copies);
}

void RegisterComponentType(const TypeInfo& a_type, std::string_view a_name) {
    // emplace keeps an existing entry: the same type may register again under its name, while a
    // different one throws. The map stores only the address, so a_type has to outlive its use
    // there.
    const auto [entry, isNew] = ComponentTypes().emplace(a_name.empty() ? a_type.m_name : a_name, &a_type);
    if (entry->second != &a_type) throw std::logic_error("two component types are named " + entry->first);
}

const TypeInfo* FindComponentType(std::string_view a_name) {
    const auto found = ComponentTypes().find(a_name);
    return found == ComponentTypes().end() ? nullptr : found->second;
}

}  // namespace engine
