#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Vectors and small maths. x is right, y is up, z goes into the screen; angles are degrees.
/// glm leaves a vector uninitialised unless it is written `Vec3 v{}`.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Mat4 = glm::mat4;
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979f;

/// An upright rectangle given by its lowest corner and its size. In data: `[x, y, width, height]`.
struct Rect {
    Vec2 m_min{};
    Vec2 m_size{};

    static Rect FromCorners(Vec2 a_min, Vec2 a_max) { return {a_min, a_max - a_min}; }
    Vec2 Max() const { return m_min + m_size; }
    Vec2 Center() const { return m_min + m_size * 0.5f; }
    bool Contains(Vec2 a_point) const {
        return a_point.x >= m_min.x && a_point.y >= m_min.y && a_point.x <= Max().x && a_point.y <= Max().y;
    }

    bool operator==(const Rect&) const = default;
};

inline float Clamp01(float a_value) {
    return std::clamp(a_value, 0.0f, 1.0f);
}

/// Interpolates with the factor held to 0..1.
template <class T>
T Lerp(T a_from, T a_to, float a_factor) {
    return a_from + (a_to - a_from) * Clamp01(a_factor);
}

/// Where a value lies between two others, held to 0..1; 0 when they are equal.
inline float InverseLerp(float a_from, float a_to, float a_value) {
    return a_from == a_to ? 0.0f : Clamp01((a_value - a_from) / (a_to - a_from));
}

/// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(Vector a_vector) {
    const float length = glm::length(a_vector);
    return length > 1e-5f ? a_vector / length : Vector(0.0f);
}

/// Whether a transform keeps the x axis level, so that the rectangles of art it places stay upright.
inline bool IsUpright(const Mat4& a_transform) {
    return a_transform[0].y == 0 && a_transform[0].z == 0;
}

/// Euler angles turn about z first, then x, then y.
Quat EulerToQuat(Vec3 a_degrees);
Vec3 QuatToEuler(const Quat& a_rotation);

}  // namespace engine
