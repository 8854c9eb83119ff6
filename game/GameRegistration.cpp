#include "game/GameRegistration.h"

#include "engine/content/ContentLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameplayController.h"
#include "game/core/NowLoading.h"
#include "game/core/SetCanvasScale.h"
#include "game/core/TitleButtons.h"
#include "game/gimmicks/LockImageObj.h"
#include "game/navigation/AuthoredMessageCheck.h"
#include "game/navigation/PanelWall.h"
#include "game/navigation/ScreenButtons.h"
#include "game/navigation/ScreenController.h"
#include "game/navigation/ScreenLinkCheck.h"
#include "game/navigation/SetCameraPos.h"
#include "game/ui/UIController.h"

namespace game {

void RegisterGameComponents(engine::ComponentRegistry& r) {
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
  r.Register<Screen734>("Screen734");
  r.Register<PanelWall>("PanelWall");
  r.Register<ScreenButton>("ScreenButton");
  r.Register<SendMessageButton>("SendMessageButton");
  r.Register<BackButton>("BackButton");
  r.Register<DispButtonAreaButton>("DispButtonAreaButton");
  // Interface shell
  r.Register<UIController>("UIController");
  r.Register<MenuButton>("MenuButton");
  r.Register<LockImageObj>("LockImageObj");
}

void RegisterContentChecks(engine::ContentLibrary& content) {
  content.AddDataValidator(SetCameraPos::kTableName, &SetCameraPos::Validate);
  content.AddDataValidator(RoomItemSize::kTableName, &RoomItemSize::Validate);
  content.AddContentCheck(&CheckScreenLinks);
  AddAuthoredMessageCheck(content);
}

}  // namespace game
