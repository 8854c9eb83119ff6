#include "engine/time/Coroutine.h"

#include "engine/time/CoroutineRunner.h"

namespace engine {

using Promise = Co::promise_type;

Promise::Awaiter Promise::await_transform(WaitSeconds w) {
  wait = Wait::Seconds;
  waitBegan = runner->clock().frame;
  wakeAt = runner->clock().time + static_cast<double>(w.seconds);
  return {};
}
Promise::Awaiter Promise::await_transform(WaitRealSeconds w) {
  wait = Wait::RealSeconds;
  waitBegan = runner->clock().frame;
  wakeAt = runner->clock().realTime + static_cast<double>(w.seconds);
  return {};
}
Promise::Awaiter Promise::await_transform(WaitFrames w) {
  wait = Wait::Frames;
  wakeFrame = runner->clock().frame + (w.frames < 1 ? 1 : w.frames);
  return {};
}
Promise::Awaiter Promise::await_transform(WaitUntil w) {
  wait = Wait::Until;
  until = w;
  return {};
}
Promise::Awaiter Promise::await_transform(Co&& sequence) {
  const Co::Handle h = sequence.Release();
  if (!h) return {true};
  // The runner sees the wait when this sequence yields and runs the awaited one at once.
  h.promise().runner = runner;
  h.promise().parent = Co::Handle::from_promise(*this);
  child = h;
  wait = Wait::Sequence;
  return {};
}

void Co::Destroy(Handle top) {
  if (!top) return;
  Handle h = top;
  while (h.promise().child) h = h.promise().child;
  for (;;) {
    const Handle parent = h.promise().parent;
    const bool last = h == top;
    h.destroy();
    if (last) return;
    parent.promise().child = {};
    h = parent;
  }
}

CoroutineRunner::~CoroutineRunner() {
  StopAll();
}

void CoroutineRunner::Start(Component* owner, Co co) {
  Co::Handle h = co.Release();
  if (!h) return;
  h.promise().runner = this;
  entries_.push_back(Entry{owner, h, h, false});
  Resume(entries_.size() - 1);
  // Compacting while another sequence runs would move the entry it is resumed from.
  if (!ticking_ && !running_) Compact();
}

bool CoroutineRunner::Ready(const Co::promise_type& p) const {
  switch (p.wait) {
    case Promise::Wait::None:
      return true;
    // A timed wait lasts at least until the next frame, as a wait of frames does; otherwise one
    // begun during a frame's updates and shorter than the tolerance would end in that frame.
    case Promise::Wait::Seconds:
      return clock_.frame > p.waitBegan && clock_.time + kTimeTolerance >= p.wakeAt;
    case Promise::Wait::RealSeconds:
      return clock_.frame > p.waitBegan && clock_.realTime + kTimeTolerance >= p.wakeAt;
    case Promise::Wait::Frames:
      return clock_.frame >= p.wakeFrame;
    case Promise::Wait::Until:
      return p.until();
    case Promise::Wait::Sequence:
      return false;  // the awaited sequence is the entry's leaf and is resumed instead
  }
  return true;
}

void CoroutineRunner::Resume(std::size_t index) {
  Co::Handle h = entries_[index].leaf;
  const Co::Handle previous = running_;
  running_ = entries_[index].root;
  // The vector may grow while a sequence runs (it can start others): entries are looked up by
  // index after every step. A stop takes effect at the step's end: nothing of the stopped
  // sequences runs after it, neither an awaited sequence nor the one awaiting it.
  for (;;) {
    h.promise().wait = Promise::Wait::None;
    h.resume();
    if (entries_[index].cancelled) break;
    Promise& p = h.promise();
    if (p.wait == Promise::Wait::Sequence) {
      h = p.child;  // the awaited sequence runs now, up to its first wait
      continue;
    }
    if (!h.done()) break;
    const Co::Handle parent = p.parent;
    if (!parent) {
      entries_[index].cancelled = true;  // finished
      break;
    }
    // The awaited sequence ended: the awaiting one goes on in the same frame.
    parent.promise().child = {};
    h.destroy();
    h = parent;
  }
  entries_[index].leaf = h;
  running_ = previous;
}

void CoroutineRunner::Tick() {
  ticking_ = true;
  const double passed = clock_.time - heldTime_;
  const double realPassed = clock_.realTime - heldRealTime_;
  const std::int64_t framesPassed = clock_.frame - heldFrame_;
  heldTime_ = clock_.time;
  heldRealTime_ = clock_.realTime;
  heldFrame_ = clock_.frame;
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = entries_[i];
    if (e.cancelled) continue;
    Promise& p = e.leaf.promise();
    if (ownerRuns_ && e.owner && !ownerRuns_(*e.owner)) {
      // Held: the time that passed does not count towards the wait.
      if (p.wait == Promise::Wait::Seconds) p.wakeAt += passed;
      if (p.wait == Promise::Wait::RealSeconds) p.wakeAt += realPassed;
      if (p.wait == Promise::Wait::Frames) p.wakeFrame += framesPassed;
      continue;
    }
    if (Ready(p)) Resume(i);
  }
  ticking_ = false;
  Compact();
}

void CoroutineRunner::Compact() {
  std::size_t out = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.cancelled && e.root != running_) {
      Co::Destroy(e.root);
      continue;
    }
    entries_[out++] = e;
  }
  entries_.resize(out);
}

void CoroutineRunner::StopOwner(const Component* owner) {
  for (Entry& e : entries_)
    if (e.owner == owner) e.cancelled = true;
  if (!ticking_ && !running_) Compact();
}

void CoroutineRunner::StopAll() {
  for (Entry& e : entries_) e.cancelled = true;
  if (!ticking_ && !running_) Compact();
}

}  // namespace engine
