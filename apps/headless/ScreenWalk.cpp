#include "apps/headless/ScreenWalk.h"

#include <map>
#include <sstream>
#include <string_view>

#include "apps/headless/GameSession.h"
#include "apps/headless/ObjectPath.h"
#include "apps/headless/Script.h"
#include "apps/headless/ScriptRunner.h"
#include "apps/headless/StoreHandle.h"
#include "apps/headless/TapAim.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/core/GameState.h"

namespace headless {
namespace {

constexpr std::string_view kScreenLayers = "UICanvas/PanelWall/ScreenLayers";
constexpr std::string_view kMoveButtons = "UICanvas/Game/GameButtonGroup/MoveButtons";
constexpr const char* kPanelButtons[] = {"LeftButton", "RightButton", "BackButton"};
// Components whose buttons take, use or solve rather than move: the walk leaves them alone.
constexpr const char* kSolvingComponents[] = {"GetItemButton", "UseItemButton", "UseKeyButton",
                                              "SetItemButton"};
// Moving around raises events (a screen looked at, a door opened), and their combinations grow
// without end; a screen is walked on from in this many states at most, which is enough to see
// what its events change, and keeps the walk linear in the screens.
constexpr int kVariantsPerScreen = 3;
// Longer than any glide, chain or cinema of the room: a lock still set after this is left set.
constexpr double kSettleSeconds = 25.0;

bool InsideUnit(const engine::GameObject& o) {
  for (const engine::GameObject* p = &o; p; p = p->parent())
    if (p->tag().str() == "UnitShikake") return true;
  return false;
}

bool Solves(const engine::GameObject& o) {
  for (const char* type : kSolvingComponents)
    if (o.FindComponent(type)) return true;
  return false;
}

void Collect(engine::GameObject& o, std::vector<engine::GameObject*>& out) {
  if (!o.activeInHierarchy()) return;
  if (o.GetComponent<engine::Button>() && !InsideUnit(o) && !Solves(o)) out.push_back(&o);
  for (const auto& c : o.children()) Collect(*c, out);
}

class Walker {
 public:
  Walker(game::LaunchOptions launch, int stage) : launch_(std::move(launch)), stage_(stage) {
    launch_.device.developerSwitch = launch_.device.developerSwitch || stage > 0;
    // Every replay launches the same content: parse it once for all of them.
    if (!launch_.parsedContent)
      launch_.parsedContent = std::make_shared<engine::ContentLibrary::ParsedFiles>();
  }

  // A fresh launch on a fresh store, brought to the start of the stage and then along `taps`.
  // False (with the reason) when a tap that landed before no longer does.
  bool Replay(const std::vector<std::string>& taps, std::string& failure) {
    runner_.reset();
    session_.reset();
    store_.emplace(StoreHandle::InMemory());
    session_.emplace(launch_, *store_, TraceMode::Off, out_, log_);
    runner_.emplace(*session_, out_);
    // A new game; for a later stage the developer's skip from inside it, then Continue.
    std::string start = "wait 4\ntap UICanvas/TitleUI/TitleButtons/StartButton\nwait 2\n";
    if (stage_ > 0)
      start +=
          "stage " + std::to_string(stage_) + "\ntap UICanvas/TitleUI/TitleButtons/LoadButton\n";
    if (!Run(start, failure)) return false;
    Settle();
    for (const std::string& tap : taps)
      if (!Tap(tap, failure)) return false;
    return true;
  }

  // The buttons a walk taps from here, as script paths.
  std::vector<std::string> Choices() {
    engine::World& world = session_->world();
    std::vector<engine::GameObject*> found;
    if (engine::GameObject* layers = world.FindByPath(kScreenLayers)) Collect(*layers, found);
    if (engine::GameObject* move = world.FindByPath(kMoveButtons))
      for (const char* name : kPanelButtons)
        if (engine::GameObject* b = move->FindChild(name)) found.push_back(b);
    // Boards opened by a scripted spot (the loupe, say) are closed by their close button.
    for (engine::GameObject* b : ShownCloseButtons(world)) found.push_back(b);
    std::vector<std::string> paths;
    for (engine::GameObject* o : found) {
      if (!AimTap(world, *o).lands()) continue;
      std::string path = o->Path();
      // A path the script would resolve to another object (a sibling of the same name) is left
      // out rather than tapped wrongly.
      if (world.FindByPath(path) != o) continue;
      paths.push_back(std::move(path));
    }
    return paths;
  }

  // Whether the player has the panel back here; the reason when not.
  std::string PanelFault() {
    game::GameState& gs = session_->state();
    engine::World& world = session_->world();
    bool panel = false;
    if (engine::GameObject* move = world.FindByPath(kMoveButtons))
      for (const char* name : kPanelButtons)
        if (engine::GameObject* b = move->FindChild(name); b && AimTap(world, *b).lands())
          panel = true;
    bool board = false;
    for (engine::GameObject* b : ShownCloseButtons(world))
      if (AimTap(world, *b).lands()) board = true;
    if (board) return "";
    // The escape: the clear view takes over with buttons of its own, and the walk ends there.
    if (gs.eventInfo[0]) return "";
    if (gs.onMoveLock) return "keeps the input lock";
    if (!panel) return "shows no left, right or back button";
    return "";
  }

  std::string Key() {
    game::GameState& gs = session_->state();
    return std::to_string(gs.nowScreenNo) + ":" + game::EncodeFlags(gs.eventInfo) + ":" +
           game::EncodeDigits(gs.itemInfo) + ":" +
           std::to_string(ShownCloseButtons(session_->world()).size());
  }

  int Screen() { return session_->state().nowScreenNo; }
  // The game is cleared (event 0): the clear view is all there is.
  bool Cleared() { return session_->state().eventInfo[0]; }

  // One tap and what it starts, settled.
  bool Tap(const std::string& path, std::string& failure) {
    if (!Run("tap " + path + "\n", failure)) return false;
    Settle();
    return true;
  }

 private:
  bool Run(const std::string& text, std::string& failure) {
    const Script script = ParseScript(text);
    if (const auto f = runner_->Run(script)) {
      failure = f->command + ": " + f->reason;
      return false;
    }
    return true;
  }

  // The glide and whatever the tap started: frames until the lock is off and no tween or timed
  // sequence runs any more (a step that moves on after a delay holds one), or the longest wait.
  void Settle() {
    engine::World& world = session_->world();
    for (int frames = 0; frames < kSettleSeconds * 60; frames += 6) {
      session_->RunFrames(6);
      if (!session_->state().onMoveLock && world.tweens().ActiveCount() == 0 &&
          world.coroutines().Count() == 0)
        return;
    }
  }

  static std::vector<engine::GameObject*> ShownCloseButtons(const engine::World& world) {
    std::vector<engine::GameObject*> found = ObjectPath::ShownNamed(world, "CloseButton");
    std::erase_if(found, [](engine::GameObject* o) { return !o->GetComponent<engine::Button>(); });
    return found;
  }

  game::LaunchOptions launch_;
  int stage_;
  std::ostringstream out_, log_;
  std::optional<StoreHandle> store_;
  std::optional<GameSession> session_;
  std::optional<ScriptRunner> runner_;
};

}  // namespace

namespace {

// The move that undoes a panel move, or the back button for anything else.
std::string UndoOf(const std::string& tap) {
  const std::string base = std::string(kMoveButtons) + "/";
  if (tap == base + "RightButton") return base + "LeftButton";
  if (tap == base + "LeftButton") return base + "RightButton";
  return base + "BackButton";
}

std::string Describe(const std::vector<std::string>& taps) {
  if (taps.empty()) return "at the start";
  std::string s = "after the taps";
  for (const std::string& t : taps) s += " " + t;
  return s;
}

// Depth first from the state the walker stands in (reached by `taps`, with key `key`); the
// walker is left in that state again, or the walk knows it is not.
struct Walk {
  Walker& walker;
  ScreenWalkResult& result;
  std::size_t maxStates;
  std::set<std::string> seen;
  std::map<int, int> variants;  // states walked from, by screen
  std::set<int> faulty;         // each stuck screen is reported once

  void Fault(const std::string& text) {
    result.faults.push_back("stage " + std::to_string(result.stage) + ": " + text);
  }

  // Back to the state of `taps`: by the move that undoes the last one when that is enough,
  // else from a fresh launch.
  bool Return(const std::vector<std::string>& taps, const std::string& key,
              const std::string& undo) {
    if (walker.Key() == key) return true;
    std::string failure;
    if (!undo.empty() && walker.Tap(undo, failure) && walker.Key() == key) return true;
    if (!walker.Replay(taps, failure)) {
      Fault("the walk could not be replayed " + Describe(taps) + ": " + failure);
      return false;
    }
    return walker.Key() == key;
  }

  void From(std::vector<std::string>& taps, const std::string& key) {
    for (const std::string& choice : walker.Choices()) {
      if (seen.size() >= maxStates) {
        result.truncated = true;
        return;
      }
      std::string failure;
      if (!walker.Tap(choice, failure)) {
        Fault("a tap offered " + Describe(taps) + " did not land: " + failure);
        if (!Return(taps, key, "")) return;
        continue;
      }
      taps.push_back(choice);
      const std::string reached = walker.Key();
      if (seen.insert(reached).second) {
        const int screen = walker.Screen();
        result.screens.insert(screen);
        if (const std::string fault = walker.PanelFault(); !fault.empty()) {
          if (faulty.insert(screen).second)
            Fault("screen " + std::to_string(screen) + " " + fault + " " + Describe(taps));
        } else if (!walker.Cleared() && ++variants[screen] <= kVariantsPerScreen) {
          From(taps, reached);
        }
      }
      taps.pop_back();
      if (!Return(taps, key, UndoOf(choice))) return;
    }
  }
};

}  // namespace

ScreenWalkResult WalkScreens(game::LaunchOptions launch, int stage, std::size_t maxStates) {
  ScreenWalkResult result;
  result.stage = stage;
  Walker walker(std::move(launch), stage);
  Walk walk{walker, result, maxStates, {}, {}};
  std::vector<std::string> taps;
  std::string failure;
  if (!walker.Replay(taps, failure)) {
    walk.Fault("the stage's start could not be reached: " + failure);
    return result;
  }
  const std::string start = walker.Key();
  walk.seen.insert(start);
  result.screens.insert(walker.Screen());
  if (const std::string fault = walker.PanelFault(); !fault.empty())
    walk.Fault("screen " + std::to_string(walker.Screen()) + " " + fault + " at the start");
  else
    walk.From(taps, start);
  result.states = walk.seen.size();
  return result;
}

}  // namespace headless
