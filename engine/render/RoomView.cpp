#include "engine/render/RoomView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Enclosure.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ZoomCamera.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

glm::vec3 Rgb(const Color& c, float intensity) {
  return glm::vec3(c.r, c.g, c.b) * intensity;
}

// Half the size of a shape's box in the world along each axis: the unit cube carried by its
// matrix.
glm::vec3 HalfExtent(const glm::mat4& m) {
  return 0.5f * (glm::abs(glm::vec3(m[0])) + glm::abs(glm::vec3(m[1])) + glm::abs(glm::vec3(m[2])));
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

// An enclosure's box and its openings' boxes, as world matrices of the unit cube.
struct EnclosureBox {
  glm::mat4 box;
  std::vector<glm::mat4> openings;
};

// What a walk over the tree gathers beside the view: the part of the room (the object below a
// root) each shape and each scoped light belongs to, to light a part with its own lights.
struct Areas {
  std::vector<const GameObject*> ofOpaque, ofTransparent;
  std::vector<std::pair<std::size_t, const GameObject*>> ofLights;  // index in view.lights
  std::vector<EnclosureBox> enclosures;
};

void Collect(const GameObject& o, RoomView& view, glm::vec3 forward,
             const std::vector<const GameObject*>& skip, const GameObject* area, Areas& areas) {
  if (!o.activeSelf() || o.destroyed()) return;
  if (std::find(skip.begin(), skip.end(), &o) != skip.end()) return;
  for (const auto& c : o.components()) {
    if (!c->enabled()) continue;
    if (auto* e = dynamic_cast<const Enclosure*>(c.get())) {
      EnclosureBox box{o.WorldMatrix(), {}};
      for (const ObjectRef& opening : e->m_Openings)
        if (const GameObject* gap = opening.get()) box.openings.push_back(gap->WorldMatrix());
      areas.enclosures.push_back(std::move(box));
    } else if (auto* r = dynamic_cast<const MeshRenderer*>(c.get())) {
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

// Returns the enclosures' boxes.
std::vector<EnclosureBox> CollectRoots(const World& world, RoomView& view, glm::vec3 forward,
                                       const std::vector<const GameObject*>& skip) {
  Areas areas;
  for (const auto& r : world.roots()) {
    // A root's own lights and shapes belong to no part; each child of it is a part.
    Collect(*r, view, forward, skip, nullptr, areas);
  }
  if (areas.ofLights.empty()) return std::move(areas.enclosures);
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
      const glm::vec3 centre(items[i].model[3]);
      const glm::vec3 half = HalfExtent(items[i].model);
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
  return std::move(areas.enclosures);
}

// Whether any part of the unit cube carried by `model` can land inside the view: a shape is out
// only when all eight corners of its cube lie beyond one and the same of the six planes that
// bound what the camera sees. In clip space the planes are w + x, w - x, w + y, w - y, w + z and
// w - z >= 0, each linear in the corner, so the corner nearest a plane is found from the
// centre and the three half axes without visiting the corners.
bool InView(const glm::mat4& viewProjection, const glm::mat4& model) {
  const glm::mat4 clip = viewProjection * model;
  const glm::vec4 centre = clip[3];
  const glm::vec4 a = 0.5f * clip[0], b = 0.5f * clip[1], c = 0.5f * clip[2];
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {1.0f, -1.0f}) {
      glm::vec4 plane(0.0f, 0.0f, 0.0f, 1.0f);
      plane[axis] = side;
      const float most = glm::dot(plane, centre) + std::abs(glm::dot(plane, a)) +
                         std::abs(glm::dot(plane, b)) + std::abs(glm::dot(plane, c));
      if (most < 0.0f) return false;
    }
  }
  return true;
}

// Whether the eye stands inside an enclosure's box, a millimetre clear of its walls (the box
// may be turned, or scaled inside out as walls seen from within are).
bool Inside(const glm::mat4& box, glm::vec3 eye) {
  const glm::vec3 local(glm::inverse(box) * glm::vec4(eye, 1.0f));
  const glm::vec3 size(glm::length(glm::vec3(box[0])), glm::length(glm::vec3(box[1])),
                       glm::length(glm::vec3(box[2])));
  const glm::vec3 margin = 1e-3f / glm::max(size, glm::vec3(1e-6f));
  return glm::all(glm::lessThan(glm::abs(local), glm::vec3(0.5f) - margin));
}

// Whether the box from `lo` to `hi` lies wholly beside the one from `boxLo` to `boxHi`.
bool Misses(glm::vec3 lo, glm::vec3 hi, glm::vec3 boxLo, glm::vec3 boxHi) {
  return glm::any(glm::lessThan(hi, boxLo)) || glm::any(glm::greaterThan(lo, boxHi));
}

// A shape is left out when its box lies wholly outside the camera's view, or when the camera
// stands inside an enclosure none of whose openings it sees and the shape's box (round it,
// along the world's axes) misses the box round the enclosure: all it can see lies inside.
void Cull(RoomView& view, const std::vector<EnclosureBox>& enclosures) {
  const glm::mat4 viewProjection = view.projection * view.view;
  std::vector<std::pair<glm::vec3, glm::vec3>> around;  // lowest and highest corners
  for (const EnclosureBox& e : enclosures) {
    if (!Inside(e.box, view.eye)) continue;
    if (std::any_of(e.openings.begin(), e.openings.end(),
                    [&](const glm::mat4& gap) { return InView(viewProjection, gap); }))
      continue;
    const glm::vec3 centre(e.box[3]), half = HalfExtent(e.box);
    around.emplace_back(centre - half, centre + half);
  }
  const auto outsideAll = [&](glm::vec3 lo, glm::vec3 hi) {
    return std::any_of(around.begin(), around.end(),
                       [&](const auto& box) { return Misses(lo, hi, box.first, box.second); });
  };
  const auto hidden = [&](const MeshDrawItem& item) {
    if (!InView(viewProjection, item.model)) return true;
    const glm::vec3 centre(item.model[3]), half = HalfExtent(item.model);
    return outsideAll(centre - half, centre + half);
  };
  for (auto* items : {&view.opaque, &view.transparent})
    items->erase(std::remove_if(items->begin(), items->end(), hidden), items->end());
  if (around.empty()) return;
  // An emitter's particles are out when the box round them all is (a fire in the next room).
  const auto outside = [&](const EmitterDrawItem& emitter) {
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (std::size_t i = emitter.begin; i < emitter.end; ++i) {
      const Particle& p = view.particles[i];
      lo = glm::min(lo, p.position - 0.5f * p.size);
      hi = glm::max(hi, p.position + 0.5f * p.size);
    }
    return outsideAll(lo, hi);
  };
  view.emitters.erase(std::remove_if(view.emitters.begin(), view.emitters.end(), outside),
                      view.emitters.end());
}

// How far light worked out at a coarse shape's corners may stray from the fine grid's before the
// fine mesh is used: a pool of light is a curve, the coarse face a straight line between its
// corners. 1.5 steps of 255 is below what the eye picks out on a lit surface.
constexpr float kCoarseError = 1.5f / 255.0f;

// What a point light adds to a shape: whether it reaches the shape's box at all, and whether its
// pool bends enough across the shape to need the fine grid. The light falls off as (1 - d / R)^2
// times the cosine towards it; across a face of size s at distance d from the light the straight
// line between two corners misses the curve by about s^2 / 8 times its second derivative: for
// the fall-off 2 / R^2, for the turning cosine about f(d) / d^2.
struct Reach {
  bool reaches = false;
  bool bends = false;
};
Reach PointReach(const LightItem& light, glm::vec3 centre, glm::vec3 half) {
  const float strength = std::max(light.color.r, std::max(light.color.g, light.color.b));
  if (strength <= 0.0f) return {};
  const float distance = glm::length(glm::max(glm::abs(light.position - centre) - half, 0.0f));
  if (distance >= light.range) return {};
  const float size = 2.0f * std::max(half.x, std::max(half.y, half.z));
  const float falloff = 1.0f - distance / light.range;
  const float bendOfFalloff = 2.0f / (light.range * light.range);
  const float bendOfCosine = distance > 1e-3f ? falloff * falloff / (distance * distance)
                                              : std::numeric_limits<float>::max();
  const float error = strength * size * size / 8.0f * (bendOfFalloff + bendOfCosine);
  return {true, error > kCoarseError};
}

// A shape whose largest side covers fewer pixels than these is drawn small or tiny.
constexpr float kSmallPixels = 48.0f;
constexpr float kTinyPixels = 24.0f;

// Which lights reach each shape: of the directional ones those lighting everything, and the
// scoped ones whose part's box holds the shape's middle; of the point lights those whose range
// reaches the shape's box. A shape on which no point light's pool bends is drawn coarse, and one
// a few pixels across small.
void LightShapes(RoomView& view, float pixelHeight) {
  // A length s at a distance d ahead covers s d^-1 projection[1][1] / 2 of the picture's height.
  const float pixelsPerSizeOverDepth = 0.5f * view.projection[1][1] * pixelHeight;
  constexpr float kSlack = 0.05f;
  const auto inside = [](const LightItem& l, const glm::vec3& p) {
    return glm::all(glm::greaterThanEqual(p, l.boundsMin - kSlack)) &&
           glm::all(glm::lessThanEqual(p, l.boundsMax + kSlack));
  };
  for (auto* items : {&view.opaque, &view.transparent})
    for (MeshDrawItem& item : *items) {
      const glm::vec3 at(item.model[3]);
      const glm::vec3 half = HalfExtent(item.model);
      int directional = 0;
      int point = 0;
      bool bends = false;
      item.pointLights = 0;
      for (const LightItem& l : view.lights) {
        if (l.type == LightType::Directional) {
          if (directional < 2)
            item.directional[directional++] = !l.scoped || inside(l, at) ? 1.0f : 0.0f;
        } else if (l.type == LightType::Point && point < 32) {
          const Reach reach = PointReach(l, at, half);
          if (reach.reaches) item.pointLights |= 1u << point;
          bends = bends || reach.bends;
          ++point;
        }
      }
      const float size = 2.0f * std::max(half.x, std::max(half.y, half.z));
      // How many pixels across it is, where that is known (a picture's height, in front).
      const bool sized = pixelHeight > 0.0f && item.depth > 0.0f;
      const float pixels = sized ? size * pixelsPerSizeOverDepth / item.depth : 0.0f;
      if (sized && pixels < kTinyPixels)
        item.detail = MeshDetail::Tiny;
      else if (sized && pixels < kSmallPixels)
        item.detail = MeshDetail::Small;
      else
        item.detail = bends ? MeshDetail::Fine : MeshDetail::Coarse;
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

RoomView BuildRoomView(const World& world, float aspect, float pixelHeight) {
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
  // The parts' boxes for the scoped lights are taken over every shape, seen or not, so that
  // what is lit does not depend on where the camera looks.
  const std::vector<EnclosureBox> enclosures = CollectRoots(world, view, forward, groups);
  Cull(view, enclosures);
  LightShapes(view, pixelHeight);
  SortSeeThrough(view);
  return view;
}

std::vector<RoomView> BuildZoomViews(const World& world, float aspect, float pixelHeight) {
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
    Cull(view, areas.enclosures);
    LightShapes(view, pixelHeight);
    SortSeeThrough(view);
    views.push_back(std::move(view));
  }
  return views;
}

}  // namespace engine
