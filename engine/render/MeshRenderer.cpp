#include "engine/render/MeshRenderer.h"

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

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& b) {
  b.Field("m_Mesh", &MeshRenderer::m_Mesh)
      .Field("m_Material", &MeshRenderer::m_Material)
      .Field("m_Color", &MeshRenderer::m_Color)
      .Field("m_FloatNames", &MeshRenderer::m_FloatNames)
      .Field("m_FloatValues", &MeshRenderer::m_FloatValues);
}

void MeshRenderer::Awake() {
  BuildMaterial();
}

void MeshRenderer::BuildMaterial() {
  if (built_) return;
  built_ = true;
  material_.name = m_Material;
  material_.color = m_Color;
  // Names without a value start at 0; values without a name are ignored.
  for (std::size_t i = 0; i < m_FloatNames.size(); ++i)
    material_.SetFloat(m_FloatNames[i], i < m_FloatValues.size() ? m_FloatValues[i] : 0.0f);
}

Material& MeshRenderer::material() {
  // A renderer on a hidden object has not woken yet; its material is still the authored one.
  BuildMaterial();
  return material_;
}

}  // namespace engine
