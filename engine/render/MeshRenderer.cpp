#include "engine/render/MeshRenderer.h"

namespace engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& b) {
  b.Field("m_Mesh", &MeshRenderer::m_Mesh)
      .Field("m_Material", &MeshRenderer::m_Material)
      .Field("m_Color", &MeshRenderer::m_Color)
      .Field("m_Texture", &MeshRenderer::m_Texture)
      .Field("m_EmissionColor", &MeshRenderer::m_EmissionColor)
      .Field("m_FloatNames", &MeshRenderer::m_FloatNames)
      .Field("m_FloatValues", &MeshRenderer::m_FloatValues);
}

void MeshRenderer::BuildMaterial() {
  if (built_) return;
  built_ = true;
  material_.name = m_Material;
  material_.color = m_Color;
  material_.texture = m_Texture;
  material_.emission = m_EmissionColor;
  // Names without a value start at 0; values without a name are ignored.
  for (std::size_t i = 0; i < m_FloatNames.size(); ++i)
    material_.SetFloat(m_FloatNames[i], i < m_FloatValues.size() ? m_FloatValues[i] : 0.0f);
}

Material& MeshRenderer::material() {
  // Built from the authored fields at the first use, whether or not the object has been shown.
  BuildMaterial();
  return material_;
}

}  // namespace engine
