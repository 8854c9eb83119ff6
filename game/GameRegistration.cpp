#include "game/GameRegistration.h"

#include "engine/content/ContentLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameplayController.h"
#include "game/core/NowLoading.h"
#include "game/core/SetCanvasScale.h"
#include "game/core/TitleButtons.h"
#include "game/gimmicks/DialUnits.h"
#include "game/gimmicks/LockImageObj.h"
#include "game/items/GetItemButton.h"
#include "game/items/ItemCell.h"
#include "game/items/ItemController.h"
#include "game/items/ItemImage.h"
#include "game/items/JewelLoupeBoard.h"
#include "game/items/SetItemButton.h"
#include "game/items/UseItemButton.h"
#include "game/items/UseKeyButton.h"
#include "game/items/ZoomBookBoard.h"
#include "game/items/ZoomItemBoard.h"
#include "game/items/ZoomItemCameraBoard.h"
#include "game/items/ZoomMemoBoard.h"
#include "game/items/ZoomMissionMemoBoard.h"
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
  // Items
  r.Register<ItemController>("ItemController");
  r.Register<ItemCell>("ItemCell");
  r.Register<ItemImage>("ItemImage");
  r.Register<AutoDispItemImage>("AutoDispItemImage");
  r.Register<GetItemButton>("GetItemButton");
  r.Register<UseItemButton>("UseItemButton");
  r.Register<SetItemButton>("SetItemButton");
  r.Register<UseKeyButton>("UseKeyButton");
  r.Register<DispMemoButton>("DispMemoButton");
  r.Register<ZoomItemBoard>("ZoomItemBoard");
  r.Register<ZoomMemoBoard>("ZoomMemoBoard");
  r.Register<ZoomBookBoard>("ZoomBookBoard");
  r.Register<JewelLoupeBoard>("JewelLoupeBoard");
  r.Register<ZoomMissionMemoBoard>("ZoomMissionMemoBoard");
  r.Register<ZoomItemCameraBoard>("ZoomItemCameraBoard");
  // Interface shell
  r.Register<UIController>("UIController");
  r.Register<MenuButton>("MenuButton");
  r.Register<LockImageObj>("LockImageObj");
  // Gimmick units: rotary dials and levers
  r.Register<UnitShikakeDial3>("UnitShikakeDial3");
  r.Register<UnitShikakeDial4>("UnitShikakeDial4");
  r.Register<UnitShikakeDial5>("UnitShikakeDial5");
  r.Register<UnitShikakeDial6>("UnitShikakeDial6");
  r.Register<UnitShikakeTokei2>("UnitShikakeTokei2");
  r.Register<UnitShikakeKinkoDial>("UnitShikakeKinkoDial");
  r.Register<UnitShikakeCrankHandle>("UnitShikakeCrankHandle");
  r.Register<UnitShikakeSwitch5>("UnitShikakeSwitch5");
  r.Register<UnitShikakeSwitch6>("UnitShikakeSwitch6");
}

void RegisterContentChecks(engine::ContentLibrary& content) {
  content.AddDataValidator(SetCameraPos::kTableName, &SetCameraPos::Validate);
  content.AddDataValidator(RoomItemSize::kTableName, &RoomItemSize::Validate);
  AddScreenLinkChecks(content);
  AddAuthoredMessageCheck(content);
}

}  // namespace game
