/*
 * Shared building blocks for the gimmick units: timed dial turns, button pushes, entered-code
 * storage, guide images, and small helpers for colours, arrangements and world rotations. A dial
 * turn is started with Begin, driven by Advance each frame and ended early by Abandon, and it
 * holds the game state's move lock for as long as it runs. Most helpers accept a missing part or
 * an index out of range and then do nothing or return a neutral value.
 */
#include "game/gimmicks/GimmickParts.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/ObjectTweens.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "game/core/GameState.h"

namespace game {

glm::vec3 AxisEuler(Axis axis, float degrees) {
  glm::vec3 euler(0.0f);
  euler[static_cast<int>(axis)] = degrees;
  return euler;
}

float LerpAngle(float from, float to, float t) {
  // Reduces the difference to the short way round, above -180 and up to 180 degrees. From -315 to
  // 0 the difference 315 becomes -45, so the turn ends at -360, the same pose as 0, instead of
  // spinning back.
  float delta = std::fmod(to - from, 360.0f);
  if (delta < 0.0f) delta += 360.0f;
  if (delta > 180.0f) delta -= 360.0f;
  return from + delta * std::clamp(t, 0.0f, 1.0f);
}

void StepDialTurn::Begin(engine::GameObject* part, Axis turnAxis, int index, float from, float to,
                         GameState& state) {
  m_StartKakudo = from;
  m_EndKakudo = to;
  m_Timer = 0.0f;
  m_KaitenIdx = index;
  m_OnKaiten = true;
  dial = part;
  axis = turnAxis;
  state.onMoveLock = true;
}

// Returns true just once, on the frame the turn finishes. The timer may overshoot 1, but LerpAngle
// clamps it, so the part has been set to its exact end pose before the lock is released.
bool StepDialTurn::Advance(float dt, GameState& state) {
  if (!m_OnKaiten) return false;
  m_Timer += dt * kSpeed;
  const float angle = LerpAngle(m_StartKakudo, m_EndKakudo, m_Timer);
  if (engine::GameObject* part = dial.get()) part->SetLocalEulerAngles(AxisEuler(axis, angle));
  if (m_Timer <= 1.0f) return false;
  m_OnKaiten = false;
  state.onMoveLock = false;
  return true;
}

// Does nothing when no turn is running, so it won't release a lock this turn doesn't hold.
// Otherwise the part jumps to its end angle, in step with the position already stored.
void StepDialTurn::Abandon(GameState& state) {
  if (!m_OnKaiten) return;
  m_OnKaiten = false;
  state.onMoveLock = false;
  if (engine::GameObject* part = dial.get())
    part->SetLocalEulerAngles(AxisEuler(axis, m_EndKakudo));
}

int NextStep(int step, std::size_t steps) {
  const int next = step + 1;
  // The wrap also covers a step count of zero, which gives 0.
  return next >= static_cast<int>(steps) || next < 0 ? 0 : next;
}

float StepAngle(std::span<const float> angles, int step) {
  if (step < 0 || static_cast<std::size_t>(step) >= angles.size()) return 0.0f;
  return angles[static_cast<std::size_t>(step)];
}

glm::vec3 PushOffset(const engine::GameObject& button, Hoko direction, float distance) {
  const glm::mat4 world = button.WorldMatrix();
  // Normalizing the matrix column drops the object's scale, so the distance isn't stretched by it.
  const auto axis = [&](int column) { return glm::normalize(glm::vec3(world[column])); };
  switch (direction) {
    case Hoko::forward:
      return axis(2) * distance;
    case Hoko::back:
      return axis(2) * -distance;
    case Hoko::right:
      return axis(0) * distance;
    case Hoko::left:
      return axis(0) * -distance;
    case Hoko::up:
      return axis(1) * distance;
    case Hoko::down:
      return axis(1) * -distance;
  }
  return glm::vec3(0.0f);
}

void PushMotion(engine::GameObject& button, Hoko direction, float distance,
                const engine::ObjectRef& owner, std::function<void()> pushed,
                std::function<void()> done) {
  // The rest position is read from where the button is now, so a push should start only after the
  // previous one has returned.
  const glm::vec3 rest = button.localPosition;
  const glm::vec3 in = rest + PushOffset(button, direction, distance);
  button.localPosition = in;
  const auto guarded = [owner](std::function<void()> step) {
    // The owner is tested when the callback fires, not when it is made, so a unit destroyed during
    // the push isn't called. An empty callback is skipped.
    return [owner, step = std::move(step)] {
      if (step && owner) step();
    };
  };
  engine::NewTweenOn(button, engine::ObjectProperty::LocalPosition)
      .Append(engine::LocalMoveTweener(button, in, kPushStepSeconds))
      .AppendCallback(guarded(std::move(pushed)))
      .Append(engine::LocalMoveTweener(button, rest, kPushStepSeconds))
      .OnComplete(guarded(std::move(done)));
}

void CodeBuffer::Reset(std::size_t length, int empty) {
  empty_ = empty;
  values_.assign(length, empty);
}

void CodeBuffer::Clear() {
  std::fill(values_.begin(), values_.end(), empty_);
}

// Fills the first empty place; a full buffer is cleared first. With 0 as empty, {1, 2, 0} takes 3
// to become {1, 2, 3}, and a further 4 gives {4, 0, 0}. Recording the empty value itself leaves
// the place free.
void CodeBuffer::Record(int value) {
  if (values_.empty()) return;
  auto place = std::find(values_.begin(), values_.end(), empty_);
  if (place == values_.end()) {
    Clear();
    place = values_.begin();
  }
  *place = value;
}

// Keeps the latest values, oldest first: {1, 2, 3} shifted by 4 becomes {2, 3, 4}.
void CodeBuffer::Shift(int value) {
  if (values_.empty()) return;
  std::rotate(values_.begin(), values_.begin() + 1, values_.end());
  values_.back() = value;
}

bool CodeBuffer::Contains(int value) const {
  return std::find(values_.begin(), values_.end(), value) != values_.end();
}

void CodeGuide::Find(engine::GameObject& unit, std::size_t count) {
  images_.clear();
  // Image names count from 1 while places count from 0. An image that isn't found still takes its
  // place in the list, so the later ones keep their index.
  for (std::size_t i = 0; i < count; ++i)
    images_.emplace_back(unit.FindChild("GuideObj/checkImage" + std::to_string(i + 1)));
}

void CodeGuide::Paint(std::size_t place, const engine::Color& color, float scale) {
  if (place >= images_.size()) return;
  engine::GameObject* image = images_[place].get();
  if (!image) return;
  if (auto* graphic = image->GetComponent<engine::Image>()) graphic->m_Color = color;
  image->localScale = glm::vec3(scale, scale, 1.0f);
}

void CodeGuide::Draw(const std::function<bool(std::size_t)>& filled, const engine::Color& on,
                     const engine::Color& off) {
  for (std::size_t i = 0; i < images_.size(); ++i) {
    if (filled(i))
      Paint(i, on, kFilledScale);
    else
      Paint(i, off, kEmptyScale);
  }
}

engine::Material* MaterialOf(engine::GameObject* part) {
  auto* renderer = part ? part->GetComponent<engine::MeshRenderer>() : nullptr;
  return renderer ? &renderer->material() : nullptr;
}

void PaintPart(engine::GameObject* part, const engine::Color& color) {
  if (engine::Material* material = MaterialOf(part)) material->color = color;
}

void SwapPlaces(std::span<int> arrangement, int p, int q) {
  const auto n = static_cast<int>(arrangement.size());
  if (p < 0 || q < 0 || p >= n || q >= n) return;
  std::swap(arrangement[static_cast<std::size_t>(p)], arrangement[static_cast<std::size_t>(q)]);
}

int PlaceOf(std::span<const int> arrangement, int value, int fallback) {
  const auto it = std::find(arrangement.begin(), arrangement.end(), value);
  return it == arrangement.end() ? fallback : static_cast<int>(it - arrangement.begin());
}

glm::quat WorldRotation(const engine::GameObject& part) {
  glm::quat rotation = part.localRotation;
  // Each ancestor's rotation is applied on the left, from the nearest parent up to the root.
  for (const engine::GameObject* p = part.parent(); p; p = p->parent())
    rotation = p->localRotation * rotation;
  return rotation;
}

void SetWorldRotation(engine::GameObject& part, const glm::quat& rotation) {
  const glm::quat parent = part.parent() ? WorldRotation(*part.parent()) : glm::quat(1, 0, 0, 0);
  // Cancels the parent's world rotation, so that WorldRotation of the part gives back the
  // requested one.
  part.localRotation = glm::inverse(parent) * rotation;
}

}  // namespace game
