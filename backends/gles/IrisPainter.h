#pragma once

#include "backends/gles/GlHeaders.h"
#include "backends/gles/ShaderProgram.h"

namespace backends::gles {

// The camera's transition drawn over the room: a dark iris closing on the middle of the view
// with a soft edge, its darkness at each pixel the engine's IrisShade of how far it has closed.
class IrisPainter {
 public:
  IrisPainter();
  ~IrisPainter();
  IrisPainter(const IrisPainter&) = delete;
  IrisPainter& operator=(const IrisPainter&) = delete;

  // Over the whole framebuffer of that size; nothing (false) when `closing` is 0.
  bool Draw(float closing, int width, int height);

 private:
  ShaderProgram program_;
  GLint closing_ = -1, centre_ = -1, halfDiagonal_ = -1;
  GLuint vao_ = 0;
};

}  // namespace backends::gles
