/*
 * Plays a parsed script on a game session, one command after another, and turns the first failure
 * into a report that carries the command's line and text. Run hands each command to Execute, which
 * picks the Do overload for its type; an overload answers nullopt for success or a sentence saying
 * what went wrong. Taps, drags and the stage and hint commands deliver their input or message to
 * the world first and then run a frame to let the game react. The expect and print commands run no
 * frames, so they see the game as the previous command left it.
 */
#include "apps/headless/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "apps/headless/AdReports.h"
#include "apps/headless/ItemReports.h"
#include "apps/headless/RecordFields.h"
#include "apps/headless/Reports.h"
#include "apps/headless/StoreProbe.h"
#include "apps/headless/TapAim.h"
#include "engine/audio/Audio.h"
#include "engine/core/Math.h"
#include "engine/services/JsonLinesAnalytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/PointerDrag.h"
#include "engine/ui/Slider.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Tags.h"
#include "game/ui/UIMessages.h"

namespace headless {
namespace {

// Builds the sentence for a failed integer check: ("slot 2", 0, 5) gives "slot 2 is 0, expected
// 5".
std::string Mismatch(std::string_view what, int actual, int expected) {
  return std::string(what) + " is " + std::to_string(actual) + ", expected " +
         std::to_string(expected);
}

std::string Quoted(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

// Puts the article in front of the kind's name, "an" for Int and "a" for the others, so that the
// message of the store check reads as a sentence.
std::string Kind(StoredKind kind) {
  return (kind == StoredKind::Int ? "an " : "a ") + std::string(KindName(kind));
}

}  // namespace

// Returning at the first failure keeps later commands from being played on a game that has already
// left the script's expected course.
std::optional<RunFailure> ScriptRunner::Run(const Script& script) {
  for (const ScriptCommand& command : script.commands) {
    std::optional<std::string> failure;
    try {
      failure = Execute(command.action);
    } catch (const std::exception& e) {
      // An exception derived from std::exception becomes an ordinary failure reason, so the report
      // still names the command that was running. Anything else that is thrown passes through Run
      // to its caller.
      failure = std::string("stopped by an error: ") + e.what();
    }
    // The line and text are copied because the script is const; the reason is local to this pass
    // of the loop and can be moved out.
    if (failure) return RunFailure{command.line, command.text, std::move(*failure)};
  }
  return std::nullopt;
}

// The generic lambda is instantiated for every alternative of the action, so the Do overload is
// chosen at compile time, and a new command type without a matching overload does not build.
// Exceptions are not caught here; a caller that bypasses Run has to expect them.
std::optional<std::string> ScriptRunner::Execute(const CommandAction& action) {
  return std::visit([this](const auto& command) { return Do(command); }, action);
}

std::optional<std::string> ScriptRunner::Do(const WaitCommand& command) {
  session_.RunFrames(command.frames);
  return std::nullopt;
}

std::optional<std::string> ScriptRunner::Do(const TapCommand& command) {
  std::string failure;
  engine::GameObject* target = command.target.Resolve(session_.world(), failure);
  if (!target) return failure;
  return TapObject(*target);
}

// The failure message gives the number of cells, which tells a wrong cell number in the script
// from a bar that holds fewer cells than expected at this moment.
std::optional<std::string> ScriptRunner::Do(const TapCellCommand& command) {
  engine::GameObject* cell = BarCell(session_.world(), command.cell);
  if (!cell)
    return "the bar has " + std::to_string(BarCells(session_.world()).size()) + " cells, no cell " +
           std::to_string(command.cell);
  return TapObject(*cell);
}

// Common last step of the tap, tap cell and stage commands. It can fail in two ways: the aim finds
// no point where a tap would land on the object, or the tap is delivered but presses nothing. In
// both cases no frame is run.
std::optional<std::string> ScriptRunner::TapObject(engine::GameObject& object) {
  engine::GameObject* target = &object;
  const TapAim aim = AimTap(session_.world(), *target);
  if (!aim.lands()) return aim.failure;
  // The press is this frame's input: it is delivered first, then the frame runs.
  const engine::TapResult tap = engine::TapAt(session_.world(), aim.point);
  if (!tap.pressed)
    return "the button " + aim.button->gameObject().Path() + " did not take the tap";
  // One frame passes before the next command, so an expectation right after a tap sees the result
  // of exactly this frame. Anything that takes longer needs a wait in the script.
  session_.RunFrames(1);
  return std::nullopt;
}

std::optional<std::string> ScriptRunner::Do(const PrintStateCommand&) {
  WriteState(session_.state(), out_);
  return std::nullopt;
}

std::optional<std::string> ScriptRunner::Do(const PrintStoreCommand&) {
  WriteStore(session_.store(), out_);
  return std::nullopt;
}

std::optional<std::string> ScriptRunner::Do(const PrintRecordCommand&) {
  WriteReport(session_.state(), RecordReport::Record, out_);
  return std::nullopt;
}

std::optional<std::string> ScriptRunner::Do(const PrintGimmicksCommand&) {
  WriteReport(session_.state(), RecordReport::Gimmicks, out_);
  return std::nullopt;
}

// Looks the field up by name among the record's values and decides on the first match. Running out
// of fields means the name is unknown, which is a failure and not a silent pass.
std::optional<std::string> ScriptRunner::Do(const ExpectRecordCommand& command) {
  for (const RecordValue& field : RecordValues(session_.state())) {
    if (field.name != command.field) continue;
    const std::string& actual = field.text;
    // A single value compares as a number (1 equals 1.0), to a millionth; a table as written.
    char* end = nullptr;
    // The end pointer shows whether the whole text was a number: for "1.5" it stops at the
    // terminator, for "1.5x" it stops at the x and the comparison falls back to text.
    const double expected = std::strtod(command.value.c_str(), &end);
    // The empty text needs its own test, because strtod consumes nothing there and leaves end on
    // the terminator, so "" would otherwise count as the number 0.
    const bool number = field.scalar && !command.value.empty() && *end == '\0';
    if (number ? std::fabs(std::strtod(actual.c_str(), nullptr) - expected) <= 1e-6
               : actual == command.value)
      return std::nullopt;
    return command.field + " is " + actual + ", expected " + command.value;
  }
  return "the record has no field " + command.field;
}

// The root stays null when the command names none. A named root that cannot be resolved is a
// failure, so a misspelt path does not quietly print something else.
std::optional<std::string> ScriptRunner::Do(const PrintTreeCommand& command) {
  const engine::GameObject* root = nullptr;
  if (command.root) {
    std::string failure;
    root = command.root->Resolve(session_.world(), failure);
    if (!root) return failure;
  }
  WriteTree(session_.world(), root, out_);
  return std::nullopt;
}

// The runner keeps no world, state or store of its own, only the session, so the commands after a
// restart ask the session for them afresh.
std::optional<std::string> ScriptRunner::Do(const RestartCommand&) {
  session_.Restart();
  return std::nullopt;
}

std::optional<std::string> ScriptRunner::Do(const ExpectScreenCommand& command) {
  const int screen = session_.state().nowScreenNo;
  if (screen == command.screen) return std::nullopt;
  return Mismatch("the screen", screen, command.screen);
}

// The message gives just the actual value: with two possible values, the expected one is the
// other.
std::optional<std::string> ScriptRunner::Do(const ExpectEventCommand& command) {
  const bool on = session_.state().eventInfo[static_cast<std::size_t>(command.event)];
  if (on == command.on) return std::nullopt;
  return "event " + std::to_string(command.event) + " is " + (on ? "on" : "off");
}

std::optional<std::string> ScriptRunner::Do(const ExpectItemCommand& command) {
  const int state = session_.state().itemInfo[static_cast<std::size_t>(command.item)];
  if (state == command.state) return std::nullopt;
  return Mismatch("item " + std::to_string(command.item), state, command.state);
}

// There are two ways to look. A bare name expected to be hidden is checked against all shown
// objects of that name; every other case resolves to one object and asks for its visibility.
std::optional<std::string> ScriptRunner::Do(const ExpectShownCommand& command) {
  const engine::World& world = session_.world();
  if (command.target.anywhere() && !command.shown) {
    // Hidden by name: no shown object may carry it (a missing one is hidden too).
    const auto shown = ObjectPath::ShownNamed(world, command.target.target());
    if (shown.empty()) return std::nullopt;
    // Several objects may be shown under the name; the path of the first is enough to say why the
    // check failed.
    return shown.front()->Path() + " is shown";
  }
  std::string failure;
  const engine::GameObject* object = command.target.Resolve(world, failure);
  // An object that does not exist (yet) is not shown: before the title scene has loaded,
  // "expect hidden UICanvas/TitleUI" holds.
  if (!object) return command.shown ? std::optional<std::string>(failure) : std::nullopt;
  // Visibility is judged over the hierarchy, so an active object under an inactive parent counts
  // as hidden.
  const bool shown = object->activeInHierarchy();
  if (shown == command.shown) return std::nullopt;
  return object->Path() + (shown ? " is shown" : " is hidden");
}

std::optional<std::string> ScriptRunner::Do(const ExpectStoreCommand& command) {
  // Under a key of the game record, a value of another kind than the game writes would pass a
  // comparison of the text, yet the game reads the key as missing.
  if (const std::optional<StoredKind> kind = RecordKeyKind(command.key); kind && command.value) {
    const StoredKind stored = KindOf(session_.store(), command.key);
    // A missing key is let through here, so that CheckStored reports it as not stored rather than
    // as a wrong kind.
    if (stored != StoredKind::Missing && stored != *kind)
      return command.key + " holds " + Kind(stored) + ", but the game keeps " + Kind(*kind) +
             " there";
  }
  return CheckStored(session_.store(), command.key, command.value);
}

std::optional<std::string> ScriptRunner::Do(const ExpectLockCommand& command) {
  const bool locked = session_.state().onMoveLock;
  if (locked == command.locked) return std::nullopt;
  return std::string("the move lock is ") + (locked ? "1" : "0");
}

std::optional<std::string> ScriptRunner::Do(const ExpectSlotCommand& command) {
  const int value = session_.state().itemTBL[static_cast<std::size_t>(command.slot)];
  if (value == command.value) return std::nullopt;
  return Mismatch("slot " + std::to_string(command.slot), value, command.value);
}

std::optional<std::string> ScriptRunner::Do(const ExpectTextCommand& command) {
  std::string failure;
  const engine::GameObject* object = command.target.Resolve(session_.world(), failure);
  if (!object) return failure;
  // An object without a Text is a failure of its own, distinct from one whose text is empty and
  // which would be reported as showing "".
  const auto* label = object->GetComponent<engine::Text>();
  if (!label) return object->Path() + " has no Text";
  const std::string shown = label->Shown();
  if (shown == command.text) return std::nullopt;
  return object->Path() + " shows " + Quoted(shown) + ", expected " + Quoted(command.text);
}

namespace {
// Positions and sizes are compared to a thousandth of a unit.
constexpr double kLayoutTolerance = 1e-3;

// Joins the numbers with single spaces for the messages. %g keeps six significant digits and drops
// trailing zeros, so 12.5 and 3.0 give "12.5 3".
std::string Numbers(const std::vector<double>& values) {
  std::string s;
  for (double v : values) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    s += (s.empty() ? "" : " ") + std::string(buf);
  }
  return s;
}
}  // namespace

// Compares the position relative to the parent, not the place on the screen.
std::optional<std::string> ScriptRunner::Do(const ExpectPositionCommand& command) {
  std::string failure;
  const engine::GameObject* object = command.target.Resolve(session_.world(), failure);
  if (!object) return failure;
  const glm::vec3 p = object->localPosition;
  std::vector<double> actual{p.x, p.y, p.z};
  // Cuts the position to as many coordinates as the script gives: with two values only x and y are
  // compared and printed, and z may be anything.
  actual.resize(command.values.size());
  for (std::size_t i = 0; i < actual.size(); ++i)
    if (std::fabs(actual[i] - command.values[i]) > kLayoutTolerance)
      return object->Path() + " is at " + Numbers(actual) + ", expected " + Numbers(command.values);
  return std::nullopt;
}

std::optional<std::string> ScriptRunner::Do(const ExpectSizeCommand& command) {
  std::string failure;
  const engine::GameObject* object = command.target.Resolve(session_.world(), failure);
  if (!object) return failure;
  const std::vector<double> actual{object->rect.size.x, object->rect.size.y};
  const std::vector<double> expected{command.width, command.height};
  // The rectangle's existence is checked before the comparison, so the size fields of an object
  // without one never decide the result.
  if (!object->hasRect) return object->Path() + " has no rectangle";
  for (std::size_t i = 0; i < 2; ++i)
    if (std::fabs(actual[i] - expected[i]) > kLayoutTolerance)
      return object->Path() + " is " + Numbers(actual) + " in size, expected " + Numbers(expected);
  return std::nullopt;
}

// An unknown array name is reported before the index is used. The label in a mismatch is written
// like an element, for example "name[3] is 0, expected 1".
std::optional<std::string> ScriptRunner::Do(const ExpectGimmickCommand& command) {
  const auto array = GimmickArray(session_.state(), command.array);
  if (!array) return "unknown gimmick array " + command.array;
  const int value = (*array)[static_cast<std::size_t>(command.index)];
  if (value == command.value) return std::nullopt;
  return Mismatch(command.array + "[" + std::to_string(command.index) + "]", value, command.value);
}

std::optional<std::string> ScriptRunner::Do(const ExpectRotationCommand& command) {
  std::string failure;
  const engine::GameObject* object = command.target.Resolve(session_.world(), failure);
  if (!object) return failure;
  // Orientations are compared, not angle triples: (0, 0, -45) and (0, 0, 315) are one turn.
  const glm::vec3 wanted(command.x, command.y, command.z);
  constexpr double kToleranceDegrees = 0.01;
  // The stored rotation is a quaternion, so the script's angles are converted to one and the angle
  // between the two is measured. This also absorbs the small rounding of the conversion.
  if (engine::DegreesApart(object->localRotation, engine::EulerToQuat(wanted)) <= kToleranceDegrees)
    return std::nullopt;
  // The angles in the message are worked back from the quaternion, so they can be a different
  // triple from the one the game set for the same orientation.
  const glm::vec3 e = engine::QuatToEuler(object->localRotation);
  return object->Path() + " is turned " + Numbers({e.x, e.y, e.z}) + ", expected " +
         Numbers({command.x, command.y, command.z});
}

std::optional<std::string> ScriptRunner::Do(const ExpectFlagCommand& command) {
  const std::optional<bool> value = RecordFlag(session_.state(), command.flag);
  if (!value) return "unknown flag " + command.flag;
  if (*value == command.on) return std::nullopt;
  return command.flag + " is " + (*value ? "on" : "off");
}

std::optional<std::string> ScriptRunner::Do(const PrintItemsCommand&) {
  WriteItems(session_.world(), session_.state(), out_);
  return std::nullopt;
}

// Without an item, the command expects that the bar has no such cell: with three cells, numbered 0
// to 2, expecting none at 3 holds and at 2 fails. With an item, a cell beyond the end is a
// failure.
std::optional<std::string> ScriptRunner::Do(const ExpectCellCommand& command) {
  const std::vector<int> cells = BarCells(session_.world());
  const auto at = static_cast<std::size_t>(command.cell);
  const std::string name = "cell " + std::to_string(command.cell);
  if (at >= cells.size()) {
    if (!command.item) return std::nullopt;
    return "the bar has " + std::to_string(cells.size()) + " cells, no " + name;
  }
  if (!command.item) return name + " shows " + std::to_string(cells[at]) + ", expected none";
  if (cells[at] == *command.item) return std::nullopt;
  return Mismatch(name, cells[at], *command.item);
}

// The selection has to match completely: if 5 is expected, a selection of 3 and 5 fails with
// "selected: 3 5". Without an item, nothing may be selected.
std::optional<std::string> ScriptRunner::Do(const ExpectSelectedCommand& command) {
  const std::vector<int> selected =
      ItemsInState(session_.state(), game::Const::ItemInfo::SELECT_ITEM);
  if (command.item ? selected == std::vector<int>{*command.item} : selected.empty())
    return std::nullopt;
  std::string list;
  for (int item : selected) list += (list.empty() ? "" : " ") + std::to_string(item);
  return selected.empty() ? std::string("no item is selected") : "selected: " + list;
}

// BoardShown also reports through existing whether there is such a board at all, so the message
// can tell a hidden board from one that was never opened.
std::optional<std::string> ScriptRunner::Do(const ExpectBoardCommand& command) {
  int existing = 0;
  const bool shown = BoardShown(session_.world(), command.name, existing);
  if (shown == command.shown) return std::nullopt;
  if (shown) return "the board " + command.name + " is shown";
  return existing ? "the board " + command.name + " is hidden"
                  : "no board " + command.name + " is open";
}

// Plays a drag as a press, kDragSteps moves and a release. The press and each move get a frame of
// their own, so the game sees the finger travel instead of jumping; the whole drag takes
// kDragSteps + 1 frames.
std::optional<std::string> ScriptRunner::Do(const DragCommand& command) {
  std::string failure;
  engine::World& world = session_.world();
  engine::GameObject* target = command.target.Resolve(world, failure);
  if (!target) return failure;
  const DragAim aim =
      AimDrag(world, *target, static_cast<float>(command.from), static_cast<float>(command.to));
  if (!aim.lands()) return aim.failure;
  // Each step is this frame's input, delivered before the frame runs.
  engine::PointerDrag finger;
  finger.Down(world, aim.from);
  session_.RunFrames(1);
  for (int step = 1; step <= kDragSteps; ++step) {
    // The steps start at 1, so t ends at exactly 1 and the last move is already at aim.to. The
    // cast comes first to avoid an integer division, which would give 0 for each step but the
    // last.
    const float t = static_cast<float>(step) / kDragSteps;
    finger.Move(world, aim.from + (aim.to - aim.from) * t);
    session_.RunFrames(1);
  }
  // No frame runs after the release. What the game does about it in a frame shows after the next
  // command that runs one.
  finger.Up(world, aim.to);
  return std::nullopt;
}

// Takes two frames when it succeeds: one for the board to open, and one in TapObject after its
// button is pressed.
std::optional<std::string> ScriptRunner::Do(const StageCommand& command) {
  engine::World& world = session_.world();
  if (!session_.state().onDebugMode) return std::string("the stage skip board needs --debug");
  // As the menu's developer button does: the UI controller opens the board.
  world.SendToTag(game::tags::UIController.name, game::msgs::DispTestSkipBoard.name);
  session_.RunFrames(1);
  const auto boards = ObjectPath::ShownNamed(world, "TestSkipBoard");
  // Exactly one shown board is required; with none or several it would not be clear whose button
  // to tap.
  if (boards.size() != 1) return std::string("the stage skip board did not open");
  engine::GameObject* button =
      boards.front()->FindChild("SkipButton" + std::to_string(command.stage));
  if (!button) return "the stage skip board has no button " + std::to_string(command.stage);
  return TapObject(*button);
}

std::optional<std::string> ScriptRunner::Do(const HintCommand& command) {
  engine::World& world = session_.world();
  const std::string number = std::to_string(command.hint);
  if (!session_.state().onDebugMode) return std::string("the hint command needs --debug");
  // The template is checked before anything is changed, so a wrong number fails by name and leaves
  // the game as it was.
  if (!world.content().HasTemplate("Hint/Hint" + number))
    return "hint " + number + " has no template Hint/Hint" + number;
  // A board that is already open would also satisfy the check after the frame, and the command
  // would then pass without having opened its own.
  if (world.FindWithTag(game::tags::HintBoard) || world.FindWithTag(game::tags::AnswerBoard))
    return std::string("a hint or answer board is open already");
  // The board's own opening path, as the hint button takes it, with the number it chooses set.
  session_.state().developerHintNo = command.hint;
  world.SendToTag(game::tags::UIController.name, game::msgs::DispHintBoard.name);
  session_.RunFrames(1);
  if (world.FindWithTag(game::tags::HintBoard)) return std::nullopt;
  // Takes the chosen number back after a failed opening, so that it does not steer a hint board
  // opened later.
  session_.state().developerHintNo = -1;
  return std::string("the hint board did not open");
}

std::optional<std::string> ScriptRunner::Do(const PrintAdsCommand&) {
  // A session without a simulated network prints nothing, and the command still succeeds.
  if (const engine::SimulatedAdNetwork* ads = session_.ads()) WriteAds(*ads, out_);
  return std::nullopt;
}

std::optional<std::string> ScriptRunner::Do(const PrintAnalyticsCommand&) {
  // Writes one line for each event in the order they are held. Printing does not clear them, so a
  // second print repeats the earlier ones.
  if (const engine::MemoryAnalytics* analytics = session_.analytics())
    for (const engine::AnalyticsEvent& e : analytics->events())
      out_ << engine::JsonLinesAnalytics::Line(e) << '\n';
  return std::nullopt;
}

std::optional<std::string> ScriptRunner::Do(const AdsCloseCommand&) {
  engine::SimulatedAdNetwork* ads = session_.ads();
  // A session without a network and a network with nothing to close give the same failure.
  if (!ads || !ads->CloseEarly()) return std::string("no advertisement is showing");
  return std::nullopt;
}

}  // namespace headless

namespace headless {

std::optional<std::string> ScriptRunner::Do(const PrintAudioCommand&) {
  WriteAudio(session_.world().audio(), out_);
  return std::nullopt;
}

std::optional<std::string> ScriptRunner::Do(const ExpectPlayingCommand& command) {
  const bool playing = session_.world().audio().IsClipPlaying(command.clip);
  if (playing == command.playing) return std::nullopt;
  return "the clip " + command.clip + (playing ? " is playing" : " is not playing");
}

// The name is looked up among the groups first and then among the parameters, so a group wins if
// both carry it.
std::optional<std::string> ScriptRunner::Do(const ExpectLevelCommand& command) {
  const engine::AudioMixer& mixer = session_.world().audio().mixer();
  const engine::MixerGroup* group = mixer.FindGroup(command.group);
  if (!group) group = mixer.FindParameter(command.group);
  if (!group) return "the mixer has no group or parameter " + command.group;
  const double level = engine::AudioMixer::Level(*group);
  // Levels are compared to a hundredth of a decibel.
  if (std::fabs(level - command.decibels) <= 0.005) return std::nullopt;
  char text[96];
  std::snprintf(text, sizeof text, " is at %g dB, expected %g dB", level, command.decibels);
  return "the group " + group->name + text;
}

}  // namespace headless
