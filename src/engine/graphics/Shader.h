#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Shading;

/// A GL program made from one fragment shader in assets/shaders. Needs a GL context.
class Shader {
public:
    /// The vertex attributes, by location.
    enum Attribute : unsigned { kPosition, kUv, kColor };

    /// Compiled on first use and kept for the run. One that fails is logged once and is not usable.
    static const Shader& Named(std::string_view a_name);

    explicit Shader(std::string_view a_name);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    bool IsUsable() const { return m_program != 0; }
    void Use(const Shading* a_values) const;

private:
    struct Uniform {
        std::string m_name;
        int m_location;
        unsigned m_type;
    };

    void FindUniforms();

    unsigned m_program = 0;
    std::vector<Uniform> m_uniforms;
};

}  // namespace engine
