/*
 * Plays a timeline of steps against loopTime_, forwards or backwards. The builder methods lay
 * steps end to end; Step then spends the delay, fires the start callback and lets PlayForward or
 * PlayBackward catch up with the clock, loop after loop. passed_ and handled_ remember how far a
 * pass has got, so an advance stopped by a callback resumes at the next tweener. An advance also
 * keeps a copy of generation_ and compares it after calling out, which is how it notices that a
 * callback killed or restarted the tween.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <utility>

#include "engine/tween/CallbackTweener.h"
#include "engine/tween/IntervalTweener.h"

namespace engine {

Tween& Tween::Append(TweenerPtr tweener) {
  if (!tweener) return *this;
  TimelineStep step;
  step.start = LoopDuration();
  // Read before the move below, which leaves `tweener` null.
  step.duration = tweener->Duration();
  step.tweeners.push_back(std::move(tweener));
  steps_.push_back(std::move(step));
  return *this;
}

// Only the last step can grow, so no later start needs shifting. Joining 0.5 s to a 0.3 s step
// makes it last 0.5 s, and the next Append starts there.
Tween& Tween::Join(TweenerPtr tweener) {
  if (!tweener) return *this;
  if (steps_.empty()) return Append(std::move(tweener));
  TimelineStep& last = steps_.back();
  last.duration = std::max(last.duration, static_cast<double>(tweener->Duration()));
  last.tweeners.push_back(std::move(tweener));
  return *this;
}

Tween& Tween::AppendInterval(float seconds) {
  return Append(std::make_unique<IntervalTweener>(seconds));
}

Tween& Tween::AppendCallback(std::function<void()> callback) {
  return Append(std::make_unique<CallbackTweener>(std::move(callback)));
}

Tween& Tween::JoinCallback(std::function<void()> callback) {
  return Join(std::make_unique<CallbackTweener>(std::move(callback)));
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = seconds > 0.0f ? seconds : 0.0;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  loops_ = count < 0 ? -1 : std::max(1, count);
  loopType_ = type;
  return *this;
}

// The ease becomes each tweener's own, so a second call skips these tweeners and reaches only
// those added since.
Tween& Tween::SetEase(Ease ease) {
  for (TimelineStep& step : steps_) {
    for (TweenerPtr& tweener : step.tweeners) {
      if (!tweener->HasOwnEase()) tweener->SetEase(ease);
    }
  }
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  unscaled_ = unscaled;
  return *this;
}

Tween& Tween::BindTo(std::weak_ptr<const void> owner) {
  // The key must be taken before `owner` is moved away. It is only compared, never dereferenced,
  // so it may outlive the owner.
  ownerKey_ = owner.lock().get();
  owner_ = std::move(owner);
  // An unset weak pointer also reports expired; this flag tells a tween without an owner from one
  // that lost it.
  bound_ = true;
  return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
  onStart_ = MakeCallback(std::move(callback));
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  onUpdate_ = MakeCallback(std::move(callback));
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  onComplete_ = MakeCallback(std::move(callback));
  return *this;
}

void Tween::Kill(bool complete) {
  if (state_ != State::Playing) return;
  // Completing would run setters, so a lost owner turns even complete=true into a plain kill.
  if (!complete || OwnerExpired()) {
    state_ = State::Killed;
    ++generation_;
    return;
  }
  // A callback run while completing may ask to complete again; the first request finishes.
  if (finishing_) return;
  finishing_ = true;
  paused_ = false;
  // An advance that is calling this from a callback holds the old number and stops on return; the
  // rest of this method runs under the new one.
  const std::uint64_t generation = ++generation_;
  inDelay_ = false;
  delayElapsed_ = delay_;
  if (FireOnStart(generation)) {
    // Moving the clock to the loop's end lets one pass finish it. passed_ and handled_ stay, so
    // callbacks already fired are not repeated.
    loopTime_ = LoopDuration();
    const bool reachedEnd = PlaysForward() ? PlayForward(generation) : PlayBackward(generation);
    if (reachedEnd && !Interrupted(generation)) {
      if (loops_ < 0 || completedLoops_ < loops_) ++completedLoops_;
      if (loops_ >= 0 && completedLoops_ < loops_) {
        // Later loops are skipped, but the values land where the last one would leave them.
        const bool lastLoopForward = loopType_ == LoopType::Restart || (loops_ - 1) % 2 == 0;
        // With 4 yoyo loops the last runs backwards (3 % 2 is 1), so values land at the start;
        // with 3 loops they land at the end.
        SnapTo(lastLoopForward);
        completedLoops_ = loops_;
      }
      Complete(generation);
    }
  }
  finishing_ = false;
}

void Tween::Pause() {
  if (IsActive()) paused_ = true;
}

void Tween::Play() {
  paused_ = false;
}

// startFired_ and the captured start values are kept, so OnStart does not run a second time and
// the replay begins from the same values.
void Tween::Restart() {
  if (state_ == State::Killed) return;
  if (OwnerExpired()) {
    state_ = State::Killed;
    ++generation_;
    return;
  }
  ++generation_;
  SnapTo(false);
  state_ = State::Playing;
  paused_ = false;
  inDelay_ = true;
  delayElapsed_ = 0.0;
  completedLoops_ = 0;
  BeginLoop(0.0);
}

bool Tween::IsActive() const {
  return state_ == State::Playing && !OwnerExpired();
}

bool Tween::IsPlaying() const {
  return IsActive() && !paused_;
}

float Tween::Elapsed() const {
  if (state_ == State::Completed) return Duration();
  if (inDelay_) return static_cast<float>(delayElapsed_);
  return static_cast<float>(delay_ + std::min(loopTime_, LoopDuration()));
}

float Tween::Duration() const {
  return static_cast<float>(delay_ + LoopDuration());
}

bool Tween::Step(float dt) {
  if (state_ != State::Playing) return false;
  if (OwnerExpired()) {
    state_ = State::Killed;
    ++generation_;
    return false;
  }
  if (paused_) return true;

  const std::uint64_t generation = generation_;
  double remaining = dt > 0.0f ? dt : 0.0;  // negative and NaN frames do not rewind
  if (inDelay_) {
    delayElapsed_ += remaining;
    if (delayElapsed_ + kTweenTimeEpsilon < delay_) return true;
    // With a 0.5 s delay, 0.48 s elapsed and a 0.05 s frame, 0.03 s carries into the first step.
    remaining = std::max(0.0, delayElapsed_ - delay_);
    delayElapsed_ = delay_;
    inDelay_ = false;
  }
  // Returning before the time is added leaves the timeline at its start if OnStart pauses the
  // tween.
  if (!FireOnStart(generation)) return IsActive();

  loopTime_ += remaining;
  // One long frame may cross several loops: 0.25 s over an endless 0.1 s loop finishes two and
  // leaves 0.05 s in the third.
  for (;;) {
    const bool reachedEnd = PlaysForward() ? PlayForward(generation) : PlayBackward(generation);
    if (Interrupted(generation)) return IsActive();
    if (!reachedEnd) break;
    ++completedLoops_;
    if (loops_ >= 0 && completedLoops_ >= loops_) {
      Complete(generation);
      return IsActive();
    }
    const double loopDuration = LoopDuration();
    // The epsilon can end a loop slightly early, which would make the leftover negative.
    BeginLoop(std::max(0.0, loopTime_ - loopDuration));
    // A loop that takes no time plays once per advance instead of spinning forever.
    if (loopDuration <= kTweenTimeEpsilon) break;
  }
  Invoke(onUpdate_);
  return IsActive();
}

double Tween::LoopDuration() const {
  return steps_.empty() ? 0.0 : steps_.back().start + steps_.back().duration;
}

bool Tween::OwnerExpired() const {
  return bound_ && owner_.expired();
}

bool Tween::PlaysForward() const {
  return loopType_ == LoopType::Restart || completedLoops_ % 2 == 0;
}

bool Tween::FireOnStart(std::uint64_t generation) {
  if (startFired_) return true;
  // Set before the call, so that a Kill(true) inside the callback does not fire it again.
  startFired_ = true;
  Invoke(onStart_);
  return !Interrupted(generation);
}

bool Tween::PlayForward(std::uint64_t generation) {
  // After a yoyo turn at the start, callbacks there have just fired on the way back.
  const bool turnedAtStart = loopType_ == LoopType::Yoyo && completedLoops_ > 0;
  while (passed_ < steps_.size()) {
    const bool atTurn = turnedAtStart && steps_[passed_].start <= kTweenTimeEpsilon;
    // Indexed afresh after every call out, since a callback may append or join.
    while (handled_ < steps_[passed_].tweeners.size()) {
      // Counted before the calls out, so a tweener whose callback pauses the tween is not
      // triggered again on resuming.
      Tweener& tweener = *steps_[passed_].tweeners[handled_++];
      tweener.Enter();
      if (!atTurn) tweener.Trigger();
      if (Interrupted(generation)) {
        // Paused by a callback: hold the timeline at the moment the callback fired.
        if (!Ended(generation)) loopTime_ = steps_[passed_].start;
        return false;
      }
    }
    const TimelineStep& step = steps_[passed_];
    const double local = loopTime_ - step.start;
    const bool ends = local + kTweenTimeEpsilon >= step.duration;
    // Shorter tweeners of the step clamp to their own end. At 0.25 s, a 0.2 s step lands on its
    // end and the next is sought to 0.05 s.
    for (const TweenerPtr& tweener : step.tweeners) tweener->Seek(ends ? step.duration : local);
    if (!ends) return false;
    ++passed_;
    handled_ = 0;
  }
  return true;
}

bool Tween::PlayBackward(std::uint64_t generation) {
  // The clock still counts up on the way back: 0.3 s into a 1 s loop is position 0.7.
  const double position = LoopDuration() - loopTime_;
  while (passed_ < steps_.size()) {
    const std::size_t index = steps_.size() - 1 - passed_;
    const double local = position - steps_[index].start;
    if (local > kTweenTimeEpsilon) {
      const TimelineStep& step = steps_[index];
      for (auto it = step.tweeners.rbegin(); it != step.tweeners.rend(); ++it) (*it)->Seek(local);
      return false;
    }
    // Leaving the step through its start: values go back, then its callbacks fire.
    if (handled_ == 0) {
      const TimelineStep& step = steps_[index];
      for (auto it = step.tweeners.rbegin(); it != step.tweeners.rend(); ++it) (*it)->Seek(0.0);
    }
    // Callbacks at the very end fired just before the turn; once is enough.
    const bool atTurn = steps_[index].start + kTweenTimeEpsilon >= LoopDuration();
    while (!atTurn && handled_ < steps_[index].tweeners.size()) {
      const std::size_t count = steps_[index].tweeners.size();
      Tweener& tweener = *steps_[index].tweeners[count - 1 - handled_++];
      tweener.Trigger();
      if (Interrupted(generation)) {
        // Mirrored like `position`: a step starting at 0.6 in a 1 s loop is left at clock time
        // 0.4.
        if (!Ended(generation)) loopTime_ = LoopDuration() - steps_[index].start;
        return false;
      }
    }
    ++passed_;
    handled_ = 0;
  }
  return true;
}

bool Tween::Ended(std::uint64_t generation) {
  if (generation_ != generation || state_ != State::Playing) return true;
  if (OwnerExpired()) {
    state_ = State::Killed;
    ++generation_;
    return true;
  }
  return false;
}

bool Tween::Interrupted(std::uint64_t generation) {
  return Ended(generation) || paused_;
}

void Tween::SnapTo(bool end) {
  if (end) {
    for (const TimelineStep& step : steps_) {
      for (const TweenerPtr& tweener : step.tweeners) tweener->Seek(step.duration);
    }
    return;
  }
  // Backwards, so the earliest start value is written last. If one step moved a value from 0 to 5
  // and the next from 5 to 8, this sets 5, then 0.
  for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
    for (auto it = step->tweeners.rbegin(); it != step->tweeners.rend(); ++it) {
      // A tweener that has not begun has moved nothing, and seeking it would fix its start value
      // too early.
      if ((*it)->HasCapturedStart()) (*it)->Seek(0.0);
    }
  }
}

void Tween::BeginLoop(double leftover) {
  loopTime_ = leftover;
  passed_ = 0;
  handled_ = 0;
}

void Tween::Complete(std::uint64_t generation) {
  Invoke(onUpdate_);
  // A pause asked for now comes too late: the tween has already reached its end.
  if (Ended(generation)) return;
  // Set before OnComplete runs, so a Restart from that callback is not overwritten afterwards.
  state_ = State::Completed;
  paused_ = false;
  Invoke(onComplete_);
}

Tween::Callback Tween::MakeCallback(std::function<void()> callback) {
  if (!callback) return nullptr;
  return std::make_shared<const std::function<void()>>(std::move(callback));
}

// Taken by value: the copy keeps the function alive while it runs.
void Tween::Invoke(Callback callback) {
  if (callback) (*callback)();
}

}  // namespace engine
