/*
 * Stores a shader's parameter values in a list searched by name, where setting a known name
 * overwrites its entry, so that each name appears once, in order of first setting.
 */
#include "engine/graphics/Shading.h"

#include <algorithm>

namespace engine {

void Shading::SetVector(std::string_view a_name, Vec4 a_value) {
    const auto found = std::ranges::find(m_parameters, a_name, &Parameter::m_name);
    if (found == m_parameters.end()) {
        m_parameters.push_back({std::string(a_name), a_value});
    } else {
        found->m_value = a_value;
    }
}

Vec4 Shading::GetVector(std::string_view a_name) const {
    const auto found = std::ranges::find(m_parameters, a_name, &Parameter::m_name);
    return found == m_parameters.end() ? Vec4(0) : found->m_value;
}

}  // namespace engine
