#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Argument.h"
#include "engine/data/DataNode.h"

namespace engine {

class Component;
class Node;
class Object;

/// What a value is read for: references are looked up from `m_node`, which is null in a table.
struct LoadContext {
    Node* m_node = nullptr;
};

/// Originals and their copies while a subtree is cloned.
using CloneMap = std::unordered_map<const Object*, Object*>;

/// The value types that animation can drive; an enumeration counts as Int.
enum class FieldKind { Other, Bool, Int, Float, String, Vec2, Vec3, Vec4, Color };

/// How values of one C++ type are loaded and cloned.
struct FieldType {
    FieldKind m_kind;
    void (*m_read)(void* a_value, const DataNode& a_data, const LoadContext& a_context);
    void (*m_clone)(void* a_to, const void* a_from, const CloneMap& a_copies);
    /// For values that name an asset which reading them loads: reads one and lets it go, leaving the asset loaded.
    void (*m_readAhead)(const DataNode& a_data) = nullptr;
};

/// One declared field.
struct Field {
    /// Data must set it.
    Field& Required() {
        m_isRequired = true;
        return *this;
    }
    /// Its texts name things of a kind ("cue", "text"), which the asset check resolves. Empty texts name nothing.
    Field& Names(const char* a_kind) {
        m_namedKind = a_kind;
        return *this;
    }
    void* In(void* a_object) const { return static_cast<std::byte*>(a_object) + m_offset; }
    const void* In(const void* a_object) const { return static_cast<const std::byte*>(a_object) + m_offset; }

    std::string_view m_name;
    std::ptrdiff_t m_offset = 0;
    const FieldType* m_type = nullptr;
    const char* m_namedKind = nullptr;
    bool m_isRequired = false;
};

/// One operation that can be called by name.
struct NamedMethod {
    std::string_view m_name;
    std::function<void(Component&, const Argument&)> m_call;
};

/// The declaration of a component type or a row type.
struct TypeInfo {
    enum Hook : unsigned { kStep = 1, kUpdate = 2, kLateUpdate = 4 };

    /// Takes its name from the C++ type, without namespaces.
    explicit TypeInfo(const std::type_info& a_type);

    const Field* FindField(std::string_view a_name) const;
    const NamedMethod* FindMethod(std::string_view a_name) const;
    /// Sets the fields that a map names; a list sets them in their declared order. A null value sets nothing.
    void Read(void* a_object, const DataNode& a_data, const LoadContext& a_context) const;
    void Clone(void* a_to, const void* a_from, const CloneMap& a_copies) const;

    std::string m_name;
    std::vector<Field> m_fields;
    std::vector<NamedMethod> m_methods;
    std::unique_ptr<Component> (*m_create)() = nullptr;
    unsigned m_hooks = 0;  ///< The per-frame hooks that the type overrides.
};

/// A type's name without its namespaces.
std::string ShortTypeName(const std::type_info& a_type);

/// Makes a component type known to data, under its own name unless another is given.
void RegisterComponentType(const TypeInfo& a_type, std::string_view a_name = {});
const TypeInfo* FindComponentType(std::string_view a_name);

}  // namespace engine
