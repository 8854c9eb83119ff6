#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/Tweener.h"

namespace engine {

enum class LoopType {
  Restart,  // every loop plays from the beginning
  Yoyo,     // every other loop plays backwards
};

// A timeline of steps played one after another; the tweeners of a step run together and the
// step lasts as long as its longest tweener. Time left over when a step ends mid-frame carries
// into the next one, so chained timings stay exact to the frame.
//
// Callbacks (OnStart, OnUpdate, OnComplete and callback steps) may kill, pause or restart this
// tween or any other; the tween stops processing at once when that happens. Start values are
// read once, the first time each step begins, and kept for later loops and restarts.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  Tween& Append(TweenerPtr tweener);  // opens a new step
  Tween& Join(TweenerPtr tweener);    // into the last step (a new one if there is none)
  Tween& AppendInterval(float seconds);
  Tween& AppendCallback(std::function<void()> callback);  // a zero-length step
  Tween& JoinCallback(std::function<void()> callback);    // runs when the last step begins
  Tween& SetDelay(float seconds);                         // before the first step, once
  // -1 (or any negative count) loops forever; 0 plays once like 1. The delay is not repeated.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // Applies to every tweener already added that has no ease of its own; tweeners left without
  // one move with kDefaultEase.
  Tween& SetEase(Ease ease);
  Tween& SetUnscaled(bool unscaled);  // advance on real time rather than scaled game time
  // Dies, without completing or any callback, once the owner is gone. Checked before every
  // advance and after every callback, so no setter ever runs on a destroyed owner.
  Tween& BindTo(std::weak_ptr<const void> owner);
  Tween& OnStart(std::function<void()> callback);     // once, when the first step begins
  Tween& OnUpdate(std::function<void()> callback);    // after every advance past the delay
  Tween& OnComplete(std::function<void()> callback);  // once, after the last loop

  // complete=true plays the rest of the current loop at once (its callback steps included),
  // lands every tweener where the last loop would leave it, then runs OnUpdate and OnComplete.
  // complete=false stops where it is, with no callbacks.
  void Kill(bool complete = false);
  void Pause();
  void Play();
  // Rewinds every started tweener to its start value and plays again from before the delay.
  // Revives a completed tween; a killed one stays dead.
  void Restart();

  bool IsActive() const;  // not killed, not completed, owner (if bound) alive
  bool IsPlaying() const;
  bool IsComplete() const { return state_ == State::Completed; }
  bool IsUnscaled() const { return unscaled_; }
  // The owner given to BindTo as a plain address, for finding tweens by owner; null if unbound.
  const void* BoundOwner() const { return ownerKey_; }
  int CompletedLoops() const { return completedLoops_; }
  // Position within the current loop, counting the delay; Duration() once complete.
  float Elapsed() const;
  // One loop, including the delay.
  float Duration() const;

  // Advances by dt seconds; returns false once finished or killed. Paused tweens stay put.
  bool Step(float dt);

 private:
  enum class State { Playing, Completed, Killed };

  struct TimelineStep {
    std::vector<TweenerPtr> tweeners;
    double start = 0.0;
    double duration = 0.0;
  };

  double LoopDuration() const;
  bool OwnerExpired() const;
  bool PlaysForward() const;
  // Plays from the start of the tween's first step; false if interrupted by a callback.
  bool FireOnStart(std::uint64_t generation);
  // Brings the current pass up to loopTime_. True when it reached the end of the loop.
  bool PlayForward(std::uint64_t generation);
  bool PlayBackward(std::uint64_t generation);
  // After user code ran: true if the tween was killed, restarted or lost its owner since the
  // advance of that generation began (a lost owner kills it here).
  bool Ended(std::uint64_t generation);
  // Ended, or paused: either way this advance must stop.
  bool Interrupted(std::uint64_t generation);
  // Puts every tweener where the end (or, for started ones, the start) of a loop leaves it,
  // without callbacks.
  void SnapTo(bool end);
  void BeginLoop(double leftover);
  void Complete(std::uint64_t generation);
  // Held through shared pointers so a callback may replace or clear itself while it runs.
  using Callback = std::shared_ptr<const std::function<void()>>;
  static Callback MakeCallback(std::function<void()> callback);
  static void Invoke(Callback callback);

  std::vector<TimelineStep> steps_;
  Callback onStart_;
  Callback onUpdate_;
  Callback onComplete_;
  std::weak_ptr<const void> owner_;
  const void* ownerKey_ = nullptr;
  bool bound_ = false;

  double delay_ = 0.0;
  double delayElapsed_ = 0.0;
  double loopTime_ = 0.0;    // time into the current loop
  std::size_t passed_ = 0;   // steps finished in the current pass
  std::size_t handled_ = 0;  // tweeners of the current step already entered or triggered
  int loops_ = 1;
  int completedLoops_ = 0;
  LoopType loopType_ = LoopType::Restart;
  // Bumped by Kill and Restart, so a callback that does either ends the advance that called it.
  std::uint64_t generation_ = 0;
  State state_ = State::Playing;
  bool inDelay_ = true;
  bool startFired_ = false;
  bool paused_ = false;
  bool unscaled_ = false;
  bool finishing_ = false;
};

}  // namespace engine
