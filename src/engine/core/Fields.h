#pragma once

#include <bit>
#include <type_traits>

#include "engine/core/Codec.h"
#include "engine/core/Component.h"

namespace engine {

/// Takes a type's declaration of its fields and of the methods that can be called by name. That one declaration
/// drives loading, cloning, animation, calls by name and the asset check.
template <class T>
class Fields {
public:
    explicit Fields(TypeInfo& a_type) : m_type(a_type) {}

    /// Declares everything that `Base`, which must be T's first base class, declares.
    template <class Base>
    void Inherit() {
        static_assert(std::is_base_of_v<Base, T> && std::is_polymorphic_v<Base> == std::is_polymorphic_v<T>);
        DescribeWith(&Base::Describe);
    }

    /// `a_name` must be a literal.
    template <class Value, class Owner>
    Field& Add(std::string_view a_name, Value Owner::*a_member) {
        // A pointer to a data member is its offset in every ABI this game is built for.
        const Value T::*member = a_member;
        return m_type.m_fields.emplace_back(Field{a_name, std::bit_cast<std::ptrdiff_t>(member), &kFieldType<Value>});
    }

    /// The method takes nothing, or one int, float, bool, text or enumeration. One that returns a Task is started.
    template <class Result, class Owner, class... Parameters>
    void Method(std::string_view a_name, Result (Owner::*a_method)(Parameters...)) {
        static_assert(sizeof...(Parameters) <= 1);
        m_type.m_methods.push_back({a_name, [a_method](Component& a_target, [[maybe_unused]] const Argument& a_value) {
                                        T& self = static_cast<T&>(a_target);
                                        if constexpr (std::is_same_v<Result, Task>) {
                                            a_target.StartTask((self.*a_method)(Convert<Parameters>(a_value)...));
                                        } else {
                                            (self.*a_method)(Convert<Parameters>(a_value)...);
                                        }
                                    }});
    }

private:
    template <class Declaring>
    void DescribeWith(void (*a_describe)(Fields<Declaring>&)) {
        Fields<Declaring> fields(m_type);
        a_describe(fields);
    }

    template <class Parameter>
    static std::decay_t<Parameter> Convert(const Argument& a_value) {
        using Value = std::decay_t<Parameter>;
        if constexpr (std::is_same_v<Value, bool>) {
            return a_value.AsBool();
        } else if constexpr (std::is_floating_point_v<Value>) {
            return a_value.AsFloat();
        } else if constexpr (std::is_enum_v<Value>) {
            return ParseEnum<Value>(a_value.AsString()).value_or(static_cast<Value>(a_value.AsInt()));
        } else if constexpr (std::is_integral_v<Value>) {
            return a_value.AsInt();
        } else {
            return a_value.AsString();
        }
    }

    TypeInfo& m_type;
};

/// The per-frame hooks that T overrides; only those are ever called, so an idle component costs nothing.
template <class T>
constexpr unsigned HooksOf() {
    using Plain = void (Component::*)();
    constexpr bool kNoStep = requires {
        requires std::is_same_v<decltype(&T::OnStep), Plain>;
    };
    constexpr bool kNoUpdate = requires {
        requires std::is_same_v<decltype(&T::OnUpdate), Plain>;
    };
    constexpr bool kNoLateUpdate = requires {
        requires std::is_same_v<decltype(&T::OnLateUpdate), Plain>;
    };
    return (kNoStep ? 0U : TypeInfo::kStep) | (kNoUpdate ? 0U : TypeInfo::kUpdate) |
           (kNoLateUpdate ? 0U : TypeInfo::kLateUpdate);
}

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo s_type = [] {
        TypeInfo type(typeid(T));
        Fields<T>(type).template Inherit<T>();
        if constexpr (std::is_base_of_v<Component, T>) {
            type.m_create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
            type.m_hooks = HooksOf<T>();
        }
        return type;
    }();
    return s_type;
}

/// Makes component types known to data by their class names.
template <class... Types>
void RegisterComponents() {
    (RegisterComponentType(TypeOf<Types>()), ...);
}

}  // namespace engine
