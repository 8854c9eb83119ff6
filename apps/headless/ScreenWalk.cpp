#include "apps/headless/ScreenWalk.h"

#include <deque>
#include <sstream>
#include <string_view>

#include "apps/headless/GameSession.h"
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
// Longer than any glide, chain or cinema of the room: a lock still set after this is left set.
constexpr double kSettleSeconds = 25.0;

std::string PathOf(const engine::GameObject& o) {
  std::string path = o.name();
  for (const engine::GameObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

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
    for (const std::string& tap : taps) {
      if (!Run("tap " + tap + "\n", failure)) return false;
      Settle();
    }
    return true;
  }

  // The buttons a walk taps from here, as script paths.
  std::vector<std::string> Choices() {
    engine::World& world = session_->world();
    std::vector<engine::GameObject*> found;
    for (const auto& root : world.roots()) {
      if (engine::GameObject* layers = FindPath(*root, kScreenLayers)) Collect(*layers, found);
      if (engine::GameObject* move = FindPath(*root, kMoveButtons))
        for (const char* name : kPanelButtons)
          if (engine::GameObject* b = move->FindChild(name)) found.push_back(b);
    }
    // Boards opened by a scripted spot (the loupe, say) are closed by their close button.
    for (engine::GameObject* b : ShownCloseButtons(world)) found.push_back(b);
    std::vector<std::string> paths;
    for (engine::GameObject* o : found) {
      if (!AimTap(world, *o).lands()) continue;
      std::string path = PathOf(*o);
      // A path the script would resolve to another object (a sibling of the same name) is left
      // out rather than tapped wrongly.
      if (FindPathFromRoots(world, path) != o) continue;
      paths.push_back(std::move(path));
    }
    return paths;
  }

  // Whether the player has the panel back here; the reason when not.
  std::string PanelFault() {
    game::GameState& gs = session_->state();
    engine::World& world = session_->world();
    bool panel = false;
    for (const auto& root : world.roots())
      if (engine::GameObject* move = FindPath(*root, kMoveButtons))
        for (const char* name : kPanelButtons)
          if (engine::GameObject* b = move->FindChild(name); b && AimTap(world, *b).lands())
            panel = true;
    bool board = false;
    for (engine::GameObject* b : ShownCloseButtons(world))
      if (AimTap(world, *b).lands()) board = true;
    if (board) return "";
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

 private:
  bool Run(const std::string& text, std::string& failure) {
    const Script script = ParseScript(text);
    if (const auto f = runner_->Run(script)) {
      failure = f->command + ": " + f->reason;
      return false;
    }
    return true;
  }

  // The glide and whatever chain the tap started: a second, then as long as the lock holds.
  void Settle() {
    session_->RunFrames(60);
    for (double waited = 1.0; session_->state().onMoveLock && waited < kSettleSeconds;
         waited += 0.5)
      session_->RunFrames(30);
  }

  // The object at a script path ("Root/Child/..."), below this root; nullptr when absent.
  static engine::GameObject* FindPath(engine::GameObject& root, std::string_view path) {
    const std::size_t slash = path.find('/');
    if (root.name() != path.substr(0, slash)) return nullptr;
    return slash == std::string_view::npos ? &root : root.FindChild(path.substr(slash + 1));
  }

  static engine::GameObject* FindPathFromRoots(engine::World& world, const std::string& path) {
    for (const auto& root : world.roots())
      if (engine::GameObject* o = FindPath(*root, path)) return o;
    return nullptr;
  }

  static std::vector<engine::GameObject*> ShownCloseButtons(engine::World& world) {
    std::vector<engine::GameObject*> found;
    std::vector<engine::GameObject*> stack;
    for (const auto& r : world.roots()) stack.push_back(r.get());
    while (!stack.empty()) {
      engine::GameObject* o = stack.back();
      stack.pop_back();
      if (!o->activeInHierarchy()) continue;
      if (o->name() == "CloseButton" && o->GetComponent<engine::Button>()) found.push_back(o);
      for (const auto& c : o->children()) stack.push_back(c.get());
    }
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

ScreenWalkResult WalkScreens(game::LaunchOptions launch, int stage, std::size_t maxStates) {
  ScreenWalkResult result;
  result.stage = stage;
  Walker walker(std::move(launch), stage);
  std::set<std::string> seen;
  std::set<int> faulty;  // each stuck screen is reported once, by the shortest way there
  std::deque<std::vector<std::string>> queue{{}};
  const auto describe = [](const std::vector<std::string>& taps) {
    if (taps.empty()) return std::string("at the start");
    std::string s = "after the taps";
    for (const std::string& t : taps) s += " " + t;
    return s;
  };
  while (!queue.empty()) {
    if (seen.size() >= maxStates) {
      result.truncated = true;
      break;
    }
    std::vector<std::string> taps = std::move(queue.front());
    queue.pop_front();
    std::string failure;
    if (!walker.Replay(taps, failure)) {
      result.faults.push_back("stage " + std::to_string(stage) +
                              ": the walk could not be replayed " + describe(taps) + ": " +
                              failure);
      continue;
    }
    if (!seen.insert(walker.Key()).second) continue;
    const int screen = walker.Screen();
    result.screens.insert(screen);
    if (const std::string fault = walker.PanelFault(); !fault.empty()) {
      if (faulty.insert(screen).second)
        result.faults.push_back("stage " + std::to_string(stage) + ": screen " +
                                std::to_string(screen) + " " + fault + " " + describe(taps));
      continue;
    }
    for (std::string& choice : walker.Choices()) {
      std::vector<std::string> next = taps;
      next.push_back(std::move(choice));
      queue.push_back(std::move(next));
    }
  }
  result.states = seen.size();
  return result;
}

}  // namespace headless
