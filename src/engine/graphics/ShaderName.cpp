/*
 * Finds a shader's file by name among the assets, and checks names as they are loaded.
 */
#include "engine/graphics/ShaderName.h"

#include "engine/core/AssetStore.h"

namespace engine {

std::string ShaderName::FileOf(std::string_view a_name) {
    return Assets().FindFile("shaders", std::string(a_name) + ".frag");
}

void ShaderName::ReadData(const DataNode& a_data, const LoadContext&) {
    m_name = a_data.AsString();
    // An empty name means no shader and is accepted.
    if (!m_name.empty() && FileOf(m_name).empty()) a_data.Fail("there is no shader '" + m_name + "'");
}

}  // namespace engine
