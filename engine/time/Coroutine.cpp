#include "engine/time/Coroutine.h"

#include "engine/time/CoroutineRunner.h"

namespace engine {

Co::promise_type::Awaiter Co::promise_type::await_transform(WaitSeconds w) {
  wait = Wait::Seconds;
  waitBegan = runner->clock().frame;
  wakeAt = runner->clock().time + static_cast<double>(w.seconds);
  return {};
}
Co::promise_type::Awaiter Co::promise_type::await_transform(WaitRealSeconds w) {
  wait = Wait::RealSeconds;
  waitBegan = runner->clock().frame;
  wakeAt = runner->clock().realTime + static_cast<double>(w.seconds);
  return {};
}
Co::promise_type::Awaiter Co::promise_type::await_transform(WaitFrames w) {
  wait = Wait::Frames;
  wakeFrame = runner->clock().frame + (w.frames < 1 ? 1 : w.frames);
  return {};
}
Co::promise_type::Awaiter Co::promise_type::await_transform(const WaitUntil& w) {
  wait = Wait::Until;
  until = w.condition;
  return {};
}

CoroutineRunner::~CoroutineRunner() {
  StopAll();
}

void CoroutineRunner::Start(Component* owner, Co co) {
  Co::Handle h = co.Release();
  if (!h) return;
  h.promise().runner = this;
  entries_.push_back(Entry{owner, h, false});
  Resume(entries_.size() - 1);
  // Compacting while another sequence runs would move the entry it is resumed from.
  if (!ticking_ && !running_) Compact();
}

bool CoroutineRunner::Ready(const Co::promise_type& p) const {
  switch (p.wait) {
    case Co::promise_type::Wait::None:
      return true;
    // A timed wait lasts at least until the next frame, as a wait of frames does; otherwise one
    // begun during a frame's updates and shorter than the tolerance would end in that frame.
    case Co::promise_type::Wait::Seconds:
      return clock_.frame > p.waitBegan && clock_.time + kTimeTolerance >= p.wakeAt;
    case Co::promise_type::Wait::RealSeconds:
      return clock_.frame > p.waitBegan && clock_.realTime + kTimeTolerance >= p.wakeAt;
    case Co::promise_type::Wait::Frames:
      return clock_.frame >= p.wakeFrame;
    case Co::promise_type::Wait::Until:
      return !p.until || p.until();
  }
  return true;
}

void CoroutineRunner::Resume(std::size_t index) {
  Co::Handle h = entries_[index].handle;
  Co::Handle previous = running_;
  running_ = h;
  h.promise().wait = Co::promise_type::Wait::None;
  h.resume();
  running_ = previous;
  // The vector may have grown during the resume; look the entry up again by index.
  Entry& e = entries_[index];
  if (e.handle.done() || e.cancelled) e.cancelled = true;
}

void CoroutineRunner::Tick() {
  ticking_ = true;
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (entries_[i].cancelled) continue;
    if (Ready(entries_[i].handle.promise())) Resume(i);
  }
  ticking_ = false;
  Compact();
}

void CoroutineRunner::Compact() {
  std::size_t out = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.cancelled && e.handle != running_) {
      e.handle.destroy();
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
