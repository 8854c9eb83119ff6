#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace engine {

// Draws a 3D shape with a material. The shape is a primitive by name ("Box", "Cylinder",
// "Sphere", "Plane", "Cone"), each fitting the 1 x 1 x 1 cube about the object's origin, so the
// object's scale is the shape's size; bigger things are combinations of such objects as children.
// The material is built from the authored fields (colour, picture, glow, and the float
// properties as two lists of the same length, names and starting values).
class MeshRenderer : public Component {
 public:
  std::string m_Mesh = "Box";
  std::string m_Material;
  Color m_Color = Color::White();
  std::string m_Texture;
  Color m_EmissionColor = Color::Black();
  std::vector<std::string> m_FloatNames;
  std::vector<float> m_FloatValues;

  static void Describe(TypeBuilder<MeshRenderer>& b);

  Material& material();
  const Material& material() const { return const_cast<MeshRenderer*>(this)->material(); }
  // The shape; Primitive::Unknown (drawn as a placeholder box) for a name that is no primitive.
  Primitive shape() const { return PrimitiveByName(m_Mesh); }

 private:
  void BuildMaterial();
  bool built_ = false;
  Material material_;
};

}  // namespace engine
