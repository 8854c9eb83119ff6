/*
 * Puts the item classes into the component registry, each under a string equal to its class name,
 * so renaming a class means changing the template argument and the string together.
 */
#include "game/registration/Registration.h"

#include "engine/scene/ComponentRegistry.h"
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

namespace game {

void RegisterItemComponents(engine::ComponentRegistry& r) {
  // Items
  r.Register<ItemController>("ItemController");
  r.Register<ItemCell>("ItemCell");
  r.Register<ItemImage>("ItemImage");
  // AutoDispItemImage has no include named after it above; its definition arrives through one of
  // the other item headers, so dropping an include that looks idle can break this line.
  r.Register<AutoDispItemImage>("AutoDispItemImage");
  r.Register<GetItemButton>("GetItemButton");
  r.Register<UseItemButton>("UseItemButton");
  r.Register<SetItemButton>("SetItemButton");
  r.Register<UseKeyButton>("UseKeyButton");
  // DispMemoButton is likewise defined in a header with another name.
  r.Register<DispMemoButton>("DispMemoButton");
  r.Register<ZoomItemBoard>("ZoomItemBoard");
  r.Register<ZoomMemoBoard>("ZoomMemoBoard");
  r.Register<ZoomBookBoard>("ZoomBookBoard");
  r.Register<JewelLoupeBoard>("JewelLoupeBoard");
  r.Register<ZoomMissionMemoBoard>("ZoomMissionMemoBoard");
  r.Register<ZoomItemCameraBoard>("ZoomItemCameraBoard");
}

}  // namespace game
