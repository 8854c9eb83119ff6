/*
 * Looks up a material's properties by exact name. The two colours are fixed fields, while the
 * floats sit in a list searched from the front, which SetFloat keeps to one entry per name.
 */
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
  // Reached only when no entry has the name, so setting a name twice keeps the later value.
  floats.emplace_back(std::string(property), value);
}

void Material::SetColor(std::string_view property, const Color& value) {
  if (property == kMainColor)
    color = value;
  else if (property == kEmissionColor)
    emission = value;
}

Color Material::GetColor(std::string_view property) const {
  if (property == kMainColor) return color;
  if (property == kEmissionColor) return emission;
  return Color::White();
}

// A "_Progress" of 1.3 gives 1 and one of -0.2 gives 0.
float Material::Visibility() const {
  return std::clamp(GetFloat(kProgress, 1.0f), 0.0f, 1.0f);
}

}  // namespace engine
