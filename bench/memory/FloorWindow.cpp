// The floor under the desktop program's resident memory: a window with an OpenGL ES 3.0 context
// made as the game makes it, cleared frame after frame, and nothing of the game. With --sound it
// opens the game's sound device too; with --draw it also compiles one small program and fills
// the window with it every frame, which is what wakes the GL driver's shader compiler. What the
// game holds beyond these figures is its own share.
//
//   escape_memory_floor [--sound] [--draw] [--frames N] [--window WxH]
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "backends/gles/GlHeaders.h"
#include "backends/glfw/GlfwWindow.h"
#include "backends/glfw/ResidentMemory.h"
#include "backends/openal/OpenAlDevice.h"

namespace {

GLuint CompileShader(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

// One program filling the window with a colour given by a uniform.
GLuint FillProgram() {
  const GLuint vs = CompileShader(GL_VERTEX_SHADER,
                                  "#version 300 es\n"
                                  "in vec2 corner;\n"
                                  "void main() { gl_Position = vec4(corner, 0.0, 1.0); }\n");
  const GLuint fs = CompileShader(GL_FRAGMENT_SHADER,
                                  "#version 300 es\n"
                                  "precision mediump float;\n"
                                  "uniform vec4 colour;\n"
                                  "out vec4 result;\n"
                                  "void main() { result = colour; }\n");
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glBindAttribLocation(program, 0, "corner");
  glLinkProgram(program);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  return ok ? program : 0;
}

}  // namespace

int main(int argc, char** argv) {
  bool sound = false, draw = false;
  int frames = 300, width = 540, height = 960;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--sound") {
      sound = true;
    } else if (arg == "--draw") {
      draw = true;
    } else if (arg == "--frames" && i + 1 < argc) {
      frames = std::atoi(argv[++i]);
    } else if (arg == "--window" && i + 1 < argc &&
               std::sscanf(argv[++i], "%dx%d", &width, &height) == 2) {
    } else {
      std::cerr << "usage: escape_memory_floor [--sound] [--draw] [--frames N] [--window WxH]\n";
      return 2;
    }
  }
  std::string error;
  auto window = backends::glfw::GlfwWindow::Open({width, height, "floor", false}, error);
  if (!window) {
    std::cerr << "escape_memory_floor: " << error << '\n';
    return 2;
  }
  std::unique_ptr<backends::OpenAlDevice> device;
  if (sound && !(device = backends::OpenAlDevice::Open(error)))
    std::cerr << "escape_memory_floor: no sound: " << error << '\n';

  GLuint program = 0, buffer = 0, vertexArray = 0;
  if (draw) {
    program = FillProgram();
    const float corners[] = {-1.0f, -1.0f, 3.0f, -1.0f, -1.0f, 3.0f};
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  }
  for (int frame = 0; frame < frames; ++frame) {
    window->PollEvents();
    const glm::ivec2 size = window->FramebufferSize();
    glViewport(0, 0, size.x, size.y);
    glClearColor(0.1f, 0.1f, 0.12f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (program != 0) {
      glUseProgram(program);
      glUniform4f(glGetUniformLocation(program, "colour"), 0.8f, 0.6f, 0.3f, 1.0f);
      glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    window->SwapBuffers();
  }
  std::cout << "floor" << (sound ? " with sound" : "") << (draw ? " drawing" : "") << " at "
            << width << 'x' << height << ", " << window->Version() << ": "
            << backends::glfw::Describe(backends::glfw::ReadResidentMemory()) << '\n';
  if (program != 0) {
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(program);
  }
  return 0;
}
