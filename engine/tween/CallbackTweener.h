#pragma once

#include <functional>
#include <utility>

#include "engine/tween/Tweener.h"

namespace engine {

// Calls a function when the timeline reaches its step's start. Takes no time.
class CallbackTweener final : public Tweener {
 public:
  explicit CallbackTweener(std::function<void()> callback)
      : Tweener(0.0f), callback_(std::move(callback)) {}

  void Trigger() override {
    if (callback_) callback_();
  }

 private:
  void CaptureStart() override {}
  void Apply(float) override {}

  std::function<void()> callback_;
};

}  // namespace engine
