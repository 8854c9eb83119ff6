#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace engine {

enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

// The root of an interface: lays its children out in canvas units that a scaler maps to screen
// pixels. With MatchWidthOrHeight the scale blends (in log space) between fitting the reference
// width (match 0) and the reference height (match 1); Expand keeps the whole reference area on
// screen (the smaller of the two scales); Shrink the larger.
class Canvas : public Component {
 public:
  glm::vec2 m_ReferenceResolution{750.0f, 1334.0f};
  ScreenMatchMode m_ScreenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float m_MatchWidthOrHeight = 0.0f;
  int m_SortOrder = 0;

  static void Describe(TypeBuilder<Canvas>& b) {
    b.Field("m_ReferenceResolution", &Canvas::m_ReferenceResolution)
        .Enum("m_ScreenMatchMode", &Canvas::m_ScreenMatchMode,
              {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
               {"Expand", ScreenMatchMode::Expand},
               {"Shrink", ScreenMatchMode::Shrink}})
        .Field("m_MatchWidthOrHeight", &Canvas::m_MatchWidthOrHeight)
        .Field("m_SortOrder", &Canvas::m_SortOrder);
  }

  // Screen pixels per canvas unit for a screen of the given size.
  float ScaleFactor(int screenWidth, int screenHeight) const;
  // The canvas size in canvas units on the current device.
  glm::vec2 Size() const;
  float ScaleFactor() const;
};

}  // namespace engine
