#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "backends/gles/ColourGrid.h"
#include "backends/gles/GlHeaders.h"
#include "backends/gles/ShaderProgram.h"
#include "engine/core/Color.h"

namespace backends::gles {

// Flat quads in screen pixels (origin top left, y down), textured and coloured, collected and
// drawn in as few calls as the textures allow: the batch is drawn whenever the texture changes
// and at the end. Alpha textures (the glyph atlas) colour their red channel as coverage.
class QuadBatch {
 public:
  QuadBatch();
  ~QuadBatch();
  QuadBatch(const QuadBatch&) = delete;
  QuadBatch& operator=(const QuadBatch&) = delete;

  void Begin(int width, int height);
  // A quad by its corners in order round it (top left, top right, bottom right, bottom left as
  // unturned), each with its texture coordinate; texture 0 is a flat colour.
  void Add(GLuint texture, bool alphaTexture, const std::array<glm::vec2, 4>& corners,
           const std::array<glm::vec2, 4>& uvs, const engine::Color& color);
  // A smooth picture as its grid of coloured cells spread over the quad's corners (in the order
  // Add takes them), each corner's colour times `color`; drawn as flat colours.
  void AddGrid(const std::array<glm::vec2, 4>& corners, const ColourGrid& grid,
               const engine::Color& color);
  // Draws only inside the pixel rectangle from `min` to `max`, or everywhere when `clip` is
  // false; a change draws what was collected first.
  void SetClip(bool clip, glm::ivec2 min = {}, glm::ivec2 max = {});
  void Flush();
  int drawCalls() const { return drawCalls_; }

 private:
  struct Vertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
  };
  ShaderProgram plain_, picture_, coverage_;
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  std::vector<Vertex> vertices_;
  GLuint texture_ = 0;
  bool alphaTexture_ = false;
  glm::vec2 size_{1.0f};
  bool clip_ = false;
  glm::ivec2 clipMin_{0}, clipMax_{0};
  int drawCalls_ = 0;
};

}  // namespace backends::gles
