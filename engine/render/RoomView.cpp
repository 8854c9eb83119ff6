#include "engine/render/RoomView.h"

#include <algorithm>
#include <limits>
#include <utility>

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

// What a walk over the tree gathers beside the view: the part of the room (the object below a
// root) each shape and each scoped light belongs to, to light a part with its own lights.
struct Areas {
  std::vector<const GameObject*> ofOpaque, ofTransparent;
  std::vector<std::pair<std::size_t, const GameObject*>> ofLights;  // index in view.lights
};

void Collect(const GameObject& o, RoomView& view, glm::vec3 forward,
             const std::vector<const GameObject*>& skip, const GameObject* area, Areas& areas) {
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
      const bool seeThrough = IsSeeThrough(*item.material);
      (seeThrough ? view.transparent : view.opaque).push_back(item);
      (seeThrough ? areas.ofTransparent : areas.ofOpaque).push_back(area);
    } else if (auto* p = dynamic_cast<const ParticleSystem*>(c.get())) {
      if (!p->Emits()) continue;
      EmitterDrawItem item;
      item.system = p;
      item.blend = p->m_Blend;
      item.sprite = p->m_Sprite;
      item.begin = view.particles.size();
      p->AppendParticles(view.particles);
      item.end = view.particles.size();
      if (item.end == item.begin) continue;
      item.depth = glm::dot(glm::vec3(o.WorldMatrix()[3]) - view.eye, forward);
      // Blended ones cover each other from the back; added light needs no order.
      if (item.blend == ParticleBlend::Alpha) {
        const glm::vec3 eye = view.eye;
        std::stable_sort(
            view.particles.begin() + static_cast<std::ptrdiff_t>(item.begin), view.particles.end(),
            [eye, forward](const Particle& a, const Particle& b) {
              return glm::dot(a.position - eye, forward) > glm::dot(b.position - eye, forward);
            });
      }
      view.emitters.push_back(item);
    } else if (auto* l = dynamic_cast<const Light*>(c.get())) {
      const glm::vec3 color = Rgb(l->m_Color, l->m_Intensity);
      // Kept in a part of the room (not the part itself, nor a root): shines on that part only.
      const bool scoped = l->m_Type == LightType::Directional && area && area != &o;
      if (l->m_Type == LightType::Ambient) {
        view.ambient += color;
        continue;
      }
      const glm::mat4 m = o.WorldMatrix();
      LightItem light{l->m_Type, scoped};
      light.color = color;
      light.position = glm::vec3(m[3]);
      light.direction = glm::normalize(glm::vec3(m * glm::vec4(0, 0, 1, 0)));
      light.range = l->m_Range;
      if (scoped) areas.ofLights.emplace_back(view.lights.size(), area);
      view.lights.push_back(light);
    }
  }
  // Below a root each child is a part of its own; deeper down the part is inherited.
  for (const auto& child : o.children())
    Collect(*child, view, forward, skip, area ? area : child.get(), areas);
}

void CollectRoots(const World& world, RoomView& view, glm::vec3 forward,
                  const std::vector<const GameObject*>& skip) {
  Areas areas;
  for (const auto& r : world.roots()) {
    // A root's own lights and shapes belong to no part; each child of it is a part.
    Collect(*r, view, forward, skip, nullptr, areas);
  }
  if (areas.ofLights.empty()) return;
  // Each part's box: the boxes of its shapes.
  struct Box {
    glm::vec3 lo{std::numeric_limits<float>::max()}, hi{-std::numeric_limits<float>::max()};
  };
  std::vector<std::pair<const GameObject*, Box>> boxes;
  const auto boxOf = [&boxes](const GameObject* area) -> Box& {
    for (auto& [a, b] : boxes)
      if (a == area) return b;
    boxes.emplace_back(area, Box{});
    return boxes.back().second;
  };
  for (const auto& [index, area] : areas.ofLights) boxOf(area);
  const auto grow = [&](const std::vector<MeshDrawItem>& items,
                        const std::vector<const GameObject*>& of) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      auto it =
          std::find_if(boxes.begin(), boxes.end(), [&](const auto& b) { return b.first == of[i]; });
      if (it == boxes.end()) continue;
      // The unit cube about the origin, carried by the shape's matrix.
      const glm::mat4& m = items[i].model;
      const glm::vec3 centre(m[3]);
      const glm::vec3 half = 0.5f * (glm::abs(glm::vec3(m[0])) + glm::abs(glm::vec3(m[1])) +
                                     glm::abs(glm::vec3(m[2])));
      it->second.lo = glm::min(it->second.lo, centre - half);
      it->second.hi = glm::max(it->second.hi, centre + half);
    }
  };
  grow(view.opaque, areas.ofOpaque);
  grow(view.transparent, areas.ofTransparent);
  for (const auto& [index, area] : areas.ofLights) {
    const Box& b = boxOf(area);
    view.lights[index].boundsMin = b.lo;
    view.lights[index].boundsMax = b.hi;
  }
}

// Which directional lights reach each shape: those lighting everything, and the scoped ones
// whose part's box holds the shape's middle.
void LightShapes(RoomView& view) {
  constexpr float kSlack = 0.05f;
  const auto inside = [](const LightItem& l, const glm::vec3& p) {
    return glm::all(glm::greaterThanEqual(p, l.boundsMin - kSlack)) &&
           glm::all(glm::lessThanEqual(p, l.boundsMax + kSlack));
  };
  for (auto* items : {&view.opaque, &view.transparent})
    for (MeshDrawItem& item : *items) {
      const glm::vec3 at(item.model[3]);
      int directional = 0;
      for (const LightItem& l : view.lights) {
        if (l.type != LightType::Directional || directional == 2) continue;
        item.directional[directional++] = !l.scoped || inside(l, at) ? 1.0f : 0.0f;
      }
    }
}

// The view and projection of a camera.
void Aim(const Camera& camera, float aspect, RoomView& view, glm::vec3& forward) {
  view.camera = &camera;
  const glm::mat4 m = camera.gameObject().WorldMatrix();
  view.eye = glm::vec3(m[3]);
  view.right = glm::normalize(glm::vec3(m[0]));
  view.up = glm::normalize(glm::vec3(m[1]));
  forward = glm::normalize(glm::vec3(m * glm::vec4(0, 0, 1, 0)));
  // The camera looks along its +z; the drawing's clip space looks along -z, so z is flipped.
  view.view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(m);
  view.projection = glm::perspective(glm::radians(camera.m_FieldOfView),
                                     aspect > 0.0f ? aspect : 1.0f, camera.m_Near, camera.m_Far);
}

void SortSeeThrough(RoomView& view) {
  std::stable_sort(view.transparent.begin(), view.transparent.end(),
                   [](const MeshDrawItem& a, const MeshDrawItem& b) { return a.depth > b.depth; });
  std::stable_sort(
      view.emitters.begin(), view.emitters.end(),
      [](const EmitterDrawItem& a, const EmitterDrawItem& b) { return a.depth > b.depth; });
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
  CollectRoots(world, view, forward, groups);
  LightShapes(view);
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
    LightItem key;
    key.type = LightType::Directional;
    key.color = glm::vec3(0.6f);
    key.direction = glm::normalize(glm::vec3(m * glm::vec4(0.2f, -0.5f, 1.0f, 0.0f)));
    view.lights.push_back(key);
    Areas areas;
    for (const auto& child : groups[i]->children())
      Collect(*child, view, forward, {}, nullptr, areas);
    // What a zoom camera shows is lit as a whole by the lights beside it.
    for (LightItem& l : view.lights) l.scoped = false;
    SortSeeThrough(view);
    views.push_back(std::move(view));
  }
  return views;
}

}  // namespace engine
