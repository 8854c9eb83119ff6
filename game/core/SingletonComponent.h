#pragma once

#include <string>
#include <typeinfo>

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

// A component of which one instance lives in the scene. The first instance to wake is the
// instance: the world keeps it by a weak handle (engine::SingleInstances) and hands it out,
// shown or hidden, until its object is destroyed; the accessor initialises it on first use and
// logs "<Type> is nothing" when there is none. Any later instance logs "<Type> is duplicated"
// when it wakes, wherever it sits in the tree, and is never handed out while the first lives.
template <class T>
class SingletonComponent : public InitOnceComponent {
 public:
  static T* Instance(engine::World& world) {
    engine::SingleInstances& instances = world.singleInstances();
    auto* held = static_cast<T*>(instances.Find(typeid(T)));
    if (!held) {
      // None woke yet (an earlier Awake asks for it), or the one held was destroyed: the first
      // active one in the scene becomes the instance.
      held = world.FindComponent<T>();
      if (held) instances.Claim(typeid(T), *held);
    }
    if (!held) {
      world.log().Error(TypeName(world) + " is nothing");
      return nullptr;
    }
    held->InitIfNeeded();
    return held;
  }

  void Awake() override {
    if (world().singleInstances().Claim(typeid(T), *this) != this)
      world().log().Error(TypeName(world()) + " is duplicated");
  }

 private:
  static std::string TypeName(engine::World& world) {
    const engine::TypeInfo* info = world.registry().template FindType<T>();
    return info ? info->name : "component";
  }
};

}  // namespace game
