#include "apps/desktop/DesktopApp.h"

#include <malloc.h>
#include <algorithm>
#include <cmath>
#include <exception>
#include <fstream>
#include <iomanip>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "apps/desktop/AdPanel.h"
#include "apps/desktop/DesktopOptions.h"
#include "apps/desktop/DesktopServices.h"
#include "apps/desktop/KeyControls.h"
#include "apps/desktop/ScriptPlayback.h"
#include "apps/headless/ExitCode.h"
#include "apps/headless/GameSession.h"
#include "apps/headless/StoreHandle.h"
#include "backends/gles/GlesRenderer.h"
#include "backends/gles/Screenshot.h"
#include "backends/glfw/GlfwWindow.h"
#include "backends/glfw/ResidentMemory.h"
#include "backends/openal/OpenAlDevice.h"
#include "backends/sqlite/SqliteStore.h"
#include "engine/services/JsonLinesAnalytics.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "engine/time/FixedStep.h"
#include "engine/time/FrameTimer.h"
#include "engine/ui/PointerDrag.h"
#include "engine/ui/TapGesture.h"
#include "game/core/GameInstance.h"

namespace desktop {

namespace {

constexpr const char* kProgram = "escape";

std::filesystem::path DefaultStore() {
  const std::filesystem::path path = backends::SqliteStore::DefaultPath("escape");
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  return path;
}

// The analytics file: the one given, else analytics.jsonl in the user's data folder; events are
// kept in memory only when neither can be written (said once).
std::shared_ptr<engine::Analytics> OpenAnalytics(const DesktopOptions& options, std::ostream& err) {
  const std::filesystem::path file = options.analyticsFile
                                         ? *options.analyticsFile
                                         : engine::JsonLinesAnalytics::DefaultPath(kProgram);
  if (!file.empty()) {
    auto analytics = std::make_shared<engine::JsonLinesAnalytics>(file);
    if (analytics->ok()) return analytics;
  }
  err << kProgram << ": cannot write the analytics file "
      << (file.empty() ? std::string("(no user data folder)") : file.string())
      << "; the events are not kept\n";
  return std::make_shared<engine::MemoryAnalytics>();
}

constexpr std::int64_t kTrimEveryDrawing = 300;

std::int64_t FramesFor(double seconds) {
  return static_cast<std::int64_t>(std::llround(seconds / game::GameInstance::kFrameTime));
}

}  // namespace

int RunDesktop(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
               const std::filesystem::path& defaultContentDir) {
  const DesktopOptionsOutcome parsed = ParseDesktopOptions(argc, argv, defaultContentDir, out, err);
  if (!parsed.options) return parsed.exitCode;
  const DesktopOptions& options = *parsed.options;

  std::optional<headless::Script> script;
  if (options.playScript) {
    std::ifstream file(*options.playScript);
    if (!file) {
      err << kProgram << ": cannot read the script " << options.playScript->string() << '\n';
      return headless::kExitUsageError;
    }
    std::stringstream text;
    text << file.rdbuf();
    script = headless::ParseScript(text.str());
    if (!script->errors.empty()) {
      for (const auto& e : script->errors)
        err << options.playScript->string() << ':' << e.line << ": " << e.message << '\n';
      return headless::kExitUsageError;
    }
  }

  std::string why;
  auto window =
      backends::glfw::GlfwWindow::Open({options.window.width, options.window.height,
                                        "Escape from the Jeweller's Mine", !options.hidden},
                                       why);
  if (!window) {
    err << kProgram << ": cannot open the game's window: " << why << '\n';
    return headless::kExitUsageError;
  }
  engine::Log drawLog;
  drawLog.SetSink([&err](engine::LogLevel, std::string_view text) { err << text << '\n'; });
  std::unique_ptr<backends::gles::GlesRenderer> renderer;
  try {
    renderer = std::make_unique<backends::gles::GlesRenderer>(options.contentDir, drawLog);
  } catch (const std::exception& e) {
    err << kProgram << ": cannot draw with " << window->Version() << ": " << e.what() << '\n';
    return headless::kExitUsageError;
  }

  // Sound through the default output device; without one the game plays silently, saying so once.
  backends::AudioOutput sound = backends::OpenAudioDevice();
  if (!sound.notice.empty()) err << sound.notice << '\n';

  headless::StoreHandle store =
      headless::StoreHandle::OnFile(options.storeFile ? *options.storeFile : DefaultStore());
  glm::ivec2 size = window->FramebufferSize();
  game::LaunchOptions launch;
  launch.contentDir = options.contentDir;
  launch.device.screenWidth = size.x;
  launch.device.screenHeight = size.y;
  launch.device.systemLanguage = options.language;
  launch.seed = options.seed;
  launch.device.developerSwitch = options.debug;
  launch.audioDevice = sound.device.get();
  // The outside services: the desktop's own, or recorded inside the program with --offline.
  const DesktopServices services(options.offline);
  launch.platform = services.platform();
  auto ads = std::make_shared<engine::SimulatedAdNetwork>(options.ads);
  launch.ads = ads;
  launch.analytics = OpenAnalytics(options, err);
  headless::GameSession session(launch, store, headless::TraceMode::Off, out, err);
  AdPanel adPanel(*ads);
  std::optional<ScriptPlayback> playback;
  if (script) playback.emplace(session, std::move(*script), out);

  engine::RealFrameTimer timer;
  engine::FixedStep step;
  engine::TapGesture gesture;
  engine::PointerDrag drag;
  bool dragging = false;
  std::size_t nextShot = 0;
  std::int64_t frames = 0, drawn = 0;
  bool reported = false;
  while (!window->ShouldClose()) {
    window->PollEvents();
    engine::World& world = session.world();
    // The screen follows the window: drawing and hit-testing use its current size.
    size = window->FramebufferSize();
    if (size.x > 0 && size.y > 0) {
      world.device().screenWidth = size.x;
      world.device().screenHeight = size.y;
    }
    backends::glfw::InputEvent event;
    while (window->PopEvent(event)) {
      using Kind = backends::glfw::InputEvent::Kind;
      using Key = backends::glfw::Key;
      // A full-screen advertisement takes the pointer and the game's keys while it shows.
      if (event.kind == Kind::Press) {
        if (adPanel.Press(event.pixel, size.x, size.y)) continue;
      } else if (event.kind == Kind::Release) {
        if (adPanel.Release(event.pixel, size.x, size.y)) {
          dragging = false;
          continue;
        }
      } else if (event.kind == Kind::Key && event.key != Key::FullScreen && adPanel.covering()) {
        continue;
      }
      // A press on a slider drags it; anything else is a tap when it is released.
      if (event.kind == Kind::Press) {
        dragging = drag.Down(world, event.pixel);
        if (!dragging) gesture.Press(world, event.pixel);
      } else if (event.kind == Kind::Move) {
        if (dragging) drag.Move(world, event.pixel);
      } else if (event.kind == Kind::Release) {
        if (dragging)
          drag.Up(world, event.pixel);
        else
          gesture.Release(world, event.pixel);
        dragging = false;
      } else if (event.key == Key::FullScreen) {
        window->ToggleFullScreen();
      } else {
        const GameKey key = event.key == Key::Escape  ? GameKey::Menu
                            : event.key == Key::Left  ? GameKey::Left
                            : event.key == Key::Right ? GameKey::Right
                                                      : GameKey::Back;
        PressKey(world, key);
      }
    }

    // With screenshots to take, the game runs frame for frame with the pictures' times, however
    // slow the drawing; otherwise it follows real time.
    const double dt = timer.NextFrameSeconds();
    int run = options.screenshots.empty() ? step.Advance(dt) : 1;
    bool shoot = false;
    for (; run > 0; --run) {
      if (playback)
        playback->StepFrame();
      else
        session.RunFrames(1);
      ++frames;
      if (nextShot < options.screenshots.size() &&
          frames >= FramesFor(options.screenshots[nextShot].afterSeconds)) {
        shoot = true;
        break;
      }
    }
    if (playback && playback->failure() && !reported) {
      const auto& f = *playback->failure();
      err << options.playScript->string() << ':' << f.line << ": " << f.command << ": " << f.reason
          << '\n';
      reported = true;
    }
    if (size.x <= 0 || size.y <= 0) {  // minimised
      window->SwapBuffers();
      continue;
    }
    renderer->Draw(session.world(), size.x, size.y);
    renderer->DrawOverlay(adPanel.Build(size.x, size.y), size.x, size.y);
    // Building a scene (the title's, the room's) frees much of what it used: the parsed
    // content, the templates' copies. What it freed stays resident until given back, so every
    // 300 drawings the heap's free pages go back to the system (2 MB after the room is built,
    // about a millisecond each time).
    if (++drawn % kTrimEveryDrawing == 0) malloc_trim(0);
    while (shoot && nextShot < options.screenshots.size() &&
           frames >= FramesFor(options.screenshots[nextShot].afterSeconds)) {
      const auto& shot = options.screenshots[nextShot++];
      // Read before the picture is written, which takes buffers a player's run never has.
      if (options.memory)
        out << "memory at " << shot.file.string() << ": "
            << backends::glfw::Describe(backends::glfw::ReadResidentMemory())
            << "; pictures and text atlas " << std::fixed << std::setprecision(1)
            << static_cast<double>(renderer->TextureBytes()) / (1024.0 * 1024.0) << " MB\n";
      const std::string failure = backends::gles::WriteScreenshot(shot.file, size.x, size.y);
      if (!failure.empty()) err << kProgram << ": " << failure << '\n';
    }
    if (!options.screenshots.empty() && nextShot == options.screenshots.size()) break;
    window->SwapBuffers();
  }
  return playback && playback->failure() ? headless::kExitFailed : headless::kExitOk;
}

}  // namespace desktop
