#pragma once

#include <memory>
#include <string>

namespace engine {

class GameObject;

// A weak handle to an object, as components hold them across frames. It tells whether its
// object still exists: once the object is destroyed the handle reads as empty, even during the
// frame in which the object's memory is still kept for callbacks in flight.
// Authored references carry the path they were written as until the loader resolves them.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(const std::shared_ptr<GameObject>& object) : object_(object) {}  // NOLINT
  ObjectRef(GameObject* object);                                             // NOLINT

  GameObject* get() const;
  GameObject* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  std::shared_ptr<GameObject> lock() const;

  const std::string& path() const { return path_; }
  void SetPath(std::string path) { path_ = std::move(path); }
  friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.get() == b.get(); }

 private:
  std::weak_ptr<GameObject> object_;
  std::string path_;
};

// Shows or hides the object of a handle; an empty handle (an optional authored reference) is
// left alone.
void SetActive(const ObjectRef& ref, bool active);

}  // namespace engine
