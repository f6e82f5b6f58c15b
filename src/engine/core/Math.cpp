/*
 * Converts between Euler degrees and quaternions, using the order z, then x, then y in both
 * directions.
 */
#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/euler_angles.hpp>

namespace engine {

Quat EulerToQuat(Vec3 a_degrees) {
    const Vec3 angles = glm::radians(a_degrees);
    const Quat roll = glm::angleAxis(angles.z, Vec3(0, 0, 1));
    if (angles.x == 0 && angles.y == 0) return roll;
    // A quaternion product applies its rightmost factor first, so the roll must stand last.
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) * roll;
}

Vec3 QuatToEuler(const Quat& a_rotation) {
    Vec3 angles{};
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(a_rotation)), angles.y, angles.x, angles.z);
    return glm::degrees(angles);
}

}  // namespace engine
