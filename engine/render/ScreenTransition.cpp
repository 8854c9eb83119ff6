#include "engine/render/ScreenTransition.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace engine {

ScreenTransition* ScreenTransition::OfMainCamera(const World& world) {
  Camera* camera = Camera::Main(world);
  return camera ? camera->gameObject().GetComponent<ScreenTransition>() : nullptr;
}

}  // namespace engine
