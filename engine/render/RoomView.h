#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/effects/ParticleSystem.h"
#include "engine/render/Light.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

class Camera;
struct Material;
class MeshRenderer;
class World;

// One shape of the room as it is drawn this frame.
struct MeshDrawItem {
  const MeshRenderer* renderer = nullptr;
  const Material* material = nullptr;
  Primitive shape = Primitive::Box;
  glm::mat4 model{1.0f};
  float depth = 0.0f;  // distance in front of the camera, along its forward axis
  // Which of the view's first two directional lights reach it (1 reaches, 0 not).
  glm::vec2 directional{1.0f};
  // Which of the view's point lights reach it: bit i for the i-th point light of `lights`. A light
  // whose range ends short of the shape's box, or that gives no light, adds nothing to it.
  std::uint32_t pointLights = 0;
  // Fine where a point light's pool could show on the shape (see MeshDetail), coarse elsewhere.
  MeshDetail detail = MeshDetail::Fine;
};

// One emitter's particles as they are drawn this frame: `particles[begin, end)` of the view,
// from back to front.
struct EmitterDrawItem {
  const ParticleSystem* system = nullptr;
  ParticleBlend blend = ParticleBlend::Alpha;
  ParticleSprite sprite = ParticleSprite::Soft;
  std::size_t begin = 0, end = 0;
  float depth = 0.0f;  // of the emitter's origin, as for a shape
};

struct LightItem {
  LightType type = LightType::Point;
  // A directional light kept in a part of the room (below a child of a root: the shop's sun
  // under "Room/Shop/Lights") shines only on what lies within that part's box, so the shop's
  // daylight does not reach the tunnel and the mine; one at or next to a root shines on
  // everything. Ambient light is everywhere alike; point lights reach as far as their range.
  bool scoped = false;
  glm::vec3 boundsMin{0.0f}, boundsMax{0.0f};
  glm::vec3 color{1.0f};  // colour times intensity
  glm::vec3 position{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // where a directional light shines to
  float range = 10.0f;
};

// What the main camera sees: its matrices, the lights, the opaque shapes (in scene order) and
// the see-through ones (a colour's alpha below 1, or a "_Progress" below 1) from back to front,
// so that each blends over what lies behind it, and the particle emitters, back to front too
// (drawn among the see-through shapes by depth). A shape whose box lies wholly outside the
// camera's view (behind it, beside it, beyond its far plane) is left out: the camera sees one
// wall of a room of hundreds of shapes, and each shape left in costs its vertices' light; so is
// whatever lies wholly outside an Enclosure the camera stands in (shapes and emitters). The view
// keeps the room's left-handed frame on screen: +x is to the right of a camera looking along +z.
struct RoomView {
  const Camera* camera = nullptr;  // nullptr when no camera is shown: nothing of the room is drawn
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::vec3 eye{0.0f};
  glm::vec3 right{1.0f, 0.0f, 0.0f};  // the camera's right and up in the world, for sprites
  glm::vec3 up{0.0f, 1.0f, 0.0f};
  glm::vec3 ambient{0.0f};  // the sum of the ambient lights
  std::vector<LightItem> lights;
  std::vector<MeshDrawItem> opaque;
  std::vector<MeshDrawItem> transparent;
  std::vector<EmitterDrawItem> emitters;
  std::vector<Particle> particles;
};

// The room seen by the main camera on a screen of the given width / height. What a shown zoom
// camera shows (the objects beside it under its parent) is left out: it is drawn over the
// interface by that camera instead.
// `pixelHeight` is the height of the picture drawn, in pixels: a shape a few pixels across in it
// is drawn with a smaller mesh (MeshDetail::Small, Tiny); 0 leaves every shape its full mesh.
RoomView BuildRoomView(const World& world, float aspect, float pixelHeight = 0.0f);

// One view per shown zoom camera: the objects beside it under its parent, lit evenly from the
// camera's side, for drawing over the interface.
std::vector<RoomView> BuildZoomViews(const World& world, float aspect, float pixelHeight = 0.0f);

// Whether a material is drawn blended over what lies behind it.
bool IsSeeThrough(const Material& material);

}  // namespace engine
