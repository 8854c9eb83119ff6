/*
 * Opens a GLFW window with an OpenGL ES context and turns its callbacks into a queue of input
 * events. GLFW calls the static handlers while PollEvents runs; they find their object through the
 * window's user pointer and append to the queue, which PopEvent empties from the front. Open sets
 * up the library and the destructor shuts it down again, so one window at a time is assumed.
 */
#include "backends/glfw/GlfwWindow.h"

#define GLFW_INCLUDE_ES3
#include <GLFW/glfw3.h>

namespace backends::glfw {

namespace {

// Holds the last message GLFW reported on this thread, so that Open can add it to its own reason
// after a call fails.
std::string& LastError() {
  thread_local std::string error;
  return error;
}

void OnError(int, const char* description) {
  LastError() = description ? description : "";
}

GLFWwindow* TryCreate(const WindowOptions& options, int creationApi) {
  // Hints persist between calls, so each attempt starts again from the defaults.
  glfwDefaultWindowHints();
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_CREATION_API, creationApi);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
  glfwWindowHint(GLFW_VISIBLE, options.visible ? GLFW_TRUE : GLFW_FALSE);
  glfwWindowHint(GLFW_DEPTH_BITS, 24);
  return glfwCreateWindow(options.width, options.height, options.title.c_str(), nullptr, nullptr);
}

}  // namespace

std::unique_ptr<GlfwWindow> GlfwWindow::Open(const WindowOptions& options, std::string& error) {
  // GLFW allows this before glfwInit, and it has to come first for the reason of a failed start to
  // be caught.
  glfwSetErrorCallback(&OnError);
  if (!glfwInit()) {
    error = "no display to open a window on (" + LastError() + ")";
    return nullptr;
  }
  // EGL first (what browsers and phones have), the native context interface otherwise.
  GLFWwindow* window = TryCreate(options, GLFW_EGL_CONTEXT_API);
  if (!window) window = TryCreate(options, GLFW_NATIVE_CONTEXT_API);
  if (!window) {
    error = "no OpenGL ES 3.0 context (" + LastError() + ")";
    // No GlfwWindow exists yet whose destructor would do this.
    glfwTerminate();
    return nullptr;
  }
  glfwMakeContextCurrent(window);
  // The swap interval belongs to the current context, so the context is made current first.
  glfwSwapInterval(1);  // vsync: one drawing per displayed frame
  // The constructor is private, which rules out std::make_unique.
  std::unique_ptr<GlfwWindow> result(new GlfwWindow(window));
  glfwSetWindowUserPointer(window, result.get());
  glfwSetMouseButtonCallback(window, &GlfwWindow::OnMouseButton);
  glfwSetKeyCallback(window, &GlfwWindow::OnKey);
  glfwSetCursorPosCallback(window, &GlfwWindow::OnCursor);
  return result;
}

GlfwWindow::~GlfwWindow() {
  // The window goes before the library, as glfwTerminate destroys any window left and makes its
  // handle invalid.
  glfwDestroyWindow(window_);
  glfwTerminate();
}

void GlfwWindow::PollEvents() {
  glfwPollEvents();
}

// Hands out the oldest event first; when the queue is empty, `event` is left as it was.
bool GlfwWindow::PopEvent(InputEvent& event) {
  if (events_.empty()) return false;
  event = events_.front();
  events_.pop_front();
  return true;
}

bool GlfwWindow::ShouldClose() const {
  return glfwWindowShouldClose(window_) != 0;
}

void GlfwWindow::SwapBuffers() {
  glfwSwapBuffers(window_);
}

glm::ivec2 GlfwWindow::FramebufferSize() const {
  glm::ivec2 size(0);
  glfwGetFramebufferSize(window_, &size.x, &size.y);
  return size;
}

std::string GlfwWindow::Version() const {
  const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return v ? v : "";
}

void GlfwWindow::ToggleFullScreen() {
  // GLFW gives a monitor only for a full-screen window, so this tells the two states apart without
  // a flag of our own.
  if (glfwGetWindowMonitor(window_)) {
    glfwSetWindowMonitor(window_, nullptr, windowedPos_.x, windowedPos_.y, windowedSize_.x,
                         windowedSize_.y, GLFW_DONT_CARE);
    return;
  }
  GLFWmonitor* monitor = glfwGetPrimaryMonitor();
  const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
  if (!mode) return;
  // Place and size are saved before the switch, because afterwards GLFW would report those of the
  // full-screen window.
  glfwGetWindowPos(window_, &windowedPos_.x, &windowedPos_.y);
  glfwGetWindowSize(window_, &windowedSize_.x, &windowedSize_.y);
  glfwSetWindowMonitor(window_, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
}

// Scales the cursor from window coordinates to framebuffer pixels. A window 540 wide with a
// framebuffer 1080 wide has a scale of 2, so x = 100 becomes 200. A window size of 0 uses a scale
// of 1 and avoids dividing by zero.
glm::vec2 GlfwWindow::CursorPixel() const {
  double x = 0, y = 0;
  glfwGetCursorPos(window_, &x, &y);
  int ww = 0, wh = 0;
  glfwGetWindowSize(window_, &ww, &wh);
  const glm::ivec2 fb = FramebufferSize();
  // Window coordinates differ from pixels on screens that scale the desktop.
  const float sx = ww > 0 ? static_cast<float>(fb.x) / static_cast<float>(ww) : 1.0f;
  const float sy = wh > 0 ? static_cast<float>(fb.y) / static_cast<float>(wh) : 1.0f;
  return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

void GlfwWindow::OnMouseButton(GLFWwindow* w, int button, int action, int) {
  auto* self = static_cast<GlfwWindow*>(glfwGetWindowUserPointer(w));
  if (!self || button != GLFW_MOUSE_BUTTON_LEFT) return;
  InputEvent e;
  e.kind = action == GLFW_PRESS ? InputEvent::Kind::Press : InputEvent::Kind::Release;
  e.pixel = self->CursorPixel();
  // OnCursor reads this flag, so moves are queued only between a press and its release.
  self->held_ = action == GLFW_PRESS;
  self->events_.push_back(e);
}

void GlfwWindow::OnCursor(GLFWwindow* w, double, double) {
  auto* self = static_cast<GlfwWindow*>(glfwGetWindowUserPointer(w));
  if (!self || !self->held_) return;
  InputEvent e;
  e.kind = InputEvent::Kind::Move;
  e.pixel = self->CursorPixel();
  self->events_.push_back(e);
}

void GlfwWindow::OnKey(GLFWwindow* w, int key, int, int action, int) {
  auto* self = static_cast<GlfwWindow*>(glfwGetWindowUserPointer(w));
  // Releases and the repeats of a held key are dropped, so holding a key down gives one event.
  if (!self || action != GLFW_PRESS) return;
  InputEvent e;
  e.kind = InputEvent::Kind::Key;
  switch (key) {
    case GLFW_KEY_ESCAPE:
      e.key = Key::Escape;
      break;
    case GLFW_KEY_LEFT:
      e.key = Key::Left;
      break;
    case GLFW_KEY_RIGHT:
      e.key = Key::Right;
      break;
    case GLFW_KEY_DOWN:
      e.key = Key::Down;
      break;
    case GLFW_KEY_F11:
      e.key = Key::FullScreen;
      break;
    default:
      // Other keys leave before the push, otherwise they would be queued with the default key,
      // Escape.
      return;
  }
  self->events_.push_back(e);
}

}  // namespace backends::glfw
