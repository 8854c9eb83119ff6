#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Data.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TypeInfo.h"

namespace engine {

// One state of an animation controller: a clip of `length` seconds. At the end of the clip the
// message `endMessage` (when given) goes to the controller's own object, as a clip's end event
// calls its object back by name; then the clip loops, goes on to the state `next`, or holds its
// last pose.
struct AnimationState {
  std::string name;
  float length = 1.0f;
  bool loop = false;
  std::string next;
  std::string endMessage;
};

// A trigger that leads from a state (or from any state, when `from` is empty) to another.
struct AnimationTransition {
  std::string trigger;
  std::string from;
  std::string to;
};

// An animation controller on the simulated clock: states with clip lengths, triggers that move
// between them, and clip-end callbacks by name. It starts in its first state. A trigger that no
// transition of the current state takes stays set until a state that takes it is reached, or
// until Play jumps elsewhere.
class Animator : public Component {
 public:
  std::vector<AnimationState> m_States;
  std::vector<AnimationTransition> m_Transitions;

  static void Describe(TypeBuilder<Animator>& b) {
    b.Field("m_States", &Animator::m_States).Field("m_Transitions", &Animator::m_Transitions);
  }

  void Awake() override;
  void Update() override;

  // Jumps to the state from the start of its clip; an unknown state is ignored.
  void Play(std::string_view state);
  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);

  const std::string& currentState() const { return current_; }
  // Seconds into the current clip.
  float stateTime() const { return time_; }
  bool HasState(std::string_view state) const { return Find(state) != nullptr; }

 private:
  const AnimationState* Find(std::string_view state) const;
  void Enter(const AnimationState& state, float time);
  bool TakeTrigger();

  std::string current_;
  float time_ = 0.0f;
  bool holding_ = false;  // a clip without loop or next has ended
  // The frame a state was entered in from outside the update: that frame's time already went.
  std::int64_t enteredFrame_ = -1;
  std::vector<std::string> triggers_;
};

template <>
struct FieldCodec<AnimationState> {
  static const char* TypeName() { return "animation state"; }
  static bool Read(const Data& d, AnimationState& out, std::string& error);
};

template <>
struct FieldCodec<AnimationTransition> {
  static const char* TypeName() { return "animation transition"; }
  static bool Read(const Data& d, AnimationTransition& out, std::string& error);
};

}  // namespace engine
