/*
 * Puts the room's classes into the component registry in two runs, the general room parts and then
 * the numbered screens. The types live in the nested namespace room, but the strings leave that
 * qualifier out: room::LastDoor is entered as plain "LastDoor". A class describes its own fields
 * and message handlers in its static Describe, so this list carries only the type and its name.
 */
#include "game/registration/Registration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/room/AnimeItemKey.h"
#include "game/room/CharaBird.h"
#include "game/room/FX_AutoDespawn.h"
#include "game/room/FX_TimeDespawn.h"
#include "game/room/HatchController.h"
#include "game/room/HikidashiController.h"
#include "game/room/HirakiController.h"
#include "game/room/Jyutan.h"
#include "game/room/KaitenController.h"
#include "game/room/KozanController.h"
#include "game/room/LastDoor.h"
#include "game/room/NekoButtonController.h"
#include "game/room/PoliceCar.h"
#include "game/room/RoomController.h"
#include "game/room/ShojiController.h"
#include "game/room/TamaPuzzleButton.h"
#include "game/room/TokeiController.h"
#include "game/room/ToriNekoButton.h"
#include "game/room/screens/Screen131.h"
#include "game/room/screens/Screen210.h"
#include "game/room/screens/Screen215.h"
#include "game/room/screens/Screen220.h"
#include "game/room/screens/Screen310.h"
#include "game/room/screens/Screen323.h"
#include "game/room/screens/Screen410.h"
#include "game/room/screens/Screen520.h"
#include "game/room/screens/Screen550.h"
#include "game/room/screens/Screen570.h"
#include "game/room/screens/Screen591.h"
#include "game/room/screens/Screen700.h"
#include "game/room/screens/Screen720.h"
#include "game/room/screens/Screen721.h"

namespace game {

void RegisterRoomComponents(engine::ComponentRegistry& r) {
  // Room scenario
  r.Register<room::HikidashiController>("HikidashiController");
  r.Register<room::HirakiController>("HirakiController");
  r.Register<room::ShojiController>("ShojiController");
  // The name is only the first string tied to this class: its Describe also binds fields such as
  // "KeyHoko" by name, so renaming a member there needs the same care as renaming the class here.
  r.Register<room::AnimeItemKey>("AnimeItemKey");
  r.Register<room::Jyutan>("Jyutan");
  r.Register<room::KaitenController>("KaitenController");
  r.Register<room::TokeiController>("TokeiController");
  r.Register<room::NekoButtonController>("NekoButtonController");
  r.Register<room::ToriNekoButton>("ToriNekoButton");
  r.Register<room::TamaPuzzleButton>("TamaPuzzleButton");
  // Both despawners start on the pool's OnSpawned message and return their object to the same
  // pool; this one waits for the particles to die, while FX_TimeDespawn waits a fixed time.
  r.Register<room::FX_AutoDespawn>("FX_AutoDespawn");
  r.Register<room::FX_TimeDespawn>("FX_TimeDespawn");
  r.Register<room::HatchController>("HatchController");
  r.Register<room::KozanController>("KozanController");
  r.Register<room::CharaBird>("CharaBird");
  r.Register<room::PoliceCar>("PoliceCar");
  r.Register<room::LastDoor>("LastDoor");
  r.Register<room::RoomController>("RoomController");
  // Room scenario: the scripted screens
  r.Register<room::Screen131>("Screen131");
  // The screen number is part of the type and of the string, not an argument, so another scripted
  // screen needs its own class, include and line.
  r.Register<room::Screen210>("Screen210");
  r.Register<room::Screen215>("Screen215");
  r.Register<room::Screen220>("Screen220");
  r.Register<room::Screen310>("Screen310");
  r.Register<room::Screen323>("Screen323");
  r.Register<room::Screen410>("Screen410");
  r.Register<room::Screen520>("Screen520");
  r.Register<room::Screen550>("Screen550");
  r.Register<room::Screen570>("Screen570");
  r.Register<room::Screen591>("Screen591");
  r.Register<room::Screen700>("Screen700");
  r.Register<room::Screen720>("Screen720");
  r.Register<room::Screen721>("Screen721");
}

}  // namespace game
