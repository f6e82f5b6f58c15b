/*
 * Builds GL programs from the fragment shader files, keeps them for the run and sets their
 * uniforms for drawing. Named looks a program up or constructs it; construction joins the file
 * with a shared prelude, links it and lists its uniforms, which Use then fills from a Shading. A
 * failed build leaves the program at 0, so IsUsable must be asked before Use.
 */
#include "engine/graphics/Shader.h"

#include <array>
#include <map>

#include <GLES3/gl3.h>

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/data/Yaml.h"
#include "engine/graphics/ShaderName.h"
#include "engine/graphics/Shading.h"

namespace engine {
namespace {

// The batch has already put the vertices into clip space.
constexpr const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec4 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;
void main() {
    gl_Position = a_position;
    v_uv = a_uv;
    v_color = a_color;
})";

// Comes before the text of each shader file, which therefore can't have a #version of its own:
// GLSL takes one only at the start.
constexpr const char* kFragmentPrelude = R"(#version 300 es
precision highp float;
precision highp int;
uniform highp sampler2D u_texture;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
float Luminance(vec3 a_color) { return dot(a_color, vec3(0.299, 0.587, 0.114)); }
)";
// So that a compiler's message gives the line in the shader's own file.
constexpr const char* kFirstLineOfFile = "#line 1\n";

// The colour-mapped variant renames the shader's own main, and maps the colour that it writes. The window would hold
// that colour to 0..1 before a pass could map it, and so does the variant.
constexpr const char* kColorMappedPrelude = "#define main ShadedMain\n";
// The #undef must come first, or the main below would be renamed as well. Alpha is clamped but not
// mapped.
constexpr const char* kColorMappedEnding = R"(
#undef main
uniform mat3 u_colorMatrix;
void main() {
    ShadedMain();
    o_color = clamp(o_color, 0.0, 1.0);
    o_color.rgb = u_colorMatrix * o_color.rgb;
}
)";

// The two variants of a name are separate programs. A map never moves its entries, so references
// from Named stay valid as more are added, and std::less<> lets a string_view be looked up without
// building a string.
struct ShaderCache {
    std::map<std::string, Shader, std::less<>> m_shaders;
    std::map<std::string, Shader, std::less<>> m_colorMapped;
};

void Attach(GLuint a_program, GLenum a_stage, const char* a_source, std::string_view a_name) {
    const GLuint shader = glCreateShader(a_stage);
    glShaderSource(shader, 1, &a_source, nullptr);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        std::array<char, 1024> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        Log::Error("shaders/{}.frag: {}", a_name, message.data());
    }
    // Attached even when it did not compile: linking then fails, and the constructor cleans up.
    // Deleting only marks the shader, which GL frees once the program is gone.
    glAttachShader(a_program, shader);
    glDeleteShader(shader);
}

}  // namespace

const Shader& Shader::Named(std::string_view a_name, bool a_isColorMapped) {
    ShaderCache& cache = RunLocal<ShaderCache>();
    auto& shaders = a_isColorMapped ? cache.m_colorMapped : cache.m_shaders;
    const auto found = shaders.find(a_name);
    if (found != shaders.end()) return found->second;
    // A failed shader is stored too, so later calls find it and neither compile nor log again.
    return shaders.try_emplace(std::string(a_name), a_name, a_isColorMapped).first->second;
}

Shader::Shader(std::string_view a_name, bool a_isColorMapped) {
    const std::string file = ShaderName::FileOf(a_name);
    if (file.empty()) {
        Log::Error("There is no shader named '{}'", a_name);
        return;
    }
    m_program = glCreateProgram();
    Attach(m_program, GL_VERTEX_SHADER, kVertexSource, a_name);
    const std::string source = std::string(kFragmentPrelude) + (a_isColorMapped ? kColorMappedPrelude : "") +
                               kFirstLineOfFile + ReadWholeFile(file) + (a_isColorMapped ? kColorMappedEnding : "");
    Attach(m_program, GL_FRAGMENT_SHADER, source.c_str(), a_name);
    glLinkProgram(m_program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &isLinked);
    if (isLinked) {
        FindUniforms();
        // Stays -1 when the program has no such active uniform, and Use then skips the matrix.
        m_colorMatrixLocation = glGetUniformLocation(m_program, "u_colorMatrix");
        return;
    }
    Log::Error("The shader '{}' does not link", a_name);
    glDeleteProgram(m_program);
    m_program = 0;
}

Shader::~Shader() {
    if (m_program != 0) glDeleteProgram(m_program);
}

// Samplers are left out, so u_texture keeps its initial value, texture unit 0. The colour matrix
// does get listed, but Use has no case for its type and sets it by its own location.
void Shader::FindUniforms() {
    GLint count = 0;
    glGetProgramiv(m_program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 64> name{};
        GLint elements = 0;
        GLenum type = 0;
        glGetActiveUniform(m_program, index, name.size(), nullptr, &elements, &type, name.data());
        if (type != GL_SAMPLER_2D)
            m_uniforms.push_back({name.data(), glGetUniformLocation(m_program, name.data()), type});
    }
}

// Uniforms keep their values in the program between drawings, so each listed one of the types
// below is written every time, with zero when there is no Shading. The program must be made
// current first, as glUniform calls act on the current one.
void Shader::Use(const Shading* a_values, const glm::mat3& a_colorMatrix) const {
    glUseProgram(m_program);
    // No transposing: glm stores matrices by column, as GL expects.
    if (m_colorMatrixLocation >= 0) glUniformMatrix3fv(m_colorMatrixLocation, 1, GL_FALSE, &a_colorMatrix[0][0]);
    for (const Uniform& uniform : m_uniforms) {
        const Vec4 value = a_values ? a_values->GetVector(uniform.m_name) : Vec4(0);
        switch (uniform.m_type) {
            // The cast drops the fraction: 2.9 becomes 2.
            case GL_INT: glUniform1i(uniform.m_location, static_cast<GLint>(value.x)); break;
            case GL_FLOAT: glUniform1f(uniform.m_location, value.x); break;
            case GL_FLOAT_VEC2: glUniform2fv(uniform.m_location, 1, &value.x); break;
            case GL_FLOAT_VEC3: glUniform3fv(uniform.m_location, 1, &value.x); break;
            case GL_FLOAT_VEC4: glUniform4fv(uniform.m_location, 1, &value.x); break;
        }
    }
}

}  // namespace engine
