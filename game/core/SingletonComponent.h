#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace game {

// A component with a one-time initialisation, run on first need.
class InitOnceComponent : public engine::Component {
 public:
  void InitIfNeeded() {
    if (_isInitialized) return;
    _isInitialized = true;
    Init();
  }
  bool isInitialized() const { return _isInitialized; }

 protected:
  virtual void Init() {}

 private:
  bool _isInitialized = false;
};

// A component of which one instance lives in the scene. The accessor finds it in the world (the
// world is the cache: the instance lives exactly as long as its object), initialises it on first
// use, and logs "<Type> is nothing" when there is none. A second instance logs
// "<Type> is duplicated" when it wakes.
template <class T>
class SingletonComponent : public InitOnceComponent {
 public:
  static T* Instance(engine::World& world) {
    T* found = world.FindComponent<T>();
    if (!found) {
      world.log().Error(TypeName(world) + " is nothing");
      return nullptr;
    }
    found->InitIfNeeded();
    return found;
  }

  void Awake() override {
    T* first = world().template FindComponent<T>();
    if (first && first != this) world().log().Error(TypeName(world()) + " is duplicated");
  }

 private:
  static std::string TypeName(engine::World& world) {
    const engine::TypeInfo* info = world.registry().template FindType<T>();
    return info ? info->name : "component";
  }
};

}  // namespace game
