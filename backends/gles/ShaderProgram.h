#pragma once

#include <string>

#include "backends/gles/GlHeaders.h"

namespace backends::gles {

// A linked vertex and fragment shader pair. Compiling or linking fails with an exception that
// carries the driver's log.
class ShaderProgram {
 public:
  ShaderProgram(const char* vertexSource, const char* fragmentSource);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  GLuint id() const { return program_; }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }
  void Use() const { glUseProgram(program_); }

 private:
  GLuint program_ = 0;
};

}  // namespace backends::gles
