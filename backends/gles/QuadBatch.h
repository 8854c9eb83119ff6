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
// drawn in as few calls as the textures allow. A quad joins the last batch of its texture and
// clip when no quad added since that batch's lands on it, so it may be drawn earlier than it
// was added without anything that covers it changing (the item bar's cells and their pictures
// alternate, one call each, but never overlap one another); the batches are drawn at Flush.
// Alpha textures (the glyph atlas) colour their red channel as coverage.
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
  // The quads added from now on draw only inside the pixel rectangle from `min` to `max`, or
  // everywhere when `clip` is false.
  void SetClip(bool clip, glm::ivec2 min = {}, glm::ivec2 max = {});
  // Draws every batch collected, in order, and leaves the scissor test off.
  void Flush();
  int drawCalls() const { return drawCalls_; }

 private:
  struct Vertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
  };
  struct State {
    GLuint texture = 0;
    bool alphaTexture = false;
    bool clip = false;
    glm::ivec2 clipMin{0}, clipMax{0};
    bool operator==(const State&) const = default;
  };
  struct Batch {
    State state;
    std::vector<Vertex> vertices;
    std::vector<glm::vec4> boxes;  // each quad's box on screen: lowest x, y, highest x, y
  };
  // The batch a quad with this box joins under the current state, made when none may take it.
  Batch& BatchFor(const glm::vec4& box);
  // Adds a quad (corners in order round it) under the current state.
  void Push(const std::array<Vertex, 4>& quad);
  void Draw(const Batch& batch);

  ShaderProgram plain_, picture_, coverage_;
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  std::vector<Batch> batches_;
  std::size_t used_ = 0;  // batches_[0, used_) hold this frame's quads; the rest are kept for reuse
  State state_;
  glm::vec2 size_{1.0f};
  int drawCalls_ = 0;
};

}  // namespace backends::gles
