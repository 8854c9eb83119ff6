#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Euler angles are in degrees and applied in the order Z, then X, then Y (roll, pitch, yaw),
// the convention every authored rotation in the content uses.
inline glm::quat EulerToQuat(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// Inverse of EulerToQuat; each angle comes back in [0, 360).
glm::vec3 QuatToEuler(const glm::quat& q);

// The angle in degrees between two orientations (0 to 180; q and -q are one orientation).
// Worked in double precision: near zero, the float cosine of the angle rounds to 1 or to the
// float just below it, which is already 0.04 degrees, so a float formula cannot tell a turn of
// a few thousandths of a degree from none or from a rounding step.
double DegreesApart(const glm::quat& a, const glm::quat& b);

// Wraps an angle in degrees into [0, 360).
float WrapDegrees(float degrees);

}  // namespace engine
