/*
 * Keeps a slider's value within its range and its handle in step with it. SetValue builds on the
 * silent setter, so value and handle are already updated when the message goes out.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/World.h"

namespace engine {

float Slider::ValueAt(float fraction) const {
  const float f = std::isnan(fraction) ? 0.0f : std::clamp(fraction, 0.0f, 1.0f);
  // A reversed range works too: min 10, max 0 and fraction 0.25 give 7.5.
  return m_MinValue + (m_MaxValue - m_MinValue) * f;
}

void Slider::SetValueWithoutNotify(float value) {
  // Ordered here because std::clamp requires lo <= hi, which a reversed range would break.
  const float lo = std::min(m_MinValue, m_MaxValue);
  const float hi = std::max(m_MinValue, m_MaxValue);
  m_Value = std::isnan(value) ? lo : std::clamp(value, lo, hi);
  PlaceHandle();
}

void Slider::SetValue(float value) {
  const float before = m_Value;
  SetValueWithoutNotify(value);
  // Compared after clamping, so dragging further past an end sends nothing.
  if (m_Value == before || m_Handler.empty()) return;
  // The slider's own object stands in only when no path was authored; a path that resolves to
  // nothing sends no message.
  GameObject* target = m_Target.path().empty() && !m_Target ? &gameObject() : m_Target.get();
  if (target) world().Send(target, m_Handler, Arg(m_Value));
}

void Slider::PlaceHandle() {
  GameObject* handle = m_HandleRect.get();
  if (!handle || !gameObject().hasRect) return;
  const float range = m_MaxValue - m_MinValue;
  // An empty range would divide by zero, so the handle rests at the left edge.
  const float fraction = range == 0.0f ? 0.0f : (m_Value - m_MinValue) / range;
  const GameObject& self = gameObject();
  const float width = self.rect.size.x;
  // The handle is a child: its x runs from the slider's left edge to its right edge.
  handle->localPosition.x = width * (fraction - self.rect.pivot.x);
}

}  // namespace engine
