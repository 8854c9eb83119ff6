#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/PrimitiveMesh.h"

namespace engine {
namespace {

// The vertex at `position` on the face whose outward normal leans towards `facing`.
std::optional<MeshVertex> VertexAt(const MeshData& m, glm::vec3 position, glm::vec3 facing) {
  for (const MeshVertex& v : m.vertices)
    if (glm::distance(v.position, position) < 1e-4f && glm::dot(v.normal, facing) > 0.5f) return v;
  return std::nullopt;
}

// A picture's texture coordinates put (0, 0) at its top-left corner, u to the right, v down.
// Each row is a point of a face as seen from outside in the room's left-handed frame (+x to the
// right of a camera looking along +z), with the place on the picture it must show.
struct FacePoint {
  const char* what;
  Primitive shape;
  glm::vec3 facing;
  glm::vec3 position;
  glm::vec2 uv;
};

const FacePoint kFacePoints[] = {
    // Upright box faces, top up: their top-left and bottom-right corners.
    {"box +z top-left", Primitive::Box, {0, 0, 1}, {0.5f, 0.5f, 0.5f}, {0, 0}},
    {"box +z bottom-right", Primitive::Box, {0, 0, 1}, {-0.5f, -0.5f, 0.5f}, {1, 1}},
    {"box -z top-left", Primitive::Box, {0, 0, -1}, {-0.5f, 0.5f, -0.5f}, {0, 0}},
    {"box -z bottom-right", Primitive::Box, {0, 0, -1}, {0.5f, -0.5f, -0.5f}, {1, 1}},
    {"box +x top-left", Primitive::Box, {1, 0, 0}, {0.5f, 0.5f, -0.5f}, {0, 0}},
    {"box +x bottom-right", Primitive::Box, {1, 0, 0}, {0.5f, -0.5f, 0.5f}, {1, 1}},
    {"box -x top-left", Primitive::Box, {-1, 0, 0}, {-0.5f, 0.5f, 0.5f}, {0, 0}},
    {"box -x bottom-right", Primitive::Box, {-1, 0, 0}, {-0.5f, -0.5f, -0.5f}, {1, 1}},
    // The top face reads with its top towards +z, the bottom face with its top towards -z.
    {"box +y top-left", Primitive::Box, {0, 1, 0}, {-0.5f, 0.5f, 0.5f}, {0, 0}},
    {"box +y bottom-right", Primitive::Box, {0, 1, 0}, {0.5f, 0.5f, -0.5f}, {1, 1}},
    {"box -y top-left", Primitive::Box, {0, -1, 0}, {-0.5f, -0.5f, -0.5f}, {0, 0}},
    {"box -y bottom-right", Primitive::Box, {0, -1, 0}, {0.5f, -0.5f, 0.5f}, {1, 1}},
    {"plane top-left", Primitive::Plane, {0, 1, 0}, {-0.5f, 0, 0.5f}, {0, 0}},
    {"plane bottom-right", Primitive::Plane, {0, 1, 0}, {0.5f, 0, -0.5f}, {1, 1}},
    // Round sides wrap the picture upright, running to the right as seen from outside.
    {"cylinder side top, facing +x", Primitive::Cylinder, {1, 0, 0}, {0.5f, 0.5f, 0}, {0.75f, 0}},
    {"cylinder side bottom, facing -x",
     Primitive::Cylinder,
     {-1, 0, 0},
     {-0.5f, -0.5f, 0},
     {0.25f, 1}},
    {"cylinder top disc, front", Primitive::Cylinder, {0, 1, 0}, {0, 0.5f, 0.5f}, {0.5f, 0}},
    {"cylinder top disc, left", Primitive::Cylinder, {0, 1, 0}, {-0.5f, 0.5f, 0}, {0, 0.5f}},
    {"cylinder bottom disc, back", Primitive::Cylinder, {0, -1, 0}, {0, -0.5f, -0.5f}, {0.5f, 0}},
    {"cylinder bottom disc, left", Primitive::Cylinder, {0, -1, 0}, {-0.5f, -0.5f, 0}, {0, 0.5f}},
    {"cone tip", Primitive::Cone, {1, 0, 0}, {0, 0.5f, 0}, {0.75f, 0}},
    {"cone side bottom, facing +x", Primitive::Cone, {1, 0, 0}, {0.5f, -0.5f, 0}, {0.75f, 1}},
    {"cone base, back", Primitive::Cone, {0, -1, 0}, {0, -0.5f, -0.5f}, {0.5f, 0}},
    {"sphere top pole", Primitive::Sphere, {0, 1, 0}, {0, 0.5f, 0}, {0, 0}},
    {"sphere equator, facing +x", Primitive::Sphere, {1, 0, 0}, {0.5f, 0, 0}, {0.75f, 0.5f}},
    {"sphere bottom pole", Primitive::Sphere, {0, -1, 0}, {0, -0.5f, 0}, {0, 1}},
};

TEST(PrimitiveMesh, EveryFaceShowsItsPictureUprightSeenFromOutside) {
  for (const FacePoint& row : kFacePoints) {
    SCOPED_TRACE(row.what);
    const MeshData m = BuildPrimitive(row.shape);
    const std::optional<MeshVertex> v = VertexAt(m, row.position, row.facing);
    ASSERT_TRUE(v.has_value()) << "no vertex there";
    // The poles and the cone's tip are one place for every u: only their v is fixed.
    const bool onlyV = row.position.x == 0 && row.position.z == 0;
    if (!onlyV) {
      EXPECT_NEAR(v->uv.x, row.uv.x, 1e-4f);
    }
    EXPECT_NEAR(v->uv.y, row.uv.y, 1e-4f);
  }
}

// Upright is not enough: a picture flipped left to right keeps its top up. The room's frame is
// left-handed, so a triangle that runs counter-clockwise about its outward normal in numbers runs
// clockwise on screen seen from outside; with v pointing down its picture's corners then run
// counter-clockwise in (u, v). A mirrored face runs them the other way.
TEST(PrimitiveMesh, NoFaceShowsItsPictureMirrored) {
  const struct {
    const char* name;
    Primitive shape;
  } kShapes[] = {{"box", Primitive::Box},
                 {"cylinder", Primitive::Cylinder},
                 {"sphere", Primitive::Sphere},
                 {"plane", Primitive::Plane},
                 {"cone", Primitive::Cone}};
  for (const auto& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    const MeshData m = BuildPrimitive(shape.shape);
    int checked = 0;
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
      const MeshVertex& a = m.vertices[m.indices[t]];
      const MeshVertex& b = m.vertices[m.indices[t + 1]];
      const MeshVertex& c = m.vertices[m.indices[t + 2]];
      const glm::vec3 area = glm::cross(b.position - a.position, c.position - a.position);
      if (glm::length(area) < 1e-6f) continue;  // the sliver at a pole holds no picture
      const glm::vec2 du = b.uv - a.uv, dv = c.uv - a.uv;
      const float turn = du.x * dv.y - du.y * dv.x;
      ASSERT_GT(turn, 0.0f) << "triangle " << t / 3 << " at (" << a.position.x << ", "
                            << a.position.y << ", " << a.position.z << ")";
      ++checked;
    }
    EXPECT_GT(checked, 0);
  }
}

}  // namespace
}  // namespace engine
