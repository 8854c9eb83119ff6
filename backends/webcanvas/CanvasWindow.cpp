#include "backends/webcanvas/CanvasWindow.h"

#include <GLES3/gl3.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

namespace backends::webcanvas {

namespace {

// (The bodies of EM_JS pass through the preprocessor, which splits "===" into "==": they use
// == and != only.)
//
// The page's listeners feed one queue; each entry is [kind, x, y, key]. Pointer positions are
// turned from page units into the drawing buffer's pixels. No default action is prevented on
// the pointer, so that the mouse and touch events the browser derives still reach the audio's
// wake-up on the first gesture; the canvas's touch-action style keeps the page from scrolling.
// clang-format off (JavaScript)
EM_JS(int, escape_canvas_listen, (), {
  var canvas = document.getElementById('canvas');
  if (!canvas) return 0;
  var queue = [];
  Module['escapeCanvasInput'] = queue;
  var held = null;
  var at = function(e) {
    var r = canvas.getBoundingClientRect();
    var sx = r.width > 0 ? canvas.width / r.width : 1;
    var sy = r.height > 0 ? canvas.height / r.height : 1;
    return [ (e.clientX - r.left) * sx, (e.clientY - r.top) * sy ];
  };
  canvas.addEventListener(
      'pointerdown', function(e) {
        if (held != null || (e.pointerType == 'mouse' && e.button != 0)) return;
        held = e.pointerId;
        try {
          canvas.setPointerCapture(e.pointerId);
        } catch (err) {
        }
        var p = at(e);
        queue.push([ 0, p[0], p[1], 0 ]);
      });
  canvas.addEventListener(
      'pointermove', function(e) {
        if (e.pointerId != held) return;
        var p = at(e);
        queue.push([ 1, p[0], p[1], 0 ]);
      });
  var up = function(e) {
    if (e.pointerId != held) return;
    held = null;
    var p = at(e);
    queue.push([ e.type == 'pointercancel' ? 3 : 2, p[0], p[1], 0 ]);
  };
  canvas.addEventListener('pointerup', up);
  canvas.addEventListener('pointercancel', up);
  window.addEventListener(
      'keydown', function(e) {
        var key = {'Escape' : 1, 'ArrowLeft' : 2, 'ArrowRight' : 3, 'ArrowDown' : 4}[e.key];
        if (!key || e.repeat) return;
        e.preventDefault();
        queue.push([ 4, 0, 0, key ]);
      });
  return 1;
});
// clang-format on

// The next entry into out[0..2] (x, y, key); its kind plus one, or 0 when none is waiting.
// clang-format off (JavaScript)
EM_JS(int, escape_canvas_next, (float* out), {
  var queue = Module['escapeCanvasInput'];
  if (!queue || queue.length == 0) return 0;
  var e = queue.shift();
  HEAPF32[out >> 2] = e[1];
  HEAPF32[(out >> 2) + 1] = e[2];
  HEAPF32[(out >> 2) + 2] = e[3];
  return e[0] + 1;
});
// clang-format on

// clang-format off (JavaScript)
EM_JS(void, escape_canvas_fit, (int* out), {
  var canvas = document.getElementById('canvas');
  var ratio = window.devicePixelRatio || 1;
  var w = Math.round(canvas.clientWidth * ratio);
  var h = Math.round(canvas.clientHeight * ratio);
  if (w > 0 && h > 0 && (canvas.width != w || canvas.height != h)) {
    canvas.width = w;
    canvas.height = h;
  }
  HEAP32[out >> 2] = w;
  HEAP32[(out >> 2) + 1] = h;
});
// clang-format on

// clang-format off (JavaScript)
EM_JS(void, escape_canvas_status, (const char* name, const char* value), {
  var canvas = document.getElementById('canvas');
  if (canvas) canvas.dataset[UTF8ToString(name)] = UTF8ToString(value);
});
// clang-format on

}  // namespace

std::unique_ptr<CanvasWindow> CanvasWindow::Open(std::string& error) {
  if (!escape_canvas_listen()) {
    error = "the page has no canvas";
    return nullptr;
  }
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.depth = EM_TRUE;
  attributes.alpha = EM_FALSE;
  attributes.antialias = EM_FALSE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
      emscripten_webgl_create_context("#canvas", &attributes);
  if (context <= 0) {
    error = "this browser has no WebGL 2";
    return nullptr;
  }
  emscripten_webgl_make_context_current(context);
  return std::unique_ptr<CanvasWindow>(new CanvasWindow(static_cast<int>(context)));
}

CanvasWindow::~CanvasWindow() {
  emscripten_webgl_destroy_context(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(context_));
}

bool CanvasWindow::PopEvent(InputEvent& event) {
  float data[3] = {0, 0, 0};
  const int kind = escape_canvas_next(data);
  if (kind == 0) return false;
  event = InputEvent{};
  event.kind = static_cast<InputEvent::Kind>(kind - 1);
  event.pixel = {data[0], data[1]};
  switch (static_cast<int>(data[2])) {
    case 2:
      event.key = Key::Left;
      break;
    case 3:
      event.key = Key::Right;
      break;
    case 4:
      event.key = Key::Down;
      break;
    default:
      event.key = Key::Escape;
  }
  return true;
}

glm::ivec2 CanvasWindow::FitToPage() {
  int size[2] = {0, 0};
  escape_canvas_fit(size);
  return {size[0], size[1]};
}

void CanvasWindow::SetStatus(const std::string& name, const std::string& value) {
  escape_canvas_status(name.c_str(), value.c_str());
}

std::string CanvasWindow::Version() const {
  const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return v ? v : "";
}

}  // namespace backends::webcanvas
