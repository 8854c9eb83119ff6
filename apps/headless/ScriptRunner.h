#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "apps/headless/GameSession.h"
#include "apps/headless/Script.h"

namespace headless {

// Why a run stopped early: the command, where it is, and what went wrong.
struct RunFailure {
  int line = 0;
  std::string command;
  std::string reason;
};

// Plays the commands of a script on a game session. Reports of "print" go to `out`, in order
// with the trace lines.
class ScriptRunner {
 public:
  ScriptRunner(GameSession& session, std::ostream& out) : session_(session), out_(out) {}

  // Runs every command in order and stops at the first failed expectation or tap that cannot
  // land. An exception out of the game also stops the run, as a failure of that command.
  std::optional<RunFailure> Run(const Script& script);

  // One command; the reason it failed, or nullopt.
  std::optional<std::string> Execute(const CommandAction& action);

 private:
  std::optional<std::string> Do(const WaitCommand& command);
  std::optional<std::string> Do(const TapCommand& command);
  std::optional<std::string> TapObject(engine::GameObject& object);
  std::optional<std::string> Do(const PrintStateCommand& command);
  std::optional<std::string> Do(const PrintStoreCommand& command);
  std::optional<std::string> Do(const PrintRecordCommand& command);
  std::optional<std::string> Do(const PrintGimmicksCommand& command);
  std::optional<std::string> Do(const ExpectRecordCommand& command);
  std::optional<std::string> Do(const ExpectGimmickCommand& command);
  std::optional<std::string> Do(const ExpectRotationCommand& command);
  std::optional<std::string> Do(const PrintTreeCommand& command);
  std::optional<std::string> Do(const RestartCommand& command);
  std::optional<std::string> Do(const ExpectScreenCommand& command);
  std::optional<std::string> Do(const ExpectEventCommand& command);
  std::optional<std::string> Do(const ExpectItemCommand& command);
  std::optional<std::string> Do(const ExpectShownCommand& command);
  std::optional<std::string> Do(const ExpectStoreCommand& command);
  std::optional<std::string> Do(const ExpectLockCommand& command);
  std::optional<std::string> Do(const ExpectSlotCommand& command);
  std::optional<std::string> Do(const ExpectTextCommand& command);
  std::optional<std::string> Do(const ExpectPositionCommand& command);
  std::optional<std::string> Do(const ExpectSizeCommand& command);
  std::optional<std::string> Do(const ExpectFlagCommand& command);
  std::optional<std::string> Do(const TapCellCommand& command);
  std::optional<std::string> Do(const PrintItemsCommand& command);
  std::optional<std::string> Do(const ExpectCellCommand& command);
  std::optional<std::string> Do(const ExpectSelectedCommand& command);
  std::optional<std::string> Do(const ExpectBoardCommand& command);
  std::optional<std::string> Do(const PrintAudioCommand& command);
  std::optional<std::string> Do(const ExpectPlayingCommand& command);
  std::optional<std::string> Do(const ExpectLevelCommand& command);
  std::optional<std::string> Do(const DragCommand& command);
  std::optional<std::string> Do(const StageCommand& command);
  std::optional<std::string> Do(const HintCommand& command);
  std::optional<std::string> Do(const PrintAdsCommand& command);
  std::optional<std::string> Do(const PrintAnalyticsCommand& command);
  std::optional<std::string> Do(const AdsCloseCommand& command);

  GameSession& session_;
  std::ostream& out_;
};

}  // namespace headless
