#pragma once

#include <deque>
#include <memory>
#include <string>

#include <glm/glm.hpp>

struct GLFWwindow;

namespace backends::glfw {

enum class Key { Escape, Left, Right, Down, FullScreen };

// What the player did, in framebuffer pixels (origin top left, y down).
struct InputEvent {
  enum class Kind { Press, Move, Release, Key } kind = Kind::Press;
  glm::vec2 pixel{0.0f};  // Press, Move (only while held) and Release: where the pointer is
  Key key = Key::Escape;  // Key
};

struct WindowOptions {
  int width = 540;
  int height = 960;
  std::string title = "escape";
  bool visible = true;
};

// The desktop window with an OpenGL ES 3.0 context made current on the calling thread. The
// left mouse button and the keys the game uses become InputEvents, read after PollEvents.
class GlfwWindow {
 public:
  // The window, or nullptr with the reason in `error` (no display, no OpenGL ES 3.0).
  static std::unique_ptr<GlfwWindow> Open(const WindowOptions& options, std::string& error);
  ~GlfwWindow();
  GlfwWindow(const GlfwWindow&) = delete;
  GlfwWindow& operator=(const GlfwWindow&) = delete;

  void PollEvents();
  bool PopEvent(InputEvent& event);
  bool ShouldClose() const;
  void SwapBuffers();
  // The drawable size in pixels.
  glm::ivec2 FramebufferSize() const;
  // Between full screen on the current monitor and the window as it was.
  void ToggleFullScreen();
  // "OpenGL ES 3.0 Mesa 22.3.6", say.
  std::string Version() const;

 private:
  explicit GlfwWindow(GLFWwindow* window) : window_(window) {}
  static void OnMouseButton(GLFWwindow* w, int button, int action, int mods);
  static void OnKey(GLFWwindow* w, int key, int scancode, int action, int mods);
  static void OnCursor(GLFWwindow* w, double x, double y);
  glm::vec2 CursorPixel() const;

  GLFWwindow* window_;
  std::deque<InputEvent> events_;
  glm::ivec2 windowedPos_{0}, windowedSize_{0};
  bool held_ = false;  // the left button is down
};

}  // namespace backends::glfw
