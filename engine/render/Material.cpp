#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

bool Material::HasFloat(std::string_view property) const {
  return std::any_of(floats.begin(), floats.end(),
                     [property](const auto& f) { return f.first == property; });
}

float Material::GetFloat(std::string_view property, float fallback) const {
  for (const auto& [name, value] : floats)
    if (name == property) return value;
  return fallback;
}

void Material::SetFloat(std::string_view property, float value) {
  for (auto& [name, v] : floats) {
    if (name == property) {
      v = value;
      return;
    }
  }
  floats.emplace_back(std::string(property), value);
}

}  // namespace engine
