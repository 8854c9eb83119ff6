#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace backends::webcanvas {

enum class Key { Escape, Left, Right, Down };

// What the player did on the page, in canvas pixels (origin top left, y down).
struct InputEvent {
  enum class Kind {
    Press,    // the mouse's main button or the first finger went down on the canvas
    Move,     // it moved while held
    Release,  // it came up
    Cancel,   // the browser took the touch over (a scroll, say): no tap
    Key,
  } kind = Kind::Press;
  glm::vec2 pixel{0.0f};
  Key key = Key::Escape;
};

// The page's canvas (#canvas) with a WebGL 2 context made current. Pointer events of the mouse
// and of one finger become InputEvents (a second finger is ignored while the first is down);
// Esc and the arrow keys likewise. The drawing buffer follows the canvas's size on the page,
// times the screen's pixel ratio.
class CanvasWindow {
 public:
  // The canvas, or nullptr with the reason in `error` (no canvas, no WebGL 2).
  static std::unique_ptr<CanvasWindow> Open(std::string& error);
  ~CanvasWindow();
  CanvasWindow(const CanvasWindow&) = delete;
  CanvasWindow& operator=(const CanvasWindow&) = delete;

  bool PopEvent(InputEvent& event);
  // Resizes the drawing buffer to the canvas's shown size when that changed; the size in pixels
  // (zero while the canvas is not shown).
  glm::ivec2 FitToPage();
  // Sets a data attribute of the canvas (data-NAME="value"): a read-only status of the game
  // that the page's loader and the browser test read.
  void SetStatus(const std::string& name, const std::string& value);
  // "WebGL 2.0 (OpenGL ES 3.0 Chromium)", say.
  std::string Version() const;

 private:
  explicit CanvasWindow(int context) : context_(context) {}
  int context_;
};

}  // namespace backends::webcanvas
