#pragma once

#include <string>
#include <string_view>

namespace engine {

class DataNode;
struct LoadContext;

/// A field that names a file of assets/shaders, or none. Loading fails on a name that has no file.
struct ShaderName {
    /// The shader's path; empty when there is no such shader.
    static std::string FileOf(std::string_view a_name);

    void ReadData(const DataNode& a_data, const LoadContext&);

    std::string m_name;
};

}  // namespace engine
