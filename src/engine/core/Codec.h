#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"

/// How each type of field is read from data and cloned.
///
/// A type of your own becomes a field type in one of two ways: with `static void Describe(Fields<T>&)` it is read
/// as a map of its fields; with `void ReadData(const DataNode&, const LoadContext&)` it reads itself.
namespace engine {

template <class T>
class Fields;
template <class T>
const TypeInfo& TypeOf();

void ReadValue(bool& a_value, const DataNode& a_data, const LoadContext&);
void ReadValue(int& a_value, const DataNode& a_data, const LoadContext&);
void ReadValue(std::int64_t& a_value, const DataNode& a_data, const LoadContext&);
void ReadValue(float& a_value, const DataNode& a_data, const LoadContext&);
void ReadValue(double& a_value, const DataNode& a_data, const LoadContext&);
void ReadValue(std::string& a_value, const DataNode& a_data, const LoadContext&);
/// `[x, y]`, or one number for both.
void ReadValue(Vec2& a_value, const DataNode& a_data, const LoadContext&);
void ReadValue(Vec2i& a_value, const DataNode& a_data, const LoadContext&);
/// `[x, y, z]`, `[x, y]` (z stays), or one number for all three.
void ReadValue(Vec3& a_value, const DataNode& a_data, const LoadContext&);
void ReadValue(Vec4& a_value, const DataNode& a_data, const LoadContext&);
void ReadValue(Rect& a_value, const DataNode& a_data, const LoadContext&);
/// See Color::Parse; also `[r, g, b]` or `[r, g, b, a]`.
void ReadValue(Color& a_value, const DataNode& a_data, const LoadContext&);
void ReadValue(LayerMask& a_value, const DataNode& a_data, const LoadContext&);

/// By name, or by number.
int ReadEnum(const DataNode& a_data, const EnumNames& a_names);
/// Follows a reference written in data to the node or component that `a_accepts`; see docs/content.md.
Object* ResolveReference(const DataNode& a_data, const LoadContext& a_context, bool (*a_accepts)(Object*),
                         const std::type_info& a_type);

template <class T>
struct Codec {
    static constexpr bool kReadsItself = requires(T & a_value) { a_value.ReadData(DataNode(), LoadContext()); };
    static constexpr bool kIsDescribed = requires { &T::Describe; };

    static void Read(T& a_value, const DataNode& a_data, const LoadContext& a_context) {
        if constexpr (std::is_enum_v<T>) {
            a_value = static_cast<T>(ReadEnum(a_data, EnumNames::Of<T>()));
        } else if constexpr (kReadsItself) {
            a_value.ReadData(a_data, a_context);
        } else if constexpr (kIsDescribed) {
            TypeOf<T>().Read(&a_value, a_data, a_context);
        } else {
            ReadValue(a_value, a_data, a_context);
        }
    }
    static void Clone(T& a_to, const T& a_from, const CloneMap& a_copies) {
        if constexpr (kIsDescribed && !kReadsItself) {
            TypeOf<T>().Clone(&a_to, &a_from, a_copies);
        } else {
            a_to = a_from;
        }
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& a_value, const DataNode& a_data, const LoadContext& a_context) {
        const auto accepts = [](Object* a_object) { return dynamic_cast<T*>(a_object) != nullptr; };
        a_value = static_cast<T*>(ResolveReference(a_data, a_context, accepts, typeid(T)));
    }
    static void Clone(Ref<T>& a_to, const Ref<T>& a_from, const CloneMap& a_copies) {
        const auto copy = a_copies.find(a_from.Ptr());
        a_to = copy == a_copies.end() ? a_from.Ptr() : static_cast<T*>(copy->second);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& a_value, const DataNode& a_data, const LoadContext& a_context) {
        a_value.clear();
        a_value.reserve(a_data.AsList().size());
        for (const DataNode& element : a_data.AsList()) {
            T value{};
            if (!element.IsNull()) Codec<T>::Read(value, element, a_context);
            a_value.push_back(std::move(value));
        }
    }
    static void Clone(std::vector<T>& a_to, const std::vector<T>& a_from, const CloneMap& a_copies) {
        a_to.clear();
        for (const T& element : a_from) {
            T value{};
            Codec<T>::Clone(value, element, a_copies);
            a_to.push_back(std::move(value));
        }
    }
};

template <class T, std::size_t Count>
struct Codec<std::array<T, Count>> {
    static void Read(std::array<T, Count>& a_value, const DataNode& a_data, const LoadContext& a_context) {
        if (a_data.AsList().size() != Count) a_data.FailExpecting("a list of " + std::to_string(Count));
        for (std::size_t index = 0; index < Count; ++index) {
            if (!a_data.AsList()[index].IsNull()) Codec<T>::Read(a_value[index], a_data.AsList()[index], a_context);
        }
    }
    static void Clone(std::array<T, Count>& a_to, const std::array<T, Count>& a_from, const CloneMap& a_copies) {
        for (std::size_t index = 0; index < Count; ++index) Codec<T>::Clone(a_to[index], a_from[index], a_copies);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& a_value, const DataNode& a_data, const LoadContext& a_context) {
        Codec<T>::Read(a_value.emplace(), a_data, a_context);
    }
    static void Clone(std::optional<T>& a_to, const std::optional<T>& a_from, const CloneMap& a_copies) {
        a_to.reset();
        if (a_from) Codec<T>::Clone(a_to.emplace(), *a_from, a_copies);
    }
};

/// Reads one value of any field type.
template <class T>
T ReadAs(const DataNode& a_data, const LoadContext& a_context = {}) {
    T value{};
    Codec<T>::Read(value, a_data, a_context);
    return value;
}

template <class T>
constexpr FieldKind KindOf() {
    if (std::is_same_v<T, bool>) return FieldKind::Bool;
    if (std::is_same_v<T, int> || (std::is_enum_v<T> && sizeof(T) == sizeof(int))) return FieldKind::Int;
    if (std::is_same_v<T, float>) return FieldKind::Float;
    if (std::is_same_v<T, std::string>) return FieldKind::String;
    if (std::is_same_v<T, Vec2>) return FieldKind::Vec2;
    if (std::is_same_v<T, Vec3>) return FieldKind::Vec3;
    if (std::is_same_v<T, Vec4>) return FieldKind::Vec4;
    if (std::is_same_v<T, Color>) return FieldKind::Color;
    return FieldKind::Other;
}

/// Whether reading a value of the type loads an asset that it names, as a sprite loads its sheet. Such a type says
/// `static constexpr bool kIsLoadedAhead = true`; a scene about to be built then has its values read a frame ahead
/// (Blueprint::ReadAhead), which leaves less for the frame that builds it.
template <class T>
inline constexpr bool kIsLoadedAhead = requires {
    requires T::kIsLoadedAhead;
};
template <class T>
inline constexpr bool kIsLoadedAhead<std::vector<T>> = kIsLoadedAhead<T>;

template <class T>
void ReadAndLetGo(const DataNode& a_data) {
    T value{};
    Codec<T>::Read(value, a_data, {});
}

template <class T>
constexpr void (*ReadAheadOf())(const DataNode&) {
    if constexpr (kIsLoadedAhead<T>) {
        return &ReadAndLetGo<T>;
    } else {
        return nullptr;
    }
}

template <class T>
inline constexpr FieldType kFieldType{KindOf<T>(),
                                      [](void* a_value, const DataNode& a_data, const LoadContext& a_context) {
                                          Codec<T>::Read(*static_cast<T*>(a_value), a_data, a_context);
                                      },
                                      [](void* a_to, const void* a_from, const CloneMap& a_copies) {
                                          Codec<T>::Clone(*static_cast<T*>(a_to), *static_cast<const T*>(a_from),
                                                          a_copies);
                                      },
                                      ReadAheadOf<T>()};

}  // namespace engine
