#pragma once

#include <string>

// An OpenGL ES 3.0 context with no window (Mesa's surfaceless EGL platform) drawing into a
// framebuffer object of a given size, so that frames can be measured without a display.
class OffscreenContext {
 public:
  OffscreenContext(int width, int height);
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  std::string renderer() const;

 private:
  std::string error_;
  void* display_ = nullptr;
  void* context_ = nullptr;
  unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
};
