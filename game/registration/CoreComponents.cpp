/*
 * Enters the game core, navigation, developer and sound components into the engine's component
 * registry, each under a string equal to its class name.
 */
#include "game/registration/Registration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/audio/AudioMixerController.h"
#include "game/audio/WarningSoundController.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameplayController.h"
#include "game/core/NowLoading.h"
#include "game/core/SetCanvasScale.h"
#include "game/core/TitleButtons.h"
#include "game/devtools/TestSkipBoard.h"
#include "game/gimmicks/LockImageObj.h"
#include "game/navigation/PanelWall.h"
#include "game/navigation/ScreenButtons.h"
#include "game/navigation/ScreenController.h"

namespace game {

// The type argument fixes the class and the string fixes its name, so renaming a class here does
// not change the registered name. A new component needs its header included above and a line of
// its own.
void RegisterCoreComponents(engine::ComponentRegistry& r) {
  // Game core
  r.Register<ApplicationController>("ApplicationController");
  r.Register<GameplayController>("GameplayController");
  r.Register<NowLoading>("NowLoading");
  r.Register<NowLoadingTitle>("NowLoadingTitle");
  r.Register<DontDestroyObject>("DontDestroyObject");
  r.Register<TitleButtonObj>("TitleButtonObj");
  r.Register<TitleUIObj>("TitleUIObj");
  r.Register<StartButton>("StartButton");
  r.Register<LoadGameButton>("LoadGameButton");
  r.Register<SetCanvasScale>("SetCanvasScale");
  // Screen navigation
  r.Register<ScreenController>("ScreenController");
  // The variant is entered beside its base class: its Awake and JoinGlide overrides belong to this
  // type and would not come with the ScreenController entry.
  r.Register<Screen734>("Screen734");
  r.Register<PanelWall>("PanelWall");
  // This entry and the three after it are declared together in ScreenButtons.h.
  r.Register<ScreenButton>("ScreenButton");
  r.Register<SendMessageButton>("SendMessageButton");
  r.Register<BackButton>("BackButton");
  r.Register<DispButtonAreaButton>("DispButtonAreaButton");
  // Developer tools
  r.Register<TestSkipBoard>("TestSkipBoard");
  r.Register<DebugSaveButton>("DebugSaveButton");
  r.Register<DebugLoadButton>("DebugLoadButton");
  r.Register<DebugColorForButton>("DebugColorForButton");
  r.Register<LockImageObj>("LockImageObj");
  // Sound
  r.Register<AudioMixerController>("AudioMixerController");
  r.Register<WarningSoundController>("WarningSoundController");
}

}  // namespace game
