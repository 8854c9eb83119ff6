#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace engine {

// A horizontal slider: a value between m_MinValue and m_MaxValue, set by a finger held down on
// the slider's rectangle and moved across it (PointerDrag). Each change delivers the message
// named by m_Handler, with the new value as a float, to m_Target (its own object when no target
// is authored). The graphic on the same object or a child decides where it can be grabbed.
class Slider : public Component {
 public:
  ObjectRef m_Target;
  std::string m_Handler;
  bool m_Interactable = true;
  float m_MinValue = 0.0f;
  float m_MaxValue = 1.0f;
  float m_Value = 0.0f;
  // The handle, moved across the slider's width to show the value; optional.
  ObjectRef m_HandleRect;

  static void Describe(TypeBuilder<Slider>& b) {
    b.Field("m_Target", &Slider::m_Target)
        .Field("m_Handler", &Slider::m_Handler)
        .Field("m_Interactable", &Slider::m_Interactable)
        .Field("m_MinValue", &Slider::m_MinValue)
        .Field("m_MaxValue", &Slider::m_MaxValue)
        .Field("m_Value", &Slider::m_Value)
        .Field("m_HandleRect", &Slider::m_HandleRect);
  }

  void Awake() override { SetValueWithoutNotify(m_Value); }

  float value() const { return m_Value; }
  // Sets the value, clamped to the range, and delivers the handler's message when it changed.
  void SetValue(float value);
  // Sets the value, clamped, without any message: for code that shows a stored value.
  void SetValueWithoutNotify(float value);
  // The value at a fraction of the slider's width from its left edge (clamped to 0..1).
  float ValueAt(float fraction) const;

 private:
  void PlaceHandle();
};

}  // namespace engine
