/*
 * Picks the camera to draw with in one depth-first walk of the world's objects that fills two
 * candidates, or gives nullptr when no camera qualifies.
 */
#include "engine/render/Camera.h"

#include "engine/scene/World.h"

namespace engine {
namespace {
void Collect(const GameObject& o, Camera*& main, Camera*& any) {
  // An inactive or destroyed object takes its whole subtree out of the search.
  if (!o.activeSelf() || o.destroyed()) return;
  for (const auto& c : o.components()) {
    if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && cam->enabled()) {
      if (!any) any = cam;
      if (!main && cam->m_IsMain) main = cam;
    }
  }
  for (const auto& child : o.children()) Collect(*child, main, any);
}
}  // namespace

Camera* Camera::Main(const World& world) {
  Camera* main = nullptr;
  Camera* any = nullptr;
  for (const auto& r : world.roots()) Collect(*r, main, any);
  return main ? main : any;
}

}  // namespace engine
