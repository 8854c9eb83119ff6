#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace engine {

enum class LightType { Ambient, Directional, Point };

// A light of the room. Ambient light reaches every surface alike; a directional light shines
// along its object's forward axis (+z turned by its rotation); a point light shines from its
// object's position and fades to nothing at m_Range. The colour times the intensity is what
// reaches a surface facing the light.
class Light : public Component {
 public:
  LightType m_Type = LightType::Point;
  Color m_Color = Color::White();
  float m_Intensity = 1.0f;
  float m_Range = 10.0f;

  static void Describe(TypeBuilder<Light>& b) {
    b.Enum("m_Type", &Light::m_Type,
           {{"Ambient", LightType::Ambient},
            {"Directional", LightType::Directional},
            {"Point", LightType::Point}})
        .Field("m_Color", &Light::m_Color)
        .Field("m_Intensity", &Light::m_Intensity)
        .Field("m_Range", &Light::m_Range);
  }
};

}  // namespace engine
