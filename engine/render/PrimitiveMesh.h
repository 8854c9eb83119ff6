#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class Primitive { Box, Cylinder, Sphere, Plane, Cone, Unknown };

// The primitive of that name; Unknown for any other name.
Primitive PrimitiveByName(std::string_view name);

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec2 uv;
};

// How finely the flat faces and the sides of the round shapes are split. Light is worked out at
// the vertices, so only a shape a point light can reach needs the fine grid to show the pool of
// light on it; ambient and directional light are alike across a flat face, and the coarse mesh
// shows them exactly as the fine one does. Coarse and fine round shapes have 24 segments around,
// as round as a circle to half a pixel up to about 100 pixels across; a small one (under 48
// pixels across on screen: a bird's head, the cups) has 16 and its flat faces whole, and a tiny
// one (under 24: a seed, a cat's eye at the far wall) 12, each as round to half a pixel.
enum class MeshDetail { Coarse, Fine, Small, Tiny };

// Triangles with outward normals, counter-clockwise seen from outside in a right-handed frame.
// Texture coordinates follow the pictures as they are loaded: (0, 0) is a picture's top-left
// corner, u runs to the right and v down. Seen from outside in the room's left-handed frame
// (+x to the right of a camera looking along +z), every face shows its picture the right way
// round, never mirrored: the upright faces and the round sides with its top up, the top face
// with its top towards +z (as it reads to a player facing +z) and the bottom face with its top
// towards -z.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint16_t> indices;
};

// The shape inside the 1 x 1 x 1 cube about the origin: the box fills it; the cylinder, the
// sphere and the cone have a diameter of 1 and a height of 1 along y (the cone's tip at the top);
// the plane is the cube's middle square facing +y. Unknown gives the box.
MeshData BuildPrimitive(Primitive shape, MeshDetail detail = MeshDetail::Fine);

}  // namespace engine
