/*
 * Runs an animation controller as a state machine and reads its states and transitions from
 * content data. Play and SetTrigger enter a state from outside the frame update and record the
 * frame in enteredFrame_. Update then moves time_ along the current clip, sends the end message
 * and picks what follows. Pending triggers wait in triggers_ until TakeTrigger finds a transition
 * that fits the current state.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Within this of a clip's end the clip has ended, so that float lengths land on their frame.
constexpr float kEndTolerance = 1e-4f;

// Reads the fields of a record authored as a table, refusing keys it does not know.
template <class Fields>
bool ReadRecord(const Data& d, const char* what, Fields&& fields, std::string& error) {
  if (!d.IsTable()) {
    error = std::string("expected ") + what + " as a table, found " + d.TypeName();
    return false;
  }
  for (const auto& [key, value] : d.AsTable())
    if (!fields(key, value, error)) {
      // A false result with no error text means the key was unknown; a field codec that failed has
      // written its own message, which is kept.
      if (error.empty()) error = "unknown key \"" + key + "\" in " + what;
      return false;
    }
  return true;
}

}  // namespace

bool FieldCodec<AnimationState>::Read(const Data& d, AnimationState& out, std::string& error) {
  // Filled apart from `out`, so a failed read leaves `out` as it was.
  AnimationState s;
  const bool ok = ReadRecord(
      d, "an animation state",
      [&s](const std::string& key, const Data& v, std::string& e) {
        if (key == "name") return FieldCodec<std::string>::Read(v, s.name, e);
        if (key == "length") return FieldCodec<float>::Read(v, s.length, e);
        if (key == "loop") return FieldCodec<bool>::Read(v, s.loop, e);
        if (key == "next") return FieldCodec<std::string>::Read(v, s.next, e);
        if (key == "endMessage") return FieldCodec<std::string>::Read(v, s.endMessage, e);
        return false;
      },
      error);
  if (!ok) return false;
  if (s.name.empty()) {
    error = "an animation state needs a \"name\"";
    return false;
  }
  // Written as a negation so that NaN is refused too. A looping clip of length 0 would always be
  // at its end in Update.
  if (!(s.length > 0.0f)) {
    error = "the clip of state \"" + s.name + "\" needs a length above 0";
    return false;
  }
  out = std::move(s);
  return true;
}

bool FieldCodec<AnimationTransition>::Read(const Data& d, AnimationTransition& out,
                                           std::string& error) {
  AnimationTransition t;
  const bool ok = ReadRecord(
      d, "an animation transition",
      [&t](const std::string& key, const Data& v, std::string& e) {
        if (key == "trigger") return FieldCodec<std::string>::Read(v, t.trigger, e);
        if (key == "from") return FieldCodec<std::string>::Read(v, t.from, e);
        if (key == "to") return FieldCodec<std::string>::Read(v, t.to, e);
        return false;
      },
      error);
  if (!ok) return false;
  if (t.trigger.empty() || t.to.empty()) {
    error = "an animation transition needs a \"trigger\" and a \"to\"";
    return false;
  }
  out = std::move(t);
  return true;
}

void Animator::Awake() {
  if (current_.empty() && !m_States.empty()) Enter(m_States.front(), 0.0f);
}

const AnimationState* Animator::Find(std::string_view state) const {
  for (const auto& s : m_States)
    if (s.name == state) return &s;
  return nullptr;
}

void Animator::Enter(const AnimationState& state, float time) {
  current_ = state.name;
  time_ = time;
  holding_ = false;
}

void Animator::Play(std::string_view state) {
  const AnimationState* s = Find(state);
  if (!s) return;
  // Triggers left from the old state must not pull the new one away in the next Update. An unknown
  // state has returned above and keeps them.
  triggers_.clear();
  Enter(*s, 0.0f);
  enteredFrame_ = world().clock().frame;
}

void Animator::SetTrigger(std::string_view trigger) {
  if (std::find(triggers_.begin(), triggers_.end(), trigger) == triggers_.end())
    triggers_.emplace_back(trigger);
  if (TakeTrigger()) enteredFrame_ = world().clock().frame;
}

void Animator::ResetTrigger(std::string_view trigger) {
  std::erase(triggers_, trigger);
}

// Takes at most one transition: the first in m_Transitions order whose `from` fits, whose trigger
// is set and whose target exists. A trigger with an unknown target is not used up.
bool Animator::TakeTrigger() {
  for (const auto& t : m_Transitions) {
    if (!t.from.empty() && t.from != current_) continue;
    auto it = std::find(triggers_.begin(), triggers_.end(), t.trigger);
    if (it == triggers_.end()) continue;
    const AnimationState* to = Find(t.to);
    if (!to) continue;
    triggers_.erase(it);
    Enter(*to, 0.0f);
    return true;
  }
  return false;
}

void Animator::Update() {
  const AnimationState* state = Find(current_);
  if (!state) return;
  // A clip entered by a message or a trigger during this frame starts with the next one.
  if (enteredFrame_ == world().clock().frame) return;
  // Time stands still at the clip's end here, but a trigger can still lead out.
  if (holding_) {
    TakeTrigger();
    return;
  }
  time_ += world().deltaTime();
  // Several clip ends may fall in one long frame; each calls back in turn.
  for (int guard = 0; guard < 64 && state && time_ >= state->length - kEndTolerance; ++guard) {
    // The tolerance can end a clip slightly early, which would make this negative. With length 0.5
    // and time_ 1.2 a loop keeps 0.7, ends again and settles at 0.2, sending its message twice.
    const float leftover = std::max(0.0f, time_ - state->length);
    const std::string name = state->name;
    if (!state->endMessage.empty()) world().Send(&gameObject(), state->endMessage);
    // The callback may have played another state or fired a trigger.
    if (current_ != name || time_ < state->length - kEndTolerance) return;
    if (state->loop) {
      time_ = leftover;
    } else if (const AnimationState* next = Find(state->next)) {
      Enter(*next, leftover);
    } else {
      time_ = state->length;
      holding_ = true;
      break;
    }
    state = Find(current_);
  }
  // Runs after the clip ends, so a pending trigger can leave a state just reached through `next`
  // in the same frame.
  TakeTrigger();
}

}  // namespace engine
