/*
 * Collects coloured quads into batches on the CPU and sends each batch to GL as one indexed draw.
 * Begin sets the screen size and empties the list; Add and AddGrid put a quad's texture into the
 * current state, which also carries the clip from SetClip, and Push files the quad under a batch
 * of that state. Flush draws the batches in order through one shared vertex buffer. Blending,
 * depth test and culling stay as the caller set them.
 */
#include "backends/gles/QuadBatch.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace backends::gles {

namespace {

// 16384 quads of 4 corners use the indices 0 to 65535, the whole range of a 16-bit index.
constexpr std::size_t kMaxQuads = 16384;  // 16-bit indices reach 65536 vertices

const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
uniform vec2 u_Screen;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
  v_Uv = a_Uv;
  v_Color = a_Color;
  vec2 ndc = a_Position / u_Screen * 2.0 - 1.0;
  gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

// One program per kind of quad, so that a pixel does only its own kind's work: a flat colour
// reads no picture, a picture multiplies its colour, the glyph atlas gives coverage.
const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 v_Uv;
in vec4 v_Color;
uniform sampler2D u_Texture;
out vec4 o_Color;
void main() {
#if defined(COVERAGE)
  o_Color = vec4(v_Color.rgb, v_Color.a * texture(u_Texture, v_Uv).r);
#elif defined(PICTURE)
  o_Color = v_Color * texture(u_Texture, v_Uv);
#else
  o_Color = v_Color;
#endif
}
)";

// The source with a line of definitions after its first (the #version line).
std::string Defined(const char* source, const char* definitions) {
  const std::string text = source;
  const std::size_t end = text.find('\n') + 1;
  return text.substr(0, end) + definitions + "\n" + text.substr(end);
}

}  // namespace

// One fragment source gives three programs, told apart by the line defined after #version; Draw
// picks among them by the batch's texture.
QuadBatch::QuadBatch()
    : plain_(kVertex, kFragment),
      picture_(kVertex, Defined(kFragment, "#define PICTURE").c_str()),
      coverage_(kVertex, Defined(kFragment, "#define COVERAGE").c_str()) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Room for one full batch, reserved once. BatchFor never lets a batch pass kMaxQuads, so the
  // upload in Draw always fits.
  glBufferData(GL_ARRAY_BUFFER, kMaxQuads * 4 * sizeof(Vertex), nullptr, GL_DYNAMIC_DRAW);
  std::vector<std::uint16_t> indices;
  indices.reserve(kMaxQuads * 6);
  // Two triangles share the diagonal from corner 0 to corner 2: quad 1 gives 4, 5, 6 and 4, 6, 7.
  // The pattern never changes, so the buffer is filled here once.
  for (std::size_t q = 0; q < kMaxQuads; ++q) {
    const auto v = static_cast<std::uint16_t>(q * 4);
    indices.insert(indices.end(),
                   {v, static_cast<std::uint16_t>(v + 1), static_cast<std::uint16_t>(v + 2), v,
                    static_cast<std::uint16_t>(v + 2), static_cast<std::uint16_t>(v + 3)});
  }
  // The vertex array records this binding, so it must be made while vao_ is bound; Draw then needs
  // no index buffer of its own.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
}

QuadBatch::~QuadBatch() {
  glDeleteBuffers(1, &ibo_);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

// Quads not yet flushed are dropped and the clip is lifted; the batches keep their memory for the
// new frame.
void QuadBatch::Begin(int width, int height) {
  size_ = glm::vec2(static_cast<float>(width), static_cast<float>(height));
  used_ = 0;
  state_ = State{};
  drawCalls_ = 0;
  glDisable(GL_SCISSOR_TEST);
}

namespace {

// The upright box round a quad, which may be turned; it can be larger than the quad, so an overlap
// may be reported where none is, at the cost of a further batch but not of a wrong order.
glm::vec4 BoxOf(const std::array<glm::vec2, 4>& corners) {
  const glm::vec2 lo = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
  const glm::vec2 hi = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
  return {lo, hi};
}

// Boxes that only touch do not overlap: one from x 0 to 10 and one from 10 to 20 leave each other
// free to be reordered.
bool Overlap(const glm::vec4& a, const glm::vec4& b) {
  return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}

}  // namespace

QuadBatch::Batch& QuadBatch::BatchFor(const glm::vec4& box) {
  // Back through the batches added since the last of this state: one holding a quad this one
  // lands on must stay drawn before it.
  for (std::size_t k = used_; k-- > 0;) {
    Batch& b = batches_[k];
    if (b.state == state_) {
      // A full batch ends the search, and the quad opens a new batch after it, which keeps their
      // order.
      if (b.vertices.size() < kMaxQuads * 4) return b;
      break;
    }
    if (std::any_of(b.boxes.begin(), b.boxes.end(),
                    [&](const glm::vec4& other) { return Overlap(box, other); }))
      break;
  }
  // Growing the list may move the batches, so a returned reference holds only until the next call.
  if (used_ == batches_.size()) batches_.emplace_back();
  Batch& b = batches_[used_++];
  b.state = state_;
  b.vertices.clear();
  b.boxes.clear();
  return b;
}

void QuadBatch::Push(const std::array<Vertex, 4>& quad) {
  const glm::vec4 box =
      BoxOf({quad[0].position, quad[1].position, quad[2].position, quad[3].position});
  Batch& b = BatchFor(box);
  b.vertices.insert(b.vertices.end(), quad.begin(), quad.end());
  b.boxes.push_back(box);
}

void QuadBatch::Add(GLuint texture, bool alphaTexture, const std::array<glm::vec2, 4>& corners,
                    const std::array<glm::vec2, 4>& uvs, const engine::Color& color) {
  // An invisible quad returns before the state is touched and so cannot split a batch.
  if (color.a <= 0.0f) return;
  state_.texture = texture;
  state_.alphaTexture = alphaTexture;
  const glm::vec4 c(color.r, color.g, color.b, color.a);
  Push({Vertex{corners[0], uvs[0], c}, Vertex{corners[1], uvs[1], c}, Vertex{corners[2], uvs[2], c},
        Vertex{corners[3], uvs[3], c}});
}

void QuadBatch::AddGrid(const std::array<glm::vec2, 4>& corners, const ColourGrid& grid,
                        const engine::Color& color) {
  if (color.a <= 0.0f || grid.columns < 1 || grid.rows < 1) return;
  state_.texture = 0;
  state_.alphaTexture = false;
  const glm::vec4 tint(color.r, color.g, color.b, color.a);
  // A point of the quad at (u, v) across it, from its top left corner.
  const auto at = [&](int i, int j) {
    const float u = static_cast<float>(i) / static_cast<float>(grid.columns);
    const float v = static_cast<float>(j) / static_cast<float>(grid.rows);
    return glm::mix(glm::mix(corners[0], corners[1], u), glm::mix(corners[3], corners[2], u), v);
  };
  // Neighbouring cells take the same colour at the grid points they share, so no seam shows.
  // Points run to columns and rows inclusive: a grid of 2 by 1 pushes 2 quads and reads 3 by 2
  // points.
  for (int j = 0; j < grid.rows; ++j)
    for (int i = 0; i < grid.columns; ++i) {
      const int ci[4] = {i, i + 1, i + 1, i};
      const int cj[4] = {j, j, j + 1, j + 1};
      std::array<Vertex, 4> cell;
      for (int k = 0; k < 4; ++k)
        cell[static_cast<std::size_t>(k)] = {at(ci[k], cj[k]), glm::vec2(0.0f),
                                             tint * grid.At(ci[k], cj[k])};
      Push(cell);
    }
}

void QuadBatch::SetClip(bool clip, glm::ivec2 min, glm::ivec2 max) {
  state_.clip = clip;
  // Without a clip the rectangle is zeroed, so that all unclipped states compare equal and can
  // share batches.
  state_.clipMin = clip ? min : glm::ivec2(0);
  state_.clipMax = clip ? max : glm::ivec2(0);
}

void QuadBatch::Flush() {
  for (std::size_t k = 0; k < used_; ++k) Draw(batches_[k]);
  // The state and the screen size stay, so more quads may be added and flushed in the same frame,
  // and their calls are added to the same count.
  used_ = 0;
  glDisable(GL_SCISSOR_TEST);
}

void QuadBatch::Draw(const Batch& batch) {
  if (batch.vertices.empty()) return;
  const State& s = batch.state;
  if (s.clip) {
    glEnable(GL_SCISSOR_TEST);
    // The scissor box counts rows from the bottom.
    const glm::ivec2 size = glm::max(s.clipMax - s.clipMin, glm::ivec2(0));
    // With a screen 600 high, a clip whose lower edge is at y 100 starts at row 500 from the
    // bottom. The size is held at 0 or more because GL refuses a negative one.
    glScissor(s.clipMin.x, static_cast<GLint>(size_.y) - s.clipMax.y, size.x, size.y);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  const ShaderProgram& program = s.texture == 0 ? plain_ : s.alphaTexture ? coverage_ : picture_;
  program.Use();
  glUniform2f(program.Uniform("u_Screen"), size_.x, size_.y);
  if (s.texture != 0) {
    glUniform1i(program.Uniform("u_Texture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s.texture);
  }
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Each batch overwrites the buffer from its start, matching indices that begin at 0.
  glBufferSubData(GL_ARRAY_BUFFER, 0,
                  static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(Vertex)),
                  batch.vertices.data());
  // Four vertices make six indices, so 8 vertices draw 12.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.vertices.size() / 4 * 6),
                 GL_UNSIGNED_SHORT, nullptr);
  glBindVertexArray(0);
  ++drawCalls_;
}

}  // namespace backends::gles
