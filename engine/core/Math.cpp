#include "engine/core/Math.h"

#include <cmath>

namespace engine {

float WrapDegrees(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  if (d >= 360.0f) d -= 360.0f;
  if (d == 0.0f) d = 0.0f;  // no negative zero
  return d;
}

double DegreesApart(const glm::quat& a, const glm::quat& b) {
  const glm::dquat p = glm::normalize(glm::dquat(a));
  glm::dquat q = glm::normalize(glm::dquat(b));
  if (glm::dot(p, q) < 0.0) q = -q;
  // A quarter of the angle is atan2(|p - q|, |p + q|), precise near 0 and near 180 alike.
  return 4.0 * std::atan2(glm::length(p - q), glm::length(p + q)) * 180.0 / glm::pi<double>();
}

glm::vec3 QuatToEuler(const glm::quat& qIn) {
  // Rotation matrix of Y * X * Z; read pitch from m[2][1] (row 1 of column 2 in glm's layout).
  const glm::quat q = glm::normalize(qIn);
  const glm::mat3 m = glm::mat3_cast(q);
  const float sinX = -m[2][1];
  float x, y, z;
  if (std::abs(sinX) > 0.99999f) {
    // Gimbal lock: yaw and roll share an axis; put it all into yaw.
    x = sinX > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  } else {
    x = std::asin(sinX);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  }
  return glm::vec3(WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)),
                   WrapDegrees(glm::degrees(z)));
}

}  // namespace engine
