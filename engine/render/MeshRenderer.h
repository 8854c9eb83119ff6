#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace engine {

// Draws a 3D shape (a primitive name or a mesh file) with a material. The authored float
// properties are given as two lists of the same length, names and starting values.
class MeshRenderer : public Component {
 public:
  std::string m_Mesh;
  std::string m_Material;
  Color m_Color = Color::White();
  std::vector<std::string> m_FloatNames;
  std::vector<float> m_FloatValues;

  static void Describe(TypeBuilder<MeshRenderer>& b);

  Material& material();

 private:
  void BuildMaterial();
  bool built_ = false;
  Material material_;
};

}  // namespace engine
