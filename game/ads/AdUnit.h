#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeInfo.h"

namespace game {

// What the three kinds of ad share: the ad-unit identifier authored for the build, the test
// unit used while `m_OnTest` is set, and the retry after a failed load, 60 seconds later on the
// game clock and without limit. The identifiers are settings of the content, never of the code.
class AdUnit : public engine::Component {
 public:
  std::string m_UnitId;
  std::string m_TestUnitId;
  bool m_OnTest = true;
  bool m_OnRetry = false;
  float m_RetryTimer = 0.0f;

  static constexpr float kRetrySeconds = 60.0f;

  template <class T>
  static void DescribeUnit(engine::TypeBuilder<T>& b) {
    b.Field("m_UnitId", &AdUnit::m_UnitId)
        .Field("m_TestUnitId", &AdUnit::m_TestUnitId)
        .Field("m_OnTest", &AdUnit::m_OnTest);
  }

  void Update() override;

 protected:
  const std::string& UnitId() const { return m_OnTest ? m_TestUnitId : m_UnitId; }
  void StartRetry();
  // Called when the retry time is over.
  virtual void Retry() = 0;
  // A callback for the network that does nothing once this component is gone: the network
  // outlives the scene (a relaunch keeps it).
  template <class T>
  std::function<void()> Guarded(void (T::*method)()) {
    return [self = engine::ObjectRef(&gameObject()), method] {
      if (!self) return;
      if (T* t = self->GetComponent<T>()) (t->*method)();
    };
  }
};

}  // namespace game
