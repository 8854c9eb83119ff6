#include "engine/render/RoomView.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

glm::vec3 Rgb(const Color& c, float intensity) {
  return glm::vec3(c.r, c.g, c.b) * intensity;
}

void Collect(const GameObject& o, RoomView& view, glm::vec3 forward) {
  if (!o.activeSelf() || o.destroyed()) return;
  for (const auto& c : o.components()) {
    if (!c->enabled()) continue;
    if (auto* r = dynamic_cast<const MeshRenderer*>(c.get())) {
      MeshDrawItem item;
      item.renderer = r;
      item.material = &r->material();
      item.shape = r->shape();
      item.model = o.WorldMatrix();
      item.depth = glm::dot(glm::vec3(item.model[3]) - view.eye, forward);
      if (item.material->Visibility() <= 0.0f || item.material->color.a <= 0.0f) continue;
      (IsSeeThrough(*item.material) ? view.transparent : view.opaque).push_back(item);
    } else if (auto* l = dynamic_cast<const Light*>(c.get())) {
      const glm::vec3 color = Rgb(l->m_Color, l->m_Intensity);
      if (l->m_Type == LightType::Ambient) {
        view.ambient += color;
        continue;
      }
      const glm::mat4 m = o.WorldMatrix();
      view.lights.push_back({l->m_Type, color, glm::vec3(m[3]),
                             glm::normalize(glm::vec3(m * glm::vec4(0, 0, 1, 0))), l->m_Range});
    }
  }
  for (const auto& child : o.children()) Collect(*child, view, forward);
}

}  // namespace

bool IsSeeThrough(const Material& material) {
  return material.color.a < 1.0f || material.Visibility() < 1.0f;
}

RoomView BuildRoomView(const World& world, float aspect) {
  RoomView view;
  const Camera* camera = Camera::Main(world);
  if (!camera) return view;
  view.camera = camera;
  const glm::mat4 world_ = camera->gameObject().WorldMatrix();
  view.eye = glm::vec3(world_[3]);
  const glm::vec3 forward = glm::normalize(glm::vec3(world_ * glm::vec4(0, 0, 1, 0)));
  // The camera looks along its +z; the drawing's clip space looks along -z, so z is flipped.
  view.view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(world_);
  view.projection = glm::perspective(glm::radians(camera->m_FieldOfView),
                                     aspect > 0.0f ? aspect : 1.0f, camera->m_Near, camera->m_Far);
  for (const auto& r : world.roots()) Collect(*r, view, forward);
  std::stable_sort(view.transparent.begin(), view.transparent.end(),
                   [](const MeshDrawItem& a, const MeshDrawItem& b) { return a.depth > b.depth; });
  return view;
}

}  // namespace engine
