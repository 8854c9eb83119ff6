#pragma once

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeInfo.h"
#include "engine/scene/World.h"

namespace engine::scene_test {

// Writes every lifecycle call as "<object>.<call>" to the world's log, where the harness
// collects it, and runs an optional action of the test at Start, Update and OnDestroy.
class LifecycleProbe : public Component {
 public:
  int m_Value = 0;
  std::function<void(LifecycleProbe&)> onStart;
  std::function<void(LifecycleProbe&)> onUpdate;
  std::function<void(LifecycleProbe&)> onDestroy;
  int updates = 0;

  static void Describe(TypeBuilder<LifecycleProbe>& b) {
    b.Field("m_Value", &LifecycleProbe::m_Value);
  }

  void Awake() override { Write("Awake"); }
  void OnEnable() override { Write("OnEnable"); }
  void Start() override {
    Write("Start");
    if (onStart) onStart(*this);
  }
  void Update() override {
    ++updates;
    Write("Update");
    if (onUpdate) onUpdate(*this);
  }
  void OnDisable() override { Write("OnDisable"); }
  void OnDestroy() override {
    Write("OnDestroy");
    if (onDestroy) onDestroy(*this);
  }

  void Write(const std::string& call) { world().log().Info(gameObject().name() + "." + call); }
};

}  // namespace engine::scene_test
