/*
 * Plays one stage at random in a simulated session and checks after each step that the game has
 * not lost progress or got stuck. Soaker owns the store, the session and the script runner;
 * scripts carry the game to the stage's start and through relaunches, while SoakStage sends the
 * random taps straight to the world. Each step copies the event and item tables, acts, then
 * compares the copies with the live record. A fault, the escape or the end of the game time stops
 * the loop, and the hint check follows only when there was no fault.
 */
#include "apps/headless/RoomSoak.h"

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <sstream>

#include "apps/headless/GameSession.h"
#include "apps/headless/Script.h"
#include "apps/headless/ScriptRunner.h"
#include "apps/headless/StoreHandle.h"
#include "apps/headless/TapAim.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/devtools/StageTable.h"
#include "game/hints/HintBoard.h"
#include "game/navigation/PanelWall.h"

namespace headless {
namespace {

namespace Item = game::Const::Item;
namespace ItemInfo = game::Const::ItemInfo;

constexpr const char* kMenuGroup = "MenuButtonGroup";
constexpr const char* kHintButton = "HintButton";
// Longer than any glide, chain or cinema of the room.
constexpr double kLongestLockSeconds = 25.0;
// The two stones the safe's stand takes and gives back, and the rock that turns up again.
constexpr int kComeAndGo[] = {Item::BIG_DIAMOND, Item::NISEMONO_KOSEKI, Item::ROCK};
// Events that play clears by design: the diamond put back, the fake taken back.
constexpr int kClearable[] = {27, 77};

// The three states count as one, so selecting or zooming an item does not look like losing it.
bool InBar(int state) {
  return state == ItemInfo::GET_ITEM || state == ItemInfo::SELECT_ITEM ||
         state == ItemInfo::ZOOM_ITEM;
}

// What a careless player may press: anything shown and pressable, except the menu, whose
// buttons leave the game (the hint button in it stays).
bool InMenu(const engine::GameObject& o) {
  // The search for the hint button runs up the whole chain first; in a single loop, an object
  // would be judged by whichever name came first on the way up.
  for (const engine::GameObject* p = &o; p; p = p->parent())
    if (p->name() == kHintButton) return false;
  for (const engine::GameObject* p = &o; p; p = p->parent())
    if (p->name() == kMenuGroup) return true;
  return false;
}

void Collect(const engine::World& world, engine::GameObject& o,
             std::vector<engine::GameObject*>& out) {
  // A hidden object ends the search for its whole subtree, while a shown one that is no target
  // itself still has its children searched.
  if (!o.activeSelf()) return;
  if (o.GetComponent<engine::Button>() && !InMenu(o) && AimTap(world, o).lands()) out.push_back(&o);
  for (const auto& c : o.children()) Collect(world, *c, out);
}

// The stage whose step removes the item, 0 when none does.
int RemovalStage(int item) {
  const auto steps = game::StageSteps();
  // Steps are indexed from 0 and stages from 1, so a match in steps[2] returns 3. The first stage
  // that removes the item wins.
  for (std::size_t i = 0; i < steps.size(); ++i)
    for (int removed : steps[i].removed)
      if (removed == item) return static_cast<int>(i) + 1;
  return 0;
}

// Reads the order from the hint board's template, not from a board in the scene. Without the
// template the order is empty, and entries that are not integers are skipped.
std::vector<int> HintOrder(const engine::World& world) {
  std::vector<int> order;
  engine::ContentLibrary& content = world.content();
  const engine::Data* board = content.LoadFile(content.TemplateFile("Board/HintBoard"));
  if (!board) return order;
  for (const engine::Data& c : (*board)["components"].AsList())
    if (c["type"].AsString() == "HintBoard")
      for (const engine::Data& n : c["m_HintJunbanNo"].AsList())
        if (n.IsInteger()) order.push_back(static_cast<int>(n.AsInteger()));
  return order;
}

class Soaker {
 public:
  Soaker(game::LaunchOptions launch, int stage)
      : store_(StoreHandle::InMemory()),
        session_(WithSwitch(std::move(launch), stage), store_, TraceMode::Off, out_, log_),
        runner_(session_, out_) {}

  bool Start(int stage, std::string& failure) {
    std::string text = "wait 4\ntap UICanvas/TitleUI/TitleButtons/StartButton\nwait 2\n";
    // A new game is started in either case; for a later stage the skip is then made from inside it
    // and the game is loaded again through the title.
    if (stage > 0)
      text += "stage " + std::to_string(stage) + "\ntap UICanvas/TitleUI/TitleButtons/LoadButton\n";
    return Run(text + "wait 2\n", failure);
  }

  bool Relaunch(std::string& failure) {
    session_.Restart();
    return Run("wait 4\ntap UICanvas/TitleUI/TitleButtons/LoadButton\nwait 2\n", failure);
  }

  std::vector<engine::GameObject*> Tappable() {
    std::vector<engine::GameObject*> found;
    for (const auto& root : session_.world().roots()) Collect(session_.world(), *root, found);
    return found;
  }

  GameSession& session() { return session_; }

 private:
  // Static, because it runs while the members are still being built. Stage 0 keeps the caller's
  // switch, and a later stage turns it on for the skip in Start.
  static game::LaunchOptions WithSwitch(game::LaunchOptions launch, int stage) {
    launch.device.developerSwitch = launch.device.developerSwitch || stage > 0;
    return launch;
  }

  bool Run(const std::string& text, std::string& failure) {
    if (const auto f = runner_.Run(ParseScript(text))) {
      failure = f->command + ": " + f->reason;
      return false;
    }
    return true;
  }

  // Members are built in this order whatever the constructor lists: the session is handed the
  // streams and the store, and the runner the session, so each must be declared after what it
  // uses.
  std::ostringstream out_, log_;
  StoreHandle store_;
  GameSession session_;
  ScriptRunner runner_;
};

}  // namespace

RoomSoakResult SoakStage(game::LaunchOptions launch, int stage, double hours, std::uint32_t seed) {
  RoomSoakResult result;
  result.stage = stage;
  Soaker soaker(std::move(launch), stage);
  const std::string where = "stage " + std::to_string(stage) + ": ";
  std::string failure;
  if (!soaker.Start(stage, failure)) {
    result.faults.push_back(where + "the start failed: " + failure);
    return result;
  }
  GameSession& session = soaker.session();
  // Taken once and used across relaunches, so Restart has to leave the record at the same address.
  game::GameState& gs = session.state();
  // The stage is added so that stages soaked with one seed get different sequences, while the same
  // seed and stage give the same one again.
  std::mt19937 rng(seed + static_cast<std::uint32_t>(stage));
  // Game time runs at 60 frames a second: 1 hour is 216000 frames. The count begins after the
  // start script, and a step under way at the end is finished, so the soak can run slightly over.
  const std::int64_t frames = static_cast<std::int64_t>(hours * 3600.0 * 60.0);
  const std::int64_t begin = session.framesRun();
  double lockedFor = 0.0;
  std::string last = "the start";
  while (session.framesRun() - begin < frames) {
    // Copies, not references, since the checks below need the values from before the step. They
    // span a relaunch too, so progress that is not restored from the store shows up as a cleared
    // event or a lost item.
    const auto events = gs.eventInfo;
    const auto items = gs.itemInfo;
    std::string did;
    // Of the 300 rolls, 0 relaunches, 1 to 239 tap when there is something to tap, and 240 to 299
    // only wait.
    const int roll = static_cast<int>(rng() % 300);
    if (roll == 0) {
      if (!soaker.Relaunch(failure)) {
        result.faults.push_back(where + "the relaunch after " + last + " failed: " + failure);
        break;
      }
      ++result.relaunches;
      lockedFor = 0.0;
      did = "relaunch";
    } else {
      const auto buttons = soaker.Tappable();
      if (!buttons.empty() && roll < 240) {
        engine::GameObject* pick = buttons[rng() % buttons.size()];
        did = "tap " + pick->Path();
        engine::TapAt(session.world(), *engine::ScreenPointOf(*pick));
        ++result.taps;
      }
      // A roll divisible by ten waits 60 to 659 frames, about 1 to 11 seconds, and the others 1 to
      // 40 frames, so taps also fall into moves that are still running.
      const int wait =
          roll % 10 == 0 ? 60 + static_cast<int>(rng() % 600) : 1 + static_cast<int>(rng() % 40);
      session.RunFrames(wait);
      did += (did.empty() ? "" : " then ") + std::to_string(wait) + " frames";
      // The lock is read only after the wait: if it is set, the whole wait is added, and if it is
      // off, the count starts again from zero.
      lockedFor = gs.onMoveLock ? lockedFor + wait * game::GameInstance::kFrameTime : 0.0;
    }
    const std::string step = " (" + did + ", after " + last + ")";
    if (gs.nowScreenNo != 0) result.screens.insert(gs.nowScreenNo);

    for (int e = 0; e < game::Const::kEventCount; ++e) {
      if (!events[static_cast<std::size_t>(e)] || gs.eventInfo[static_cast<std::size_t>(e)])
        continue;
      if (std::find(std::begin(kClearable), std::end(kClearable), e) != std::end(kClearable))
        continue;
      result.faults.push_back(where + "event " + std::to_string(e) + " was cleared" + step);
    }
    for (int i = 0; i < game::Const::kItemCount; ++i) {
      const auto index = static_cast<std::size_t>(i);
      // Only an item that left the bar during this very step goes on to the checks below.
      if (!InBar(items[index]) || InBar(gs.itemInfo[index])) continue;
      if (std::find(std::begin(kComeAndGo), std::end(kComeAndGo), i) != std::end(kComeAndGo))
        continue;
      const int uses = RemovalStage(i);
      bool begun = false;
      if (uses > 0) {
        // One raised event of the removing stage is enough. For stage 3 these are the events of
        // steps[2].
        for (int e : game::StageSteps()[static_cast<std::size_t>(uses - 1)].events)
          begun = begun || gs.eventInfo[static_cast<std::size_t>(e)];
      } else {
        // An item the stages never remove (a piece freed on the way) is used up by a step that
        // raises an event.
        begun = gs.eventInfo != events;
      }
      if (!begun)
        result.faults.push_back(
            where + "item " + std::to_string(i) + " left the bar before " +
            (uses > 0 ? "stage " + std::to_string(uses) + " had begun" : "any step used it") +
            step);
    }
    if (gs.nowScreenNo != 0 && lockedFor >= kLongestLockSeconds) {
      const auto* wall = session.world().FindWithTag("PanelWall");
      const auto* panel = wall ? wall->GetComponent<game::PanelWall>() : nullptr;
      // The conditional makes a copy, which the const reference keeps alive to the end of the
      // block. A long lock is a fault only if one of its three targets is not 0.
      const auto& t = panel ? panel->m_MoveButtonInfo : game::MoveButtonInfo{};
      if (t.leftNo != 0 || t.rightNo != 0 || t.backNo != 0)
        result.faults.push_back(where + "the input lock stayed on screen " +
                                std::to_string(gs.nowScreenNo) + " for " +
                                std::to_string(static_cast<int>(lockedFor)) + " s" + step);
    }
    if (!result.faults.empty()) break;
    // Updated after the checks, so that a fault names both this step and the one before it.
    last = did;
    // The player escaped: the game is won, and what the title offers next (a new game) is a
    // choice to start again, not a loss.
    if (gs.eventInfo[0]) break;
  }
  result.hours = static_cast<double>(session.framesRun() - begin) / 60.0 / 3600.0;
  if (result.faults.empty()) {
    // Checked once, for the state the soak ended in, an escape included. Hint 12, for example,
    // needs the template "Hint/Hint12".
    const int hint = game::HintBoard::ChooseHint(HintOrder(session.world()), gs.nowScreenNo, gs);
    if (!session.world().content().HasTemplate("Hint/Hint" + std::to_string(hint)))
      result.faults.push_back(where + "the hint board would choose hint " + std::to_string(hint) +
                              ", which has no template (after " + last + ")");
  }
  return result;
}

}  // namespace headless
