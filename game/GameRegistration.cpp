/*
 * Brings together the component types and content checks that the game's separate areas provide,
 * and hands them to the engine's registry and content library. The functions hold no state; they
 * only pass on names and function pointers, so the checks themselves run when the library calls
 * them.
 */
#include "game/GameRegistration.h"

#include <string>

#include "engine/content/ContentLibrary.h"
#include "game/audio/SoundContentCheck.h"
#include "game/gimmicks/CodeAnswerCheck.h"
#include "game/hints/HintOrderCheck.h"
#include "game/navigation/AuthoredMessageCheck.h"
#include "game/navigation/ScreenLinkCheck.h"
#include "game/navigation/SetCameraPos.h"
#include "game/registration/Registration.h"
#include "game/room/RoomContentCheck.h"
#include "game/room/screens/ScreenScriptCheck.h"
#include "game/ui/OutsideLinks.h"

namespace game {

void RegisterGameComponents(engine::ComponentRegistry& r) {
  RegisterCoreComponents(r);
  RegisterItemComponents(r);
  RegisterShellComponents(r);
  RegisterDialAndButtonUnits(r);
  RegisterSelectorAndWheelUnits(r);
  RegisterRoomComponents(r);
  RegisterHintComponents(r);
}

void RegisterContentChecks(engine::ContentLibrary& content) {
  // A data validator is tied to the name of one table or asset, while the tree and content checks
  // below are added without a name.
  content.AddDataValidator(SetCameraPos::kTableName, &SetCameraPos::Validate);
  content.AddDataValidator(RoomItemSize::kTableName, &RoomItemSize::Validate);
  content.AddDataValidator(std::string(links::kAsset), &ValidateLinks);
  AddScreenLinkChecks(content);
  AddAuthoredMessageCheck(content);
  AddSoundContentCheck(content);
  AddCodeAnswerCheck(content);
  content.AddTreeCheck(&room::CheckRoomTree);
  content.AddTreeCheck(&room::CheckScreenScripts);
  content.AddContentCheck(&CheckHintOrder);
}

}  // namespace game
