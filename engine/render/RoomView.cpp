#include "engine/render/RoomView.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ZoomCamera.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

glm::vec3 Rgb(const Color& c, float intensity) {
  return glm::vec3(c.r, c.g, c.b) * intensity;
}

// The groups a zoom camera shows: the parent of each shown zoom camera.
void FindZoomGroups(const GameObject& o, std::vector<const GameObject*>& groups,
                    std::vector<const ZoomCamera*>& cameras) {
  if (!o.activeSelf() || o.destroyed()) return;
  for (const auto& c : o.components()) {
    if (auto* z = dynamic_cast<const ZoomCamera*>(c.get()); z && z->enabled() && o.parent()) {
      groups.push_back(o.parent());
      cameras.push_back(z);
    }
  }
  for (const auto& child : o.children()) FindZoomGroups(*child, groups, cameras);
}

void Collect(const GameObject& o, RoomView& view, glm::vec3 forward,
             const std::vector<const GameObject*>& skip) {
  if (!o.activeSelf() || o.destroyed()) return;
  if (std::find(skip.begin(), skip.end(), &o) != skip.end()) return;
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
  for (const auto& child : o.children()) Collect(*child, view, forward, skip);
}

// The view and projection of a camera.
void Aim(const Camera& camera, float aspect, RoomView& view, glm::vec3& forward) {
  view.camera = &camera;
  const glm::mat4 m = camera.gameObject().WorldMatrix();
  view.eye = glm::vec3(m[3]);
  forward = glm::normalize(glm::vec3(m * glm::vec4(0, 0, 1, 0)));
  // The camera looks along its +z; the drawing's clip space looks along -z, so z is flipped.
  view.view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(m);
  view.projection = glm::perspective(glm::radians(camera.m_FieldOfView),
                                     aspect > 0.0f ? aspect : 1.0f, camera.m_Near, camera.m_Far);
}

void SortSeeThrough(RoomView& view) {
  std::stable_sort(view.transparent.begin(), view.transparent.end(),
                   [](const MeshDrawItem& a, const MeshDrawItem& b) { return a.depth > b.depth; });
}

}  // namespace

bool IsSeeThrough(const Material& material) {
  return material.color.a < 1.0f || material.Visibility() < 1.0f;
}

RoomView BuildRoomView(const World& world, float aspect) {
  RoomView view;
  const Camera* camera = Camera::Main(world);
  if (!camera) return view;
  std::vector<const GameObject*> groups;
  std::vector<const ZoomCamera*> zooms;
  for (const auto& r : world.roots()) FindZoomGroups(*r, groups, zooms);
  // A zoom camera drawing the room (no other camera is shown) sees its own group too.
  for (std::size_t i = 0; i < zooms.size(); ++i)
    if (zooms[i] == camera) groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(i));
  glm::vec3 forward;
  Aim(*camera, aspect, view, forward);
  for (const auto& r : world.roots()) Collect(*r, view, forward, groups);
  SortSeeThrough(view);
  return view;
}

std::vector<RoomView> BuildZoomViews(const World& world, float aspect) {
  std::vector<const GameObject*> groups;
  std::vector<const ZoomCamera*> zooms;
  for (const auto& r : world.roots()) FindZoomGroups(*r, groups, zooms);
  std::vector<RoomView> views;
  for (std::size_t i = 0; i < zooms.size(); ++i) {
    if (zooms[i] == Camera::Main(world)) continue;  // already drawing the room
    RoomView view;
    glm::vec3 forward;
    Aim(*zooms[i], aspect, view, forward);
    // A model held up to the player is lit evenly, from the front and above, wherever it is.
    view.ambient = glm::vec3(0.55f);
    const glm::mat4 m = zooms[i]->gameObject().WorldMatrix();
    view.lights.push_back({LightType::Directional, glm::vec3(0.6f), glm::vec3(0.0f),
                           glm::normalize(glm::vec3(m * glm::vec4(0.2f, -0.5f, 1.0f, 0.0f))),
                           0.0f});
    for (const auto& child : groups[i]->children()) Collect(*child, view, forward, {});
    SortSeeThrough(view);
    views.push_back(std::move(view));
  }
  return views;
}

}  // namespace engine
