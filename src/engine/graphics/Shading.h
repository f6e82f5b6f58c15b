#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

/// A shader, named after its file in assets/shaders, with values for its parameters. Parameters that the shader
/// lacks are ignored, and those never set are 0.
class Shading {
public:
    struct Parameter {
        std::string m_name;
        Vec4 m_value{0};

        bool operator==(const Parameter&) const = default;
    };

    Shading() = default;
    explicit Shading(std::string_view a_shader) : m_shader(a_shader) {}

    const std::string& ShaderName() const { return m_shader; }
    void SetShader(std::string_view a_shader) { m_shader = a_shader; }

    void SetFloat(std::string_view a_name, float a_value) { SetVector(a_name, {a_value, 0, 0, 0}); }
    void SetInt(std::string_view a_name, int a_value) { SetFloat(a_name, static_cast<float>(a_value)); }
    void SetColor(std::string_view a_name, Color a_value) {
        SetVector(a_name, {a_value.r, a_value.g, a_value.b, a_value.a});
    }
    void SetVector(std::string_view a_name, Vec4 a_value);

    float GetFloat(std::string_view a_name) const { return GetVector(a_name).x; }
    Vec4 GetVector(std::string_view a_name) const;

    bool operator==(const Shading&) const = default;

private:
    std::string m_shader;
    std::vector<Parameter> m_parameters;
};

}  // namespace engine
