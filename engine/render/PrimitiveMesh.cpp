#include "engine/render/PrimitiveMesh.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

std::uint16_t Add(MeshData& m, glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
  m.vertices.push_back({p, n, uv});
  return static_cast<std::uint16_t>(m.vertices.size() - 1);
}

// Where point `p` of a flat face with outward normal `n` (the unit cube's faces, the plane, the
// discs) lies on the face's picture. The picture's top is +y on an upright face, +z on a face
// turned up and -z on one turned down; its right is what a camera looking at the face from
// outside with that top up has on its right, in the room's left-handed frame.
glm::vec2 FaceUv(glm::vec3 n, glm::vec3 p) {
  const glm::vec3 top = n.y > 0.5f    ? glm::vec3(0, 0, 1)
                        : n.y < -0.5f ? glm::vec3(0, 0, -1)
                                      : glm::vec3(0, 1, 0);
  const glm::vec3 right = glm::cross(top, -n);
  return {0.5f + glm::dot(p, right), 0.5f - glm::dot(p, top)};
}

// A flat quad from corner `o` along `u` and `v`, its front facing u x v, split into a grid of
// kCells x kCells so that light worked out at the vertices still shows a lamp's pool on a wall.
template <int kCells>
void Quad(MeshData& m, glm::vec3 o, glm::vec3 u, glm::vec3 v) {
  const glm::vec3 n = glm::normalize(glm::cross(u, v));
  const std::size_t first = m.vertices.size();
  for (int j = 0; j <= kCells; ++j) {
    for (int i = 0; i <= kCells; ++i) {
      const glm::vec2 t(static_cast<float>(i) / kCells, static_cast<float>(j) / kCells);
      const glm::vec3 p = o + u * t.x + v * t.y;
      Add(m, p, n, FaceUv(n, p));
    }
  }
  for (int j = 0; j < kCells; ++j) {
    for (int i = 0; i < kCells; ++i) {
      const auto a = static_cast<std::uint16_t>(first + j * (kCells + 1) + i);
      const auto b = static_cast<std::uint16_t>(a + 1);
      const auto d = static_cast<std::uint16_t>(a + kCells + 1);
      const auto c = static_cast<std::uint16_t>(d + 1);
      m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
    }
  }
}

template <int kCells>
void Box(MeshData& m) {
  const float h = 0.5f;
  Quad<kCells>(m, {-h, -h, h}, {1, 0, 0}, {0, 1, 0});   // +z
  Quad<kCells>(m, {h, -h, -h}, {-1, 0, 0}, {0, 1, 0});  // -z
  Quad<kCells>(m, {h, -h, h}, {0, 0, -1}, {0, 1, 0});   // +x
  Quad<kCells>(m, {-h, -h, -h}, {0, 0, 1}, {0, 1, 0});  // -x
  Quad<kCells>(m, {-h, h, h}, {1, 0, 0}, {0, 0, -1});   // +y
  Quad<kCells>(m, {-h, -h, -h}, {1, 0, 0}, {0, 0, 1});  // -y
}

// The i-th of kSegments points around a round shape.
template <int kSegments>
glm::vec3 Around(int i, float radius, float y) {
  const float a = glm::two_pi<float>() * static_cast<float>(i) / kSegments;
  return {radius * std::sin(a), y, radius * std::cos(a)};
}

// A disc at height y facing up (+1) or down (-1).
template <int kSegments>
void Disc(MeshData& m, float y, float facing) {
  const glm::vec3 n(0, facing, 0);
  const auto centre = Add(m, {0, y, 0}, n, FaceUv(n, {0, y, 0}));
  const std::size_t first = m.vertices.size();
  for (int i = 0; i <= kSegments; ++i) {
    const glm::vec3 p = Around<kSegments>(i, 0.5f, y);
    Add(m, p, n, FaceUv(n, p));
  }
  for (int i = 0; i < kSegments; ++i) {
    const auto a = static_cast<std::uint16_t>(first + i);
    const auto b = static_cast<std::uint16_t>(first + i + 1);
    if (facing > 0)
      m.indices.insert(m.indices.end(), {centre, a, b});
    else
      m.indices.insert(m.indices.end(), {centre, b, a});
  }
}

// The side of a cylinder or cone: radius r0 at the bottom, r1 at the top, in kBands bands up the
// side. Its picture wraps once round it, upright, its two edges meeting at +z.
template <int kBands, int kSegments>
void Side(MeshData& m, float r0, float r1) {
  const std::size_t first = m.vertices.size();
  const float slope = r0 - r1;  // the normal leans up as the side narrows
  for (int band = 0; band <= kBands; ++band) {
    const float t = static_cast<float>(band) / kBands;
    for (int i = 0; i <= kSegments; ++i) {
      const glm::vec3 flat = Around<kSegments>(i, 1.0f, 0.0f);
      const glm::vec3 n = glm::normalize(glm::vec3(flat.x, slope, flat.z));
      Add(m, Around<kSegments>(i, r0 + (r1 - r0) * t, t - 0.5f), n,
          {1.0f - static_cast<float>(i) / kSegments, 1.0f - t});
    }
  }
  for (int band = 0; band < kBands; ++band) {
    for (int i = 0; i < kSegments; ++i) {
      const auto b0 = static_cast<std::uint16_t>(first + band * (kSegments + 1) + i);
      const auto b1 = static_cast<std::uint16_t>(b0 + 1);
      const auto t0 = static_cast<std::uint16_t>(b0 + kSegments + 1);
      const auto t1 = static_cast<std::uint16_t>(t0 + 1);
      m.indices.insert(m.indices.end(), {b0, b1, t1, b0, t1, t0});
    }
  }
}

// kSegments around, kRings from pole to pole. Its picture wraps once round it as round the
// cylinder's side, its top at the top pole.
template <int kSegments, int kRings>
void Sphere(MeshData& m) {
  for (int ring = 0; ring <= kRings; ++ring) {
    const float v = static_cast<float>(ring) / kRings;
    const float polar = glm::pi<float>() * v;
    for (int i = 0; i <= kSegments; ++i) {
      const glm::vec3 flat = Around<kSegments>(i, std::sin(polar), 0.0f);
      const glm::vec3 n(flat.x, -std::cos(polar), flat.z);
      Add(m, n * 0.5f, n, {1.0f - static_cast<float>(i) / kSegments, 1.0f - v});
    }
  }
  for (int ring = 0; ring < kRings; ++ring) {
    for (int i = 0; i < kSegments; ++i) {
      const auto a = static_cast<std::uint16_t>(ring * (kSegments + 1) + i);
      const auto b = static_cast<std::uint16_t>(a + 1);
      const auto c = static_cast<std::uint16_t>(a + kSegments + 1);
      const auto d = static_cast<std::uint16_t>(c + 1);
      m.indices.insert(m.indices.end(), {a, b, d, a, d, c});
    }
  }
}

}  // namespace

Primitive PrimitiveByName(std::string_view name) {
  if (name == "Box") return Primitive::Box;
  if (name == "Cylinder") return Primitive::Cylinder;
  if (name == "Sphere") return Primitive::Sphere;
  if (name == "Plane") return Primitive::Plane;
  if (name == "Cone") return Primitive::Cone;
  return Primitive::Unknown;
}

namespace {

template <int kSplit, int kSegments>
MeshData Build(Primitive shape) {
  MeshData m;
  switch (shape) {
    case Primitive::Box:
    case Primitive::Unknown:
      Box<kSplit>(m);
      break;
    case Primitive::Cylinder:
      Side<kSplit, kSegments>(m, 0.5f, 0.5f);
      Disc<kSegments>(m, 0.5f, 1.0f);
      Disc<kSegments>(m, -0.5f, -1.0f);
      break;
    case Primitive::Sphere:
      Sphere<kSegments, kSegments / 2>(m);
      break;
    case Primitive::Plane:
      Quad<kSplit>(m, {-0.5f, 0, 0.5f}, {1, 0, 0}, {0, 0, -1});
      break;
    case Primitive::Cone:
      Side<kSplit, kSegments>(m, 0.5f, 0.0f);
      Disc<kSegments>(m, -0.5f, -1.0f);
      break;
  }
  return m;
}

}  // namespace

MeshData BuildPrimitive(Primitive shape, MeshDetail detail) {
  // Four cells a side show a lamp's pool; one is the plain shape. A circle of n segments strays
  // from the round by r (1 - cos(pi / n)): half a pixel at 100 pixels across for 24, at 48 for
  // 16, at 24 for 12.
  switch (detail) {
    case MeshDetail::Fine:
      return Build<4, 24>(shape);
    case MeshDetail::Coarse:
      return Build<1, 24>(shape);
    case MeshDetail::Small:
      return Build<1, 16>(shape);
    case MeshDetail::Tiny:
      break;
  }
  return Build<1, 12>(shape);
}

}  // namespace engine
