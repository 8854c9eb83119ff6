/*
 * Darkens the framebuffer outside a shrinking circle by drawing one black triangle whose alpha
 * grows with the distance from the middle. The constructor builds the program and keeps its
 * uniform locations, which Draw then fills from the size and the closing value. At closing 1 the
 * radius is -kEdge, so even the middle pixel gets (0 + kEdge) / kEdge = 1, full black.
 */
#include "backends/gles/IrisPainter.h"

#include <cmath>
#include <string>

#include "engine/render/ScreenTransition.h"

namespace backends::gles {

namespace {

// One triangle that covers the screen, made from the vertex number alone.
const char* kVertex = R"(#version 300 es
void main() {
  vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// IrisShade of engine/render/ScreenTransition.cpp, per pixel.
std::string FragmentSource() {
  // std::to_string keeps the decimal point of a floating value, which GLSL ES needs, having no
  // implicit change from int to float.
  return std::string(R"(#version 300 es
precision highp float;
uniform float u_Closing;
uniform vec2 u_Centre;
uniform float u_HalfDiagonal;
out vec4 o_Color;
const float kEdge = )") +
         std::to_string(engine::kIrisEdge) + R"(;
void main() {
  float d = length(gl_FragCoord.xy - u_Centre) / u_HalfDiagonal;
  float radius = (1.0 - u_Closing) * (1.0 + kEdge) - kEdge;
  float shade = smoothstep(0.0, 1.0, clamp((d - radius) / kEdge, 0.0, 1.0));
  o_Color = vec4(0.0, 0.0, 0.0, shade);
}
)";
}

}  // namespace

IrisPainter::IrisPainter() : program_(kVertex, FragmentSource().c_str()) {
  closing_ = program_.Uniform("u_Closing");
  centre_ = program_.Uniform("u_Centre");
  halfDiagonal_ = program_.Uniform("u_HalfDiagonal");
  // ES 3.0 draws only with a vertex array bound, even one with no attributes.
  glGenVertexArrays(1, &vao_);
}

IrisPainter::~IrisPainter() {
  glDeleteVertexArrays(1, &vao_);
}

bool IrisPainter::Draw(float closing, int width, int height) {
  if (closing <= 0.0f || width <= 0 || height <= 0) return false;
  program_.Use();
  glUniform1f(closing_, closing);
  glUniform2f(centre_, static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f);
  glUniform1f(halfDiagonal_,
              0.5f * std::hypot(static_cast<float>(width), static_cast<float>(height)));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The shade darkens the colour, while the framebuffer's own alpha stays as it was (source times
  // 0, destination times 1).
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  return true;
}

}  // namespace backends::gles
