/*
 * Reads a weak handle by locking it and treating an object marked destroyed as gone; get returns a
 * pointer that keeps nothing alive, lock one that shares ownership.
 */
#include "engine/scene/ObjectRef.h"

#include "engine/scene/GameObject.h"

namespace engine {

ObjectRef::ObjectRef(GameObject* object) {
  if (object) object_ = object->Self();
}

GameObject* ObjectRef::get() const {
  GameObject* o = object_.lock().get();
  return (o && !o->destroyed()) ? o : nullptr;
}

std::shared_ptr<GameObject> ObjectRef::lock() const {
  auto o = object_.lock();
  return (o && !o->destroyed()) ? o : nullptr;
}

void SetActive(const ObjectRef& ref, bool active) {
  if (GameObject* o = ref.get()) o->SetActive(active);
}

}  // namespace engine
