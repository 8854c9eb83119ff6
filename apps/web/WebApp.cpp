#include "apps/web/WebApp.h"

#include <emscripten/emscripten.h>

#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <streambuf>
#include <string>

#include "apps/desktop/KeyControls.h"
#include "apps/headless/ExitCode.h"
#include "apps/headless/GameSession.h"
#include "apps/headless/StoreHandle.h"
#include "backends/gles/GlesRenderer.h"
#include "backends/openal/OpenAlDevice.h"
#include "backends/webcanvas/CanvasWindow.h"
#include "engine/scene/World.h"
#include "engine/time/FixedStep.h"
#include "engine/time/FrameTimer.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/PointerDrag.h"
#include "engine/ui/TapGesture.h"
#include "game/core/GameInstance.h"
#include "game/core/GameState.h"

namespace web {

namespace {

// The save's name in local storage.
constexpr const char* kSaveName = "escape";

// The page may ask where an object of the game stands (the browser test does, to tap its
// buttons): escapeWhere(path) in the page queues the path and this program answers after the
// next frame, in the page's own units, or null when the object is not shown. It reads the
// game and changes nothing.
// clang-format off (JavaScript)
EM_JS(int, escape_web_question, (char* out, int capacity), {
  var asked = Module['escapeQuestions'];
  if (!asked || asked.length == 0) return 0;
  var path = asked[0].path;
  if (lengthBytesUTF8(path) + 1 > capacity) {
    asked.shift().resolve(null);
    return 0;
  }
  stringToUTF8(path, out, capacity);
  return 1;
});
// clang-format on

// clang-format off (JavaScript)
EM_JS(void, escape_web_answer, (int found, float x, float y), {
  var q = Module['escapeQuestions'].shift();
  if (!found) {
    q.resolve(null);
    return;
  }
  var canvas = document.getElementById('canvas');
  var r = canvas.getBoundingClientRect();
  q.resolve({x : r.left + x * r.width / canvas.width, y : r.top + y * r.height / canvas.height});
});
// clang-format on

// When the page keeps a frame log (the frame-time measurement does), each frame's cost in
// milliseconds is added to it.
// clang-format off (JavaScript)
EM_JS(void, escape_web_frame_cost, (double ms), {
  var log = Module['escapeFrameLog'];
  if (log) log.push(ms);
});
// clang-format on

// When the page keeps a trace log (opened with "?trace": the browser test compares it with the
// headless player's), each delivered message's trace line is added to it, as the player's
// --trace prints it.
// clang-format off (JavaScript)
EM_JS(int, escape_web_wants_trace, (), { return Array.isArray(Module['escapeTraceLog']) ? 1 : 0; });
// clang-format on

// clang-format off (JavaScript)
EM_JS(void, escape_web_trace_line, (const char* line), {
  var log = Module['escapeTraceLog'];
  if (log) log.push(UTF8ToString(line));
});
// clang-format on

// The trace's lines, handed to the page one whole line at a time.
class TraceToPage : public std::streambuf {
 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (traits_type::to_char_type(c) == '\n') {
      escape_web_trace_line(line_.c_str());
      line_.clear();
    } else {
      line_ += traits_type::to_char_type(c);
    }
    return c;
  }

 private:
  std::string line_;
};

// The browser's language ("en-GB", say), into out; "en" when it names none.
// clang-format off (JavaScript)
EM_JS(void, escape_web_language, (char* out, int capacity), {
  var code = (navigator.languages && navigator.languages[0]) || navigator.language || 'en';
  if (lengthBytesUTF8(code) + 1 > capacity) code = 'en';
  stringToUTF8(code, out, capacity);
});
// clang-format on

desktop::GameKey GameKeyOf(backends::webcanvas::Key key) {
  using Key = backends::webcanvas::Key;
  switch (key) {
    case Key::Escape:
      return desktop::GameKey::Menu;
    case Key::Left:
      return desktop::GameKey::Left;
    case Key::Right:
      return desktop::GameKey::Right;
    case Key::Down:
      return desktop::GameKey::Back;
  }
  return desktop::GameKey::Back;
}

// Everything the running page holds; it lives as long as the page.
struct WebGame {
  std::unique_ptr<backends::webcanvas::CanvasWindow> window;
  engine::Log drawLog;
  std::unique_ptr<backends::gles::GlesRenderer> renderer;
  backends::AudioOutput sound;
  std::optional<headless::StoreHandle> store;
  TraceToPage traceLines;
  std::ostream traceOut{&traceLines};
  std::unique_ptr<headless::GameSession> session;
  engine::RealFrameTimer timer;
  engine::FixedStep step;
  engine::TapGesture gesture;
  engine::PointerDrag drag;
  bool dragging = false;
  int shownScreen = -1;

  void HandleInput(engine::World& world) {
    using Kind = backends::webcanvas::InputEvent::Kind;
    backends::webcanvas::InputEvent event;
    while (window->PopEvent(event)) {
      // A press on a slider drags it; anything else is a tap when it is released.
      switch (event.kind) {
        case Kind::Press:
          dragging = drag.Down(world, event.pixel);
          if (!dragging) gesture.Press(world, event.pixel);
          break;
        case Kind::Move:
          if (dragging) drag.Move(world, event.pixel);
          break;
        case Kind::Release:
          if (dragging)
            drag.Up(world, event.pixel);
          else
            gesture.Release(world, event.pixel);
          dragging = false;
          break;
        case Kind::Cancel:
          // The slider stays where the finger left it; a tap is not delivered (a release far
          // off the canvas lands on no button).
          if (dragging)
            drag.Up(world, event.pixel);
          else
            gesture.Release(world, glm::vec2(-1.0e6f));
          dragging = false;
          break;
        case Kind::Key:
          desktop::PressKey(world, GameKeyOf(event.key));
          break;
      }
    }
  }

  void AnswerQuestions(engine::World& world) {
    char path[512];
    while (escape_web_question(path, sizeof path)) {
      engine::GameObject* object = world.FindByPath(path);
      std::optional<glm::vec2> point;
      if (object && object->activeInHierarchy()) point = engine::ScreenPointOf(*object);
      escape_web_answer(point ? 1 : 0, point ? point->x : 0.0f, point ? point->y : 0.0f);
    }
  }

  void Frame() {
    const double start = emscripten_get_now();
    engine::World& world = session->world();
    // The screen follows the canvas: drawing and hit-testing use its current size.
    const glm::ivec2 size = window->FitToPage();
    if (size.x > 0 && size.y > 0) {
      world.device().screenWidth = size.x;
      world.device().screenHeight = size.y;
    }
    HandleInput(world);
    session->RunFrames(step.Advance(timer.NextFrameSeconds()));
    if (size.x > 0 && size.y > 0) renderer->Draw(session->world(), size.x, size.y);
    AnswerQuestions(session->world());
    const int screen = session->state().nowScreenNo;
    if (screen != shownScreen) {
      shownScreen = screen;
      window->SetStatus("screen", std::to_string(screen));
    }
    escape_web_frame_cost(emscripten_get_now() - start);
  }
};

void RunFrame(void* game) {
  static_cast<WebGame*>(game)->Frame();
}

}  // namespace

int RunWeb(const std::filesystem::path& contentDir) {
  auto game = std::make_unique<WebGame>();
  std::string why;
  game->window = backends::webcanvas::CanvasWindow::Open(why);
  if (!game->window) {
    std::cerr << "escape: cannot draw in this page: " << why << '\n';
    return headless::kExitUsageError;
  }
  game->window->SetStatus("state", "starting");
  game->drawLog.SetSink([](engine::LogLevel, std::string_view text) { std::cerr << text << '\n'; });
  try {
    game->renderer = std::make_unique<backends::gles::GlesRenderer>(contentDir, game->drawLog);
  } catch (const std::exception& e) {
    std::cerr << "escape: cannot draw with " << game->window->Version() << ": " << e.what() << '\n';
    game->window->SetStatus("state", "failed");
    return headless::kExitUsageError;
  }
  // The browser keeps the sound suspended until the player's first tap or key, then it starts.
  game->sound = backends::OpenAudioDevice();
  if (!game->sound.notice.empty()) std::cerr << game->sound.notice << '\n';

  game->store.emplace(headless::StoreHandle::OnFile(kSaveName));
  const glm::ivec2 size = game->window->FitToPage();
  game::LaunchOptions launch;
  launch.contentDir = contentDir;
  launch.device.screenWidth = size.x;
  launch.device.screenHeight = size.y;
  char language[64];
  escape_web_language(language, sizeof language);
  launch.device.systemLanguage = language;
  launch.audioDevice = game->sound.device.get();
  game->session = std::make_unique<headless::GameSession>(
      launch, *game->store,
      escape_web_wants_trace() ? headless::TraceMode::Delivered : headless::TraceMode::Off,
      game->traceOut, std::cerr);
  game->window->SetStatus("state", "playing");
  // The game lives as long as the page: the browser calls its frames until the tab is closed.
  emscripten_set_main_loop_arg(&RunFrame, game.release(), 0, 0);
  return headless::kExitOk;
}

}  // namespace web
