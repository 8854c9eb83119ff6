#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// The look of a mesh: a named material with a colour "_Color" and named float properties (a
// dissolve shader's "_Progress", say). Each renderer holds its own copy, so changing one object's
// material never changes another's.
struct Material {
  std::string name;
  Color color = Color::White();
  std::vector<std::pair<std::string, float>> floats;

  bool HasFloat(std::string_view property) const;
  // The property's value, or `fallback` when the material has none of that name.
  float GetFloat(std::string_view property, float fallback = 0.0f) const;
  void SetFloat(std::string_view property, float value);
};

}  // namespace engine
