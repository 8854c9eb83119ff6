#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/time/StdCoroutine.h"

namespace engine {

class CoroutineRunner;

// What a timed sequence waits for: `co_await WaitSeconds{0.5f}` resumes in the first frame whose
// scaled time is at least half a second after the wait began.
struct WaitSeconds {
  float seconds;
};
struct WaitRealSeconds {
  float seconds;
};
struct WaitFrames {
  int frames = 1;
};

class WaitUntil;

// What a condition may be: a callable returning bool that is copied as plain bytes and has no
// destructor, so a lambda capturing `this`, references, pointers or plain values. A capture with
// a destructor (a shared_ptr, a string, a std::function) does not compile: the compiler we build
// with (GCC 12) destroys such a value twice when it is a temporary of a `co_await` expression,
// and a wait that may be written as a temporary must survive that. A sequence ends with its
// component, so capturing `this` is safe.
template <class F>
concept SequenceCondition =
    !std::is_same_v<std::remove_cvref_t<F>, WaitUntil> && std::is_trivially_copyable_v<F> &&
    std::is_trivially_destructible_v<F> && std::is_invocable_r_v<bool, const F&> &&
    sizeof(F) <= 4 * sizeof(void*) && alignof(F) <= alignof(std::max_align_t);

// Resumes once the condition holds; it is tested once per frame, after the updates, and not
// while the sequence's component is hidden or disabled:
//   co_await engine::WaitUntil{[this] { return load_->done; }};
class WaitUntil {
 public:
  WaitUntil() = default;  // holds at once
  template <SequenceCondition F>
  WaitUntil(F condition) noexcept : test_(&Test<F>) {
    ::new (static_cast<void*>(storage_)) F(condition);
  }

  bool operator()() const { return test_ ? test_(storage_) : true; }

 private:
  template <class F>
  static bool Test(const void* storage) {
    return static_cast<bool>((*std::launder(static_cast<const F*>(storage)))());
  }

  bool (*test_)(const void*) = nullptr;
  alignas(std::max_align_t) unsigned char storage_[4 * sizeof(void*)] = {};
};
static_assert(std::is_trivially_copyable_v<WaitUntil> &&
                  std::is_trivially_destructible_v<WaitUntil>,
              "a wait is destroyed twice by the compiler when it is a temporary of co_await");

// A timed sequence, written as a C++ coroutine. Started by a component, it runs at once up to its
// first wait, is resumed by the world's runner after the frame's updates, is held while its
// component is hidden or disabled, and ends with its component.
//
// A sequence may await another: `co_await Walk(door);` runs Walk at once up to its first wait,
// lets it run to its end on its own waits, and goes on in the frame Walk ends, as if Walk's
// body were written in its place. The awaited sequence belongs to the awaiting one and is
// stopped and freed with it. To choose which one to await, use an `if`: with `co_await (a ? X()
// : Y())` the compiler we build with calls both and frees the chosen one too early.
class Co {
 public:
  struct promise_type {
    enum class Wait : std::uint8_t { None, Seconds, RealSeconds, Frames, Until, Sequence };
    Wait wait = Wait::None;
    double wakeAt = 0.0;
    std::int64_t wakeFrame = 0;
    std::int64_t waitBegan = 0;  // frame a timed wait began in; it never ends in that frame
    WaitUntil until;
    CoroutineRunner* runner = nullptr;
    // The sequence that awaits this one, and the one this one awaits (both empty when none).
    std::coroutine_handle<promise_type> parent;
    std::coroutine_handle<promise_type> child;

    Co get_return_object() { return Co(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    // Trivially destructible, like every awaitable, for the reason given above.
    struct Awaiter {
      bool ready = false;
      bool await_ready() const noexcept { return ready; }
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
    };
    Awaiter await_transform(WaitSeconds w);
    Awaiter await_transform(WaitRealSeconds w);
    Awaiter await_transform(WaitFrames w);
    Awaiter await_transform(WaitUntil w);
    // Awaits a sequence that has not run yet: `co_await Walk();` or `co_await std::move(walk);`.
    // The runner starts it in the same frame; awaiting an empty Co goes on at once.
    Awaiter await_transform(Co&& sequence);
    // A named sequence is handed over explicitly, so that nobody holds a frame that runs on.
    Awaiter await_transform(Co& sequence) = delete;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Co() = default;
  explicit Co(Handle h) : handle_(h) {}
  Co(Co&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Co& operator=(Co&& other) noexcept {
    if (this != &other) {
      Destroy(std::exchange(handle_, {}));
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Co(const Co&) = delete;
  Co& operator=(const Co&) = delete;
  ~Co() { Destroy(std::exchange(handle_, {})); }

  Handle Release() { return std::exchange(handle_, {}); }

  // Frees a sequence with every sequence it awaits, the innermost first, so that no frame
  // outlives one it may refer to.
  static void Destroy(Handle top);

 private:
  Handle handle_;
};

}  // namespace engine
