/*
 * Draws a room's shapes and particles from a RoomView with instancing. The constructor uploads
 * each primitive at each detail into its own vertex array, all of them reading their instances
 * from one shared buffer. Draw sets the camera and lights on both mesh programs, sorts the opaque
 * items into runs that DrawRun sends as one call each, then merges see-through items and emitters
 * from far to near. DrawRun and DrawEmitter refill their instance buffers at each call and rely on
 * the depth and blend switches Draw has set.
 */
#include "backends/gles/RoomPainter.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Material.h"

namespace backends::gles {

namespace {

// These limits repeat the array sizes written in the vertex shader and must change together with
// them. Eight point lights also fill the 3-bit numbers packed into Instance::points, which uses 4
// + 8 * 3 = 28 of its 32 bits.
constexpr int kMaxDirectional = 2;
constexpr int kMaxPoint = 8;

// Light is worked out at the vertices and blended across each triangle: on a software
// renderer a fragment's work is what a frame costs, and the shapes a lamp's pool of light falls
// on are finely enough divided (Primitive meshes split their faces) for it to show. Each shape
// names the point lights that reach it, so a vertex sums only those.
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 i_Model0;
layout(location = 4) in vec4 i_Model1;
layout(location = 5) in vec4 i_Model2;
layout(location = 6) in vec4 i_Model3;
layout(location = 7) in vec3 i_Normal0;
layout(location = 8) in vec3 i_Normal1;
layout(location = 9) in vec3 i_Normal2;
layout(location = 10) in vec4 i_Color;
layout(location = 11) in vec3 i_Emission;
layout(location = 12) in vec2 i_Directional;
layout(location = 13) in uint i_Points;
uniform mat4 u_ViewProjection;
uniform vec3 u_Ambient;
uniform int u_DirectionalCount;
uniform vec3 u_DirectionalTo[2];
uniform vec3 u_DirectionalColor[2];
uniform vec3 u_PointPosition[8];
uniform vec3 u_PointColor[8];
uniform float u_PointRange[8];
#ifdef PICTURED
out vec2 v_Uv;
out vec3 v_Emission;
#endif
out vec4 v_Lit;
void main() {
  vec4 world = mat4(i_Model0, i_Model1, i_Model2, i_Model3) * vec4(a_Position, 1.0);
  vec3 n = normalize(mat3(i_Normal0, i_Normal1, i_Normal2) * a_Normal);
  vec3 light = u_Ambient;
  for (int i = 0; i < u_DirectionalCount; ++i)
    light += u_DirectionalColor[i] * (i_Directional[i] * max(dot(n, -u_DirectionalTo[i]), 0.0));
  int count = int(i_Points & 15u);
  uint places = i_Points >> 4;
  for (int k = 0; k < count; ++k) {
    int i = int(places & 7u);
    places >>= 3;
    vec3 d = u_PointPosition[i] - world.xyz;
    float dist = length(d);
    float f = clamp(1.0 - dist / u_PointRange[i], 0.0, 1.0);
    light += u_PointColor[i] * (f * f) * max(dot(n, d / max(dist, 1e-4)), 0.0);
  }
#ifdef PICTURED
  // The picture's colour multiplies the lit colour at each fragment; the glow is added after.
  v_Lit = vec4(i_Color.rgb * light, i_Color.a);
  v_Uv = a_Uv;
  v_Emission = i_Emission;
#else
  // A plain colour is lit and glows alike across the triangle: the fragment only takes it.
  v_Lit = vec4(i_Color.rgb * light + i_Emission, i_Color.a);
#endif
  gl_Position = u_ViewProjection * world;
}
)";

// Every value a fragment reads is one more to interpolate at each pixel, the dearest work of a
// software renderer: plain colours (most of the room) read one.
const char* kFragment = R"(#version 300 es
precision mediump float;
in vec4 v_Lit;
#ifdef PICTURED
in vec2 v_Uv;
in vec3 v_Emission;
uniform sampler2D u_Texture;
#endif
out vec4 o_Color;
void main() {
#ifdef PICTURED
  vec4 picture = texture(u_Texture, v_Uv);
  o_Color = vec4(v_Lit.rgb * picture.rgb + v_Emission, v_Lit.a * picture.a);
#else
  o_Color = v_Lit;
#endif
}
)";

// A particle is a square facing the camera, turned about the line of sight, its shape worked
// out from where a fragment lies on it: no picture is read.
const char* kSpriteVertex = R"(#version 300 es
layout(location = 0) in vec2 a_Corner;
layout(location = 1) in vec3 i_Position;
layout(location = 2) in float i_Size;
layout(location = 3) in float i_Rotation;
layout(location = 4) in vec4 i_Color;
uniform mat4 u_ViewProjection;
uniform vec3 u_Right;
uniform vec3 u_Up;
out vec2 v_At;
out vec4 v_Color;
void main() {
  float c = cos(i_Rotation), s = sin(i_Rotation);
  vec2 turned = vec2(c * a_Corner.x - s * a_Corner.y, s * a_Corner.x + c * a_Corner.y);
  vec3 world = i_Position + (u_Right * turned.x + u_Up * turned.y) * (0.5 * i_Size);
  v_At = a_Corner;
  v_Color = i_Color;
  gl_Position = u_ViewProjection * vec4(world, 1.0);
}
)";

// Shapes: 0 a soft puff, 1 a four-pointed glint (a hot core and two thin rays), 2 a small hard
// dot, each its own program (SHAPE), so that a fragment works out its own shape only. The alpha
// that comes out scales the colour alike for blended and added sprites.
const char* kSpriteFragment = R"(#version 300 es
precision mediump float;
in vec2 v_At;
in vec4 v_Color;
out vec4 o_Color;
void main() {
  float r2 = dot(v_At, v_At);
  float a;
#if SHAPE == 1
  vec2 p = abs(v_At);
  float rays = max(exp(-p.y * 24.0) * (1.0 - p.x), exp(-p.x * 24.0) * (1.0 - p.y));
  float core = exp(-r2 * 18.0);
  a = clamp(max(rays, core), 0.0, 1.0);
#elif SHAPE == 2
  a = 1.0 - smoothstep(0.7, 1.0, sqrt(r2));
#else
  float q = clamp(1.0 - r2, 0.0, 1.0);
  a = q * q;
#endif
  if (a <= 0.004) discard;
  o_Color = vec4(v_Color.rgb, v_Color.a * a);
}
)";

// The enumerator's value is the row of shapes_, the same numbering the constructor uses when it
// builds the meshes.
int ShapeIndex(engine::Primitive p) {
  return static_cast<int>(p);
}

// The source with a line of definitions after its first (the #version line, which must come
// first).
std::string Defined(const char* source, const std::string& definitions) {
  const std::string text = source;
  const std::size_t end = text.find('\n') + 1;
  return text.substr(0, end) + definitions + "\n" + text.substr(end);
}

}  // namespace

RoomPainter::RoomPainter(TextureCache& textures)
    : textures_(textures),
      plain_(kVertex, kFragment),
      pictured_(Defined(kVertex, "#define PICTURED").c_str(),
                Defined(kFragment, "#define PICTURED").c_str()) {
  // The place in sprites_ is the SHAPE number compiled into the program, and DrawEmitter looks it
  // up by the emitter's sprite value.
  for (std::size_t shape = 0; shape < sprites_.size(); ++shape)
    sprites_[shape] = std::make_unique<ShaderProgram>(
        kSpriteVertex, Defined(kSpriteFragment, "#define SHAPE " + std::to_string(shape)).c_str());
  {
    // Every shape fades to nothing by the circle the square's sides touch, so the sprite is the
    // octagon round that circle, cut from the square: a sixth fewer pixels than the square, each
    // of which only discarded.
    constexpr float k = 0.41421356f;  // tan 22.5 degrees
    // Corners go round the octagon in order, two on each side of the square. Its area is 8 * k =
    // 3.31 against the square's 4, about 17 percent less.
    const float octagon[8][2] = {{1, -k}, {1, k},   {k, 1},   {-k, 1},
                                 {-1, k}, {-1, -k}, {-k, -1}, {k, -1}};
    std::vector<float> corners;
    // A fan from corner 0: i runs from 1 to 6, giving 6 triangles and so 18 corners, with no index
    // buffer.
    for (int i = 1; i + 1 < 8; ++i)
      for (const int v : {0, i, i + 1})
        corners.insert(corners.end(), {octagon[v][0], octagon[v][1]});
    spriteCornerCount_ = static_cast<GLsizei>(corners.size() / 2);
    glGenVertexArrays(1, &spriteVao_);
    glGenBuffers(1, &spriteCorners_);
    glGenBuffers(1, &spriteInstances_);
    glBindVertexArray(spriteVao_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteCorners_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(float)),
                 corners.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    // glVertexAttribPointer records whichever array buffer is bound at that moment, so the corners
    // had to be described before this binding and the instance fields come after it.
    glBindBuffer(GL_ARRAY_BUFFER, spriteInstances_);
    const auto stride = static_cast<GLsizei>(sizeof(SpriteInstance));
    struct Attr {
      GLuint location;
      GLint size;
      std::size_t offset;
    };
    const Attr attrs[] = {{1, 3, offsetof(SpriteInstance, position)},
                          {2, 1, offsetof(SpriteInstance, size)},
                          {3, 1, offsetof(SpriteInstance, rotation)},
                          {4, 4, offsetof(SpriteInstance, color)}};
    for (const Attr& a : attrs) {
      glEnableVertexAttribArray(a.location);
      glVertexAttribPointer(a.location, a.size, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(a.offset));
      // A divisor of 1 steps the attribute once per sprite, while the corner at location 0 still
      // steps once per vertex.
      glVertexAttribDivisor(a.location, 1);
    }
    glBindVertexArray(0);
  }
  // The buffer must exist before the loop below, because every shape's vertex array records it as
  // the source of its instance attributes. It gets its storage later, in DrawRun.
  glGenBuffers(1, &instances_);
  const int details = static_cast<int>(shapes_[0].size());
  // One counter walks both dimensions of shapes_: the quotient is the shape and the remainder the
  // detail. Were there 3 details, k = 7 would be shape 2, detail 1. It counts on both enumerations
  // numbering their values from 0 without gaps.
  for (int k = 0; k < static_cast<int>(shapes_.size()) * details; ++k) {
    const int s = k / details;
    const auto detail = static_cast<engine::MeshDetail>(k % details);
    const engine::MeshData mesh = engine::BuildPrimitive(static_cast<engine::Primitive>(s), detail);
    ShapeBuffers& b = shapes_[static_cast<std::size_t>(s)][static_cast<std::size_t>(detail)];
    glGenVertexArrays(1, &b.vao);
    glGenBuffers(1, &b.vbo);
    glGenBuffers(1, &b.ibo);
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(engine::MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    // Bound while b.vao is bound, so the vertex array keeps it. The later change of
    // GL_ARRAY_BUFFER touches neither this binding nor the mesh attributes already described.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint16_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    // The index count drives the draw call, while the vertex count only feeds the statistics.
    b.indexCount = static_cast<GLsizei>(mesh.indices.size());
    b.vertexCount = static_cast<GLsizei>(mesh.vertices.size());
    const auto stride = static_cast<GLsizei>(sizeof(engine::MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(engine::MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(engine::MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(engine::MeshVertex, uv)));
    // The per-instance attributes read from the one instance buffer.
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    const auto istride = static_cast<GLsizei>(sizeof(Instance));
    struct Attr {
      GLuint location;
      GLint size;
      std::size_t offset;
    };
    // An attribute holds at most four floats, so the model matrix takes locations 3 to 6, one
    // column of 16 bytes each, and the normal matrix takes 7 to 9. Locations and sizes must match
    // the inputs of kVertex.
    const Attr attrs[] = {
        {3, 4, offsetof(Instance, model)},      {4, 4, offsetof(Instance, model) + 16},
        {5, 4, offsetof(Instance, model) + 32}, {6, 4, offsetof(Instance, model) + 48},
        {7, 3, offsetof(Instance, normal0)},    {8, 3, offsetof(Instance, normal1)},
        {9, 3, offsetof(Instance, normal2)},    {10, 4, offsetof(Instance, color)},
        {11, 3, offsetof(Instance, emission)},  {12, 2, offsetof(Instance, directional)},
    };
    for (const Attr& a : attrs) {
      glEnableVertexAttribArray(a.location);
      glVertexAttribPointer(a.location, a.size, GL_FLOAT, GL_FALSE, istride,
                            reinterpret_cast<void*>(a.offset));
      glVertexAttribDivisor(a.location, 1);
    }
    glEnableVertexAttribArray(13);
    glVertexAttribIPointer(13, 1, GL_UNSIGNED_INT, istride,
                           reinterpret_cast<void*>(offsetof(Instance, points)));
    glVertexAttribDivisor(13, 1);
    glBindVertexArray(0);
  }
}

// Like any GL call, these need the context that made the objects to be current.
RoomPainter::~RoomPainter() {
  for (auto& details : shapes_)
    for (ShapeBuffers& b : details) {
      glDeleteBuffers(1, &b.vbo);
      glDeleteBuffers(1, &b.ibo);
      glDeleteVertexArrays(1, &b.vao);
    }
  glDeleteBuffers(1, &instances_);
  glDeleteBuffers(1, &spriteCorners_);
  glDeleteBuffers(1, &spriteInstances_);
  glDeleteVertexArrays(1, &spriteVao_);
}

// Takes the view by non-const reference because it reorders view.opaque in place. The counters are
// cleared before the camera is checked, so a view without a camera draws nothing and reports 0.
void RoomPainter::Draw(engine::RoomView& view) {
  drawCalls_ = 0;
  shapesDrawn_ = 0;
  verticesDrawn_ = 0;
  if (!view.camera) return;
  const glm::mat4 vp = view.projection * view.view;
  std::vector<glm::vec3> dirTo, dirColor, pointPos, pointColor;
  std::vector<float> pointRange;
  // Lights past the limits are left out, first come first kept. The order matters: DrawRun reads
  // bit p of an item's pointLights as the p-th point light kept here, which is also its place in
  // the shader's arrays.
  for (const engine::LightItem& l : view.lights) {
    if (l.type == engine::LightType::Directional && dirTo.size() < kMaxDirectional) {
      dirTo.push_back(l.direction);
      dirColor.push_back(l.color);
    } else if (l.type == engine::LightType::Point && pointPos.size() < kMaxPoint) {
      pointPos.push_back(l.position);
      pointColor.push_back(l.color);
      // The shader divides the distance by the range, so a range of 0 is raised to a small
      // positive value.
      pointRange.push_back(std::max(l.range, 1e-3f));
    }
  }
  // Kept for DrawRun, which ignores light bits at or beyond this count.
  pointLights_ = static_cast<int>(pointPos.size());
  // Uniform values belong to a program and last until set again, so setting both programs here
  // lets DrawRun switch between them without sending anything more.
  for (const ShaderProgram* program : {&plain_, &pictured_}) {
    program->Use();
    glUniformMatrix4fv(program->Uniform("u_ViewProjection"), 1, GL_FALSE, glm::value_ptr(vp));
    glUniform3fv(program->Uniform("u_Ambient"), 1, glm::value_ptr(view.ambient));
    glUniform1i(program->Uniform("u_DirectionalCount"), static_cast<GLint>(dirTo.size()));
    // An empty vector has no first element to point at. With a count of 0 the shader's loop never
    // reads the arrays, so old values in them do no harm.
    if (!dirTo.empty()) {
      glUniform3fv(program->Uniform("u_DirectionalTo"), static_cast<GLsizei>(dirTo.size()),
                   glm::value_ptr(dirTo[0]));
      glUniform3fv(program->Uniform("u_DirectionalColor"), static_cast<GLsizei>(dirTo.size()),
                   glm::value_ptr(dirColor[0]));
    }
    if (!pointPos.empty()) {
      const auto n = static_cast<GLsizei>(pointPos.size());
      glUniform3fv(program->Uniform("u_PointPosition"), n, glm::value_ptr(pointPos[0]));
      glUniform3fv(program->Uniform("u_PointColor"), n, glm::value_ptr(pointColor[0]));
      glUniform1fv(program->Uniform("u_PointRange"), n, pointRange.data());
    }
  }
  pictured_.Use();
  // Texture unit 0, the one DrawRun makes active before it binds a picture.
  glUniform1i(pictured_.Uniform("u_Texture"), 0);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // The view mirrors the room's left-handed frame, so outward faces wind clockwise on screen.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  // See-through drawing turns depth writes off, so they are switched on here for the opaque
  // shapes.
  glDepthMask(GL_TRUE);

  // Opaque: grouped by shape, detail and picture, nearest first inside each group.
  auto& opaque = view.opaque;
  // Near shapes fill the depth buffer first within a group, so the hidden parts of those behind
  // fail the depth test. Each item's material is dereferenced and must not be null.
  std::sort(opaque.begin(), opaque.end(),
            [](const engine::MeshDrawItem& a, const engine::MeshDrawItem& b) {
              if (a.shape != b.shape) return a.shape < b.shape;
              if (a.detail != b.detail) return a.detail < b.detail;
              if (a.material->texture != b.material->texture)
                return a.material->texture < b.material->texture;
              return a.depth < b.depth;
            });
  // Compares the same three keys the sort groups by, so a group of opaque items is one unbroken
  // run. Depth is left out, since it may differ within a run.
  const auto sameRun = [](const engine::MeshDrawItem& a, const engine::MeshDrawItem& b) {
    return a.shape == b.shape && a.detail == b.detail && a.material->texture == b.material->texture;
  };
  // j starts one past i, so a run holds at least one item, as DrawRun requires when it reads
  // items[begin].
  for (std::size_t i = 0; i < opaque.size();) {
    std::size_t j = i + 1;
    while (j < opaque.size() && sameRun(opaque[i], opaque[j])) ++j;
    DrawRun(opaque, i, j);
    i = j;
  }
  // See-through: in the given back-to-front order, consecutive ones of a kind in one call, and
  // the emitters each where its depth falls among them.
  glEnable(GL_BLEND);
  // See-through surfaces are still tested against the opaque depth but write none, so one of them
  // cannot cut away another drawn after it.
  glDepthMask(GL_FALSE);
  const auto& transparent = view.transparent;
  const auto& emitters = view.emitters;
  std::size_t e = 0;
  // Merges two lists, each expected from far to near. With shapes at depths 9 and 5 and an emitter
  // at 7, the shape at 9 is drawn first, then the emitter, then the shape at 5. At equal depth the
  // emitter goes first.
  for (std::size_t i = 0; i < transparent.size() || e < emitters.size();) {
    if (e < emitters.size() &&
        (i == transparent.size() || emitters[e].depth >= transparent[i].depth)) {
      DrawEmitter(view, emitters[e++]);
      continue;
    }
    std::size_t j = i + 1;
    // A run also stops before a shape that the next emitter must precede; otherwise shapes nearer
    // than the emitter would be drawn ahead of it. The list is not sorted here, so like shapes
    // with another kind between them take separate calls.
    while (j < transparent.size() && sameRun(transparent[i], transparent[j]) &&
           (e == emitters.size() || emitters[e].depth < transparent[j].depth))
      ++j;
    // DrawEmitter turns culling off and may leave additive blending set, so both are set again
    // before each run.
    glEnable(GL_CULL_FACE);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawRun(transparent, i, j);
    i = j;
  }
  // Clearing the depth buffer obeys this mask, so leaving it off would keep a later clear from
  // taking effect.
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
}

// Draws the particles from emitter.begin up to but not including emitter.end in the view's shared
// list, in the order they stand there. Draw calls it with blending on and depth writes off.
void RoomPainter::DrawEmitter(const engine::RoomView& view,
                              const engine::EmitterDrawItem& emitter) {
  spriteScratch_.clear();
  for (std::size_t i = emitter.begin; i < emitter.end; ++i) {
    const engine::Particle& p = view.particles[i];
    // Particles with no opacity or no size would cover pixels for nothing or cover none; if all
    // are like that, no call is made.
    if (p.color.a <= 0.0f || p.size <= 0.0f) continue;
    spriteScratch_.push_back(
        {p.position, p.size, p.rotation, glm::vec4(p.color.r, p.color.g, p.color.b, p.color.a)});
  }
  if (spriteScratch_.empty()) return;
  // A sprite value past the last shape is drawn with the last program instead of reading outside
  // the array.
  const ShaderProgram& program = *sprites_[std::min<std::size_t>(
      static_cast<std::size_t>(emitter.sprite), sprites_.size() - 1)];
  program.Use();
  const glm::mat4 vp = view.projection * view.view;
  glUniformMatrix4fv(program.Uniform("u_ViewProjection"), 1, GL_FALSE, glm::value_ptr(vp));
  // The camera's own right and up axes span the sprite, which turns it to face the view.
  glUniform3fv(program.Uniform("u_Right"), 1, glm::value_ptr(view.right));
  glUniform3fv(program.Uniform("u_Up"), 1, glm::value_ptr(view.up));
  // A sprite is one flat sheet, so it must show whichever way its triangles wind on screen.
  glDisable(GL_CULL_FACE);
  // Additive sprites leave the colour behind them whole. Colour 0.5 at alpha 0.5 over 0.4 gives
  // 0.25 + 0.4 = 0.65, against 0.25 + 0.2 = 0.45 when blended. The additive case also leaves the
  // framebuffer's alpha alone.
  if (emitter.blend == engine::ParticleBlend::Additive)
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  else
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindBuffer(GL_ARRAY_BUFFER, spriteInstances_);
  // Replaces the whole storage, so any number of sprites fits and earlier draws still waiting on
  // the old contents are not disturbed.
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(spriteScratch_.size() * sizeof(SpriteInstance)),
               spriteScratch_.data(), GL_STREAM_DRAW);
  glBindVertexArray(spriteVao_);
  glDrawArraysInstanced(GL_TRIANGLES, 0, spriteCornerCount_,
                        static_cast<GLsizei>(spriteScratch_.size()));
  ++drawCalls_;
}

// Draws the items from begin up to but not including end in one instanced call. They must share
// shape, detail and picture, since these are taken from the first item alone; colour, glow,
// placing and lights may differ for each.
void RoomPainter::DrawRun(const std::vector<engine::MeshDrawItem>& items, std::size_t begin,
                          std::size_t end) {
  scratch_.clear();
  for (std::size_t i = begin; i < end; ++i) {
    const engine::MeshDrawItem& item = items[i];
    const engine::Material& m = *item.material;
    // The inverse transpose keeps normals upright to surfaces under uneven scaling: a shape
    // stretched by 2 along x has its normals' x halved before the shader makes them unit length
    // again. The model matrix must be invertible.
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.model)));
    const float alpha = m.color.a * m.Visibility();
    GLuint points = 0;
    int count = 0;
    // Packs the numbers of the lights that reach the item, 3 bits each from bit 4 up. With bits 0
    // and 2 set, light 0 goes to bit 4 and light 2 to bit 7, giving 2 << 7 = 256.
    for (int p = 0; p < pointLights_; ++p)
      if (item.pointLights & (1u << p)) points |= static_cast<GLuint>(p) << (4 + 3 * count++);
    // The count goes in the low 4 bits, making 258 in that example. The shader reads 258 & 15 = 2
    // lights, then takes 0 and 2 from the bits above.
    points |= static_cast<GLuint>(count);
    scratch_.push_back({item.model, normal[0], normal[1], normal[2],
                        glm::vec4(m.color.r, m.color.g, m.color.b, alpha),
                        glm::vec3(m.emission.r, m.emission.g, m.emission.b), item.directional,
                        points});
  }
  const std::string& picture = items[begin].material->texture;
  // Plain colours skip the picture's lookup and its interpolated coordinates.
  if (picture.empty()) {
    plain_.Use();
  } else {
    pictured_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(picture).id);
  }
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  // New storage under the same buffer name: the vertex arrays refer to the name, so their instance
  // attributes stay valid without being described again.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(Instance)),
               scratch_.data(), GL_STREAM_DRAW);
  const ShapeBuffers& b = shapes_[static_cast<std::size_t>(ShapeIndex(items[begin].shape))]
                                 [static_cast<std::size_t>(items[begin].detail)];
  glBindVertexArray(b.vao);
  // The index type must match the std::uint16_t indices uploaded in the constructor. The null
  // pointer is offset 0 into the index buffer held by the vertex array.
  glDrawElementsInstanced(GL_TRIANGLES, b.indexCount, GL_UNSIGNED_SHORT, nullptr,
                          static_cast<GLsizei>(scratch_.size()));
  ++drawCalls_;
  shapesDrawn_ += static_cast<int>(scratch_.size());
  // Counts each mesh vertex once per instance, not once per index. Both factors are widened first,
  // so the product is not worked out in int.
  verticesDrawn_ += static_cast<long long>(b.vertexCount) * static_cast<long long>(scratch_.size());
}

}  // namespace backends::gles
