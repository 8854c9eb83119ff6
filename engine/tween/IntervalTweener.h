#pragma once

#include "engine/tween/Tweener.h"

namespace engine {

// Holds its step open for a while without touching anything.
class IntervalTweener final : public Tweener {
 public:
  explicit IntervalTweener(float seconds) : Tweener(seconds) {}

 private:
  void CaptureStart() override {}
  void Apply(float) override {}
};

}  // namespace engine
