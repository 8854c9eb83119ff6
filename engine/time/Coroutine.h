#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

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
// Resumes once the condition holds. Write it as a named local and await that:
//   engine::WaitUntil loaded{[load] { return load->done; }};
//   co_await loaded;
struct WaitUntil {
  std::function<bool()> condition;
};

// A timed sequence, written as a C++ coroutine. Started by a component, it runs at once up to its
// first wait, is resumed by the world's runner after the frame's updates, and ends with its
// component.
class Co {
 public:
  struct promise_type {
    enum class Wait { None, Seconds, RealSeconds, Frames, Until };
    Wait wait = Wait::None;
    double wakeAt = 0.0;
    std::int64_t wakeFrame = 0;
    std::int64_t waitBegan = 0;  // frame a timed wait began in; it never ends in that frame
    std::function<bool()> until;
    CoroutineRunner* runner = nullptr;

    Co get_return_object() { return Co(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    struct Awaiter {
      bool await_ready() const noexcept { return false; }
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
    };
    Awaiter await_transform(WaitSeconds w);
    Awaiter await_transform(WaitRealSeconds w);
    Awaiter await_transform(WaitFrames w);
    // Taken by reference: the compiler we build with destroys a non-trivial temporary inside a
    // co_await expression twice, so conditions are passed as named locals (see WaitUntil).
    Awaiter await_transform(const WaitUntil& w);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Co() = default;
  explicit Co(Handle h) : handle_(h) {}
  Co(Co&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Co& operator=(Co&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Co(const Co&) = delete;
  Co& operator=(const Co&) = delete;
  ~Co() {
    if (handle_) handle_.destroy();
  }

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

}  // namespace engine
