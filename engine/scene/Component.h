#pragma once

#include <string>
#include <string_view>

#include "engine/core/Arg.h"
#include "engine/scene/Message.h"
#include "engine/scene/ObjectRef.h"
#include "engine/time/Coroutine.h"

namespace engine {

class GameObject;
class World;
struct TypeInfo;

// Base of every behaviour attached to an object. The lifecycle follows the object:
// Awake when the component first becomes active, OnEnable each time it is shown, Start before
// its first frame, Update every frame while active, OnDisable when hidden, OnDestroy once.
class Component {
 public:
  virtual ~Component();
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  GameObject& gameObject() const { return *object_; }
  World& world() const;
  const TypeInfo& type() const { return *type_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Active and enabled, on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const;

  // Messages: to the object of a tag (the first active one), to every active object of a tag,
  // or to one object. Dropped silently when nobody takes them.
  void SendToTag(std::string_view tag, std::string_view message, const Arg& arg = {}) const;
  void SendToAllTagged(std::string_view tag, std::string_view message, const Arg& arg = {}) const;
  void SendTo(GameObject* target, std::string_view message, const Arg& arg = {}) const;

  // The same with named constants (engine/scene/Message.h): the argument must be of the
  // message's kind. The string forms above stay for names that content authors.
  void SendToTag(Tag tag, Msg<> message) const { SendToTag(tag.name, message.name); }
  template <class T, ArgOf<T> U>
  void SendToTag(Tag tag, Msg<T> message, U&& arg) const {
    SendToTag(tag.name, message.name, Arg(T(std::forward<U>(arg))));
  }
  void SendToAllTagged(Tag tag, Msg<> message) const { SendToAllTagged(tag.name, message.name); }
  template <class T, ArgOf<T> U>
  void SendToAllTagged(Tag tag, Msg<T> message, U&& arg) const {
    SendToAllTagged(tag.name, message.name, Arg(T(std::forward<U>(arg))));
  }
  void SendTo(GameObject* target, Msg<> message) const { SendTo(target, message.name); }
  template <class T, ArgOf<T> U>
  void SendTo(GameObject* target, Msg<T> message, U&& arg) const {
    SendTo(target, message.name, Arg(T(std::forward<U>(arg))));
  }

  // Timed sequences owned by this component; they end when it is destroyed.
  void StartCoroutine(Co co);
  void StopAllCoroutines();

 private:
  friend class World;
  friend class GameObject;
  GameObject* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  // OnEnable ran and OnDisable has not yet: the two always come in pairs, also when an Awake
  // hides its own object before its OnEnable could run.
  bool enableNotified_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
};

}  // namespace engine
