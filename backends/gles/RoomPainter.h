#pragma once

#include <array>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "backends/gles/GlHeaders.h"
#include "backends/gles/ShaderProgram.h"
#include "backends/gles/TextureCache.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RoomView.h"

namespace backends::gles {

// Draws the room: every shape kind is uploaded once, and the shapes of a frame are drawn as
// instances, one call per run of the same kind and picture (colour, glow and placement travel
// with each instance). The opaque shapes go first, nearest first within a call so that the depth
// test spares the hidden pixels; the see-through ones follow from back to front, blended, and
// among them each particle emitter in one call of camera-facing sprites (depth-tested, never
// written into the depth), added for fire and sparkles, blended for steam and smoke.
class RoomPainter {
 public:
  explicit RoomPainter(TextureCache& textures);
  ~RoomPainter();
  RoomPainter(const RoomPainter&) = delete;
  RoomPainter& operator=(const RoomPainter&) = delete;

  void Draw(engine::RoomView& view);
  int drawCalls() const { return drawCalls_; }
  // The shapes and the vertices the last Draw sent (particles not counted).
  int shapesDrawn() const { return shapesDrawn_; }
  long long verticesDrawn() const { return verticesDrawn_; }

 private:
  struct Instance {
    glm::mat4 model;
    glm::vec3 normal0, normal1, normal2;
    glm::vec4 color;
    glm::vec3 emission;
    glm::vec2 directional;  // which of the two directional lights reach it
    // The point lights that reach it: their count in the low four bits, then their places in
    // the shader's lists, three bits each.
    GLuint points;
  };
  struct ShapeBuffers {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    GLsizei vertexCount = 0;
  };
  struct SpriteInstance {
    glm::vec3 position;
    float size;
    float rotation;
    glm::vec4 color;
  };
  void DrawRun(const std::vector<engine::MeshDrawItem>& items, std::size_t begin, std::size_t end);
  void DrawEmitter(const engine::RoomView& view, const engine::EmitterDrawItem& emitter);

  TextureCache& textures_;
  ShaderProgram plain_;     // shapes of a plain colour
  ShaderProgram pictured_;  // shapes with a picture
  GLuint instances_ = 0;
  // Each shape in each of its details (engine::MeshDetail).
  std::array<std::array<ShapeBuffers, 4>, 6> shapes_{};
  std::vector<Instance> scratch_;
  std::array<std::unique_ptr<ShaderProgram>, 3> sprites_;  // one program per particle shape
  GLuint spriteVao_ = 0, spriteCorners_ = 0, spriteInstances_ = 0;
  GLsizei spriteCornerCount_ = 0;
  std::vector<SpriteInstance> spriteScratch_;
  int pointLights_ = 0;  // how many of the view's point lights the shader was given
  int drawCalls_ = 0;
  int shapesDrawn_ = 0;
  long long verticesDrawn_ = 0;
};

}  // namespace backends::gles
