#pragma once

#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class GameObject;
struct Material;
}  // namespace engine

// The mechanisms the unit families share, one piece each: the step-dial turn, the push motion
// of a room button, the code buffer with its guide, and the arrangement swap.
namespace game {

struct GameState;

// A local axis of a part (DialAngle, HariAngle, SwitchAngle: x = 0, y = 1, z = 2).
enum class Axis { x = 0, y = 1, z = 2 };
inline const std::vector<std::pair<std::string, Axis>> kAxisNames = {
    {"x", Axis::x}, {"y", Axis::y}, {"z", Axis::z}};
// Euler angles turning `degrees` about the axis and nothing about the others.
glm::vec3 AxisEuler(Axis axis, float degrees);

// The angle-aware linear interpolation: from `from` towards `to` the shorter way round, so that
// a step from -315 to 0 degrees turns 45 degrees on instead of 315 back. t is clamped to 0..1.
float LerpAngle(float from, float to, float t);

// One dial turning from one step to the next, driven frame by frame. While it turns the
// process-wide input lock is held, and the unit ignores further presses.
struct StepDialTurn {
  static constexpr float kSpeed = 8.0f;  // a turn lasts 1/8 s

  float m_StartKakudo = 0.0f;
  float m_EndKakudo = 0.0f;
  bool m_OnKaiten = false;
  float m_Timer = 0.0f;
  int m_KaitenIdx = 0;
  engine::ObjectRef dial;  // the part being turned
  Axis axis = Axis::x;

  void Begin(engine::GameObject* part, Axis turnAxis, int index, float from, float to,
             GameState& state);
  // Advances the turn by one frame; true on the frame it ends.
  bool Advance(float dt, GameState& state);
  // Lets go of the input lock if a turn was cut short (the unit went away mid-turn).
  void Abandon(GameState& state);
};

// The step angles of a dial: entry s is the angle of step s. A dial steps forward and wraps.
int NextStep(int step, std::size_t steps);
float StepAngle(std::span<const float> angles, int step);

// The direction a room button is pushed in (Hoko): the button's own axes in world space.
enum class Hoko { forward = 0, back = 1, right = 2, left = 3, up = 4, down = 5 };
inline const std::vector<std::pair<std::string, Hoko>> kHokoNames = {
    {"forward", Hoko::forward}, {"back", Hoko::back}, {"right", Hoko::right}, {"left", Hoko::left}};
inline const std::vector<std::pair<std::string, Hoko>> kHokoNamesUpDown = {
    {"forward", Hoko::forward}, {"back", Hoko::back}, {"right", Hoko::right},
    {"left", Hoko::left},       {"up", Hoko::up},     {"down", Hoko::down}};
glm::vec3 PushOffset(const engine::GameObject& button, Hoko direction, float distance);

// The push of a room button: in at once, held 0.05 s, back out over 0.05 s. `pushed` runs when
// the held step ends, `done` when the button is back; both only while `owner` (the unit's
// object) still exists, so a unit that goes mid-push is never called, while the button still
// comes back out.
void PushMotion(engine::GameObject& button, Hoko direction, float distance,
                const engine::ObjectRef& owner, std::function<void()> pushed,
                std::function<void()> done);
inline constexpr float kPushStepSeconds = 0.05f;

// A code entered press by press, and the guide images that show how much of it is filled.
class CodeBuffer {
 public:
  void Reset(std::size_t length, int empty);
  void Clear();
  // Stores the value in the first empty place; a full buffer starts a new code at place 0.
  void Record(int value);
  // Drops the oldest value and puts the new one last: the code is the last presses.
  void Shift(int value);
  bool Contains(int value) const;
  bool Filled(std::size_t place) const {
    return place < values_.size() && values_[place] != empty_;
  }
  std::span<const int> values() const { return values_; }
  std::span<int> values() { return values_; }
  std::size_t size() const { return values_.size(); }

 private:
  std::vector<int> values_;
  int empty_ = 0;
};

// The guide images "GuideObj/checkImage1" ... of a unit, one per code place.
class CodeGuide {
 public:
  static constexpr float kFilledScale = 1.0f;
  static constexpr float kEmptyScale = 0.6f;

  void Find(engine::GameObject& unit, std::size_t count);
  // Image i in `on` at scale 1.0 when place i is filled, else in `off` at scale 0.6.
  void Draw(const std::function<bool(std::size_t)>& filled, const engine::Color& on,
            const engine::Color& off);
  // One image in a colour and a scale of its own.
  void Paint(std::size_t place, const engine::Color& color, float scale);
  std::size_t size() const { return images_.size(); }

 private:
  std::vector<engine::ObjectRef> images_;
};

// The material of a room part's renderer, or nullptr.
engine::Material* MaterialOf(engine::GameObject* part);
// Sets the main colour ("_Color") of a part's material, when it has a renderer.
void PaintPart(engine::GameObject* part, const engine::Color& color);

// The arrangement swap: exchanges what stands at places p and q of an arrangement. Places out of
// range change nothing.
void SwapPlaces(std::span<int> arrangement, int p, int q);
// The first place holding `value`, or `fallback` when none does.
int PlaceOf(std::span<const int> arrangement, int value, int fallback);

// Turns a part in world space (the room's parts are turned as the room sees them).
void SetWorldRotation(engine::GameObject& part, const glm::quat& rotation);
glm::quat WorldRotation(const engine::GameObject& part);

}  // namespace game
