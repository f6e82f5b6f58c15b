#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// The names of an `enum class`'s values from -1 to 126, taken from the compiler, so that no list repeats them.
namespace engine {

class EnumNames {
public:
    static constexpr int kFirst = -1;
    static constexpr int kCount = 128;

    /// `a_signature` is the compiler's spelling of a function instantiated with every value in the range.
    explicit EnumNames(std::string_view a_signature);

    /// Empty for a value that has no name.
    std::string_view NameOf(int a_value) const;
    std::optional<int> Find(std::string_view a_name) const;
    const std::vector<std::string_view>& All() const { return m_names; }

    template <class Enum>
    static const EnumNames& Of() {
        static const EnumNames s_names(Spell<Enum>(std::make_integer_sequence<int, kCount>()));
        return s_names;
    }

private:
    template <auto... Values>
    static const char* Signature() {
        return __PRETTY_FUNCTION__;
    }
    template <class Enum, int... Indices>
    static const char* Spell(std::integer_sequence<int, Indices...>) {
        return Signature<static_cast<Enum>(Indices + kFirst)...>();
    }

    std::vector<std::string_view> m_names;
};

template <class Enum>
std::string_view EnumName(Enum a_value) {
    return EnumNames::Of<Enum>().NameOf(static_cast<int>(a_value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view a_name) {
    const std::optional<int> value = EnumNames::Of<Enum>().Find(a_name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

}  // namespace engine
