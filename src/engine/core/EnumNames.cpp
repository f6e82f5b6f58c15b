/*
 * Cuts enum value names out of a compiler-made signature into a table where index 0 stands for
 * kFirst. The names are views into that signature, so its text must outlive the table.
 */
#include "engine/core/EnumNames.h"

#include <algorithm>
#include <cctype>

namespace engine {

EnumNames::EnumNames(std::string_view a_signature) {
    // The values read "{(Scene)-1, Scene::Logo, ...}": an unnamed one ends in a number.
    std::string_view rest = a_signature.substr(a_signature.find("= ") + 3);
    rest = rest.substr(0, rest.find_last_of("}>"));
    while (!rest.empty()) {
        const std::string_view value = rest.substr(0, rest.find(", "));
        // The last value has no ", " after it, so the length is capped.
        rest.remove_prefix(std::min(rest.size(), value.size() + 2));
        // `Scene::Logo` gives `Logo`, and `(Scene)-1` gives `-1`, which is stored as an empty name
        // to keep later indices in step.
        const std::string_view name = value.substr(value.find_last_of(":)") + 1);
        const bool isNumber = name.empty() || name[0] == '-' || std::isdigit(static_cast<unsigned char>(name[0]));
        m_names.push_back(isNumber ? std::string_view() : name);
    }
}

std::string_view EnumNames::NameOf(int a_value) const {
    return a_value >= kFirst && a_value < kFirst + kCount ? m_names[a_value - kFirst] : std::string_view();
}

std::optional<int> EnumNames::Find(std::string_view a_name) const {
    const auto found = std::ranges::find(m_names, a_name);
    // An empty name would otherwise match the first unnamed value.
    if (a_name.empty() || found == m_names.end()) return std::nullopt;
    return static_cast<int>(found - m_names.begin()) + kFirst;
}

}  // namespace engine
