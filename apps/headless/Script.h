#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "apps/headless/ObjectPath.h"

namespace headless {

// The commands of a play script, one struct each, already checked and converted.
struct WaitCommand {
  std::int64_t frames = 0;  // round(seconds * 60)
};
struct TapCommand {
  ObjectPath target;
};
// "tap cell I": the cell at place I of the item bar, in display order.
struct TapCellCommand {
  int cell = 0;
};
struct PrintStateCommand {};
struct PrintStoreCommand {};
struct PrintRecordCommand {};
struct PrintGimmicksCommand {};
struct PrintTreeCommand {
  std::optional<ObjectPath> root;  // all roots when absent
};
struct PrintAudioCommand {};
struct RestartCommand {};
struct ExpectScreenCommand {
  int screen = 0;
};
struct ExpectEventCommand {
  int event = 0;
  bool on = false;
};
struct ExpectItemCommand {
  int item = 0;
  int state = 0;
};
struct ExpectShownCommand {
  ObjectPath target;
  bool shown = true;  // false: expect hidden
};
struct ExpectStoreCommand {
  std::string key;
  std::optional<std::string> value;  // nullopt: the key must be missing
};
struct ExpectLockCommand {
  bool locked = false;
};
struct ExpectSlotCommand {
  int slot = 0;
  int value = 0;
};
struct ExpectTextCommand {
  ObjectPath target;
  std::string text;
};
struct ExpectPositionCommand {
  ObjectPath target;
  std::vector<double> values;  // x, y and optionally z of the local position
};
struct ExpectSizeCommand {
  ObjectPath target;
  double width = 0.0;
  double height = 0.0;
};
struct ExpectGimmickCommand {
  std::string array;  // a gimmick state array of the game record, by name
  int index = 0;
  int value = 0;
};
struct ExpectRotationCommand {
  ObjectPath target;
  double x = 0.0, y = 0.0, z = 0.0;  // Euler angles of the local rotation, in degrees
};
struct ExpectRecordCommand {
  std::string field;  // a field of the record, see RecordValues
  std::string value;  // the rest of the line as written
};
struct PrintItemsCommand {};
// "print ads", "print analytics": the simulated ad network, the analytics events so far.
struct PrintAdsCommand {};
struct PrintAnalyticsCommand {};
// "ads close": the viewer closes the advertisement that is showing before its time.
struct AdsCloseCommand {};
struct ExpectCellCommand {
  int cell = 0;
  std::optional<int> item;  // nullopt: the bar has no cell at that place
};
struct ExpectSelectedCommand {
  std::optional<int> item;  // nullopt: no item is selected
};
struct ExpectBoardCommand {
  std::string name;
  bool shown = true;
};
// "drag PATH FROM TO": a finger pressed on the element at FROM and moved to TO, both fractions
// of its width from its left edge (0 to 1), at the height of its centre.
struct DragCommand {
  ObjectPath target;
  double from = 0.0;
  double to = 0.0;
};
// "stage N": the developer's stage skip board opened from the menu and its button N pressed.
struct StageCommand {
  int stage = 0;
};
// "hint N": the hint board opened on hint N, whatever it would choose, as a developer looks at a
// hint's pages from any state.
struct HintCommand {
  int hint = 0;
};
struct ExpectFlagCommand {
  std::string flag;  // one of RecordFlagNames
  bool on = false;
};
struct ExpectPlayingCommand {
  std::string clip;
  bool playing = true;  // false: expect no voice playing it
};
struct ExpectLevelCommand {
  std::string group;  // a mixer group or the parameter it exposes
  double decibels = 0.0;
};

using CommandAction =
    std::variant<WaitCommand, TapCommand, PrintStateCommand, PrintStoreCommand, PrintTreeCommand,
                 RestartCommand, ExpectScreenCommand, ExpectEventCommand, ExpectItemCommand,
                 ExpectShownCommand, ExpectStoreCommand, ExpectLockCommand, ExpectSlotCommand,
                 ExpectTextCommand, ExpectPositionCommand, ExpectSizeCommand, ExpectFlagCommand,
                 PrintRecordCommand, ExpectRecordCommand, PrintGimmicksCommand, PrintItemsCommand,
                 ExpectCellCommand, ExpectSelectedCommand, ExpectBoardCommand, TapCellCommand,
                 ExpectGimmickCommand, ExpectRotationCommand, PrintAudioCommand,
                 ExpectPlayingCommand, ExpectLevelCommand, DragCommand, StageCommand, HintCommand,
                 PrintAdsCommand, PrintAnalyticsCommand, AdsCloseCommand>;

struct ScriptCommand {
  int line = 0;      // 1-based line number in the script
  std::string text;  // the command as written, without its comment
  CommandAction action;
};

struct ScriptError {
  int line = 0;
  std::string message;
};

// A whole script: runnable only when it has no errors.
struct Script {
  std::vector<ScriptCommand> commands;
  std::vector<ScriptError> errors;
};

// The longest single wait a script may ask for, in seconds; longer is surely a typing slip.
inline constexpr double kMaxWaitSeconds = 3600.0;
// The stage skip board has this many buttons.
inline constexpr int kStageButtons = 32;
// A drag moves the finger from FROM to TO in this many even steps, one frame apart.
inline constexpr int kDragSteps = 10;

// Reads a whole script, collecting every syntax error with its line instead of stopping at the
// first, so that an author sees them all at once.
Script ParseScript(std::string_view text);

}  // namespace headless
