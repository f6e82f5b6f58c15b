#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/mat3x3.hpp>

namespace engine {

class Shading;

/// A GL program made from one fragment shader in assets/shaders. Needs a GL context.
class Shader {
public:
    /// The vertex attributes, by location.
    enum Attribute : unsigned { kPosition, kUv, kColor };

    /// Compiled on first use and kept for the run. One that fails is logged once and is not usable. The colour-mapped
    /// variant multiplies the shader's result by a colour matrix, given to Use.
    static const Shader& Named(std::string_view a_name, bool a_isColorMapped = false);

    Shader(std::string_view a_name, bool a_isColorMapped);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    bool IsUsable() const { return m_program != 0; }
    /// The colour matrix is for the colour-mapped variant.
    void Use(const Shading* a_values, const glm::mat3& a_colorMatrix = glm::mat3(1)) const;

private:
    struct Uniform {
        std::string m_name;
        int m_location;
        unsigned m_type;
    };

    void FindUniforms();

    unsigned m_program = 0;
    std::vector<Uniform> m_uniforms;
    int m_colorMatrixLocation = -1;
};

}  // namespace engine
