/*
 * Steps the zoom boards share: the closing tap, the return of a zoomed item to carried, and the
 * lookup and clearing of the item camera's models. A board hands its own clean-up to
 * CloseWithPunch, and boards showing a carried item call ReleaseZoomedItem from it. Nothing is
 * kept here between calls.
 */
#include "game/items/ZoomBoardSteps.h"

#include "engine/scene/World.h"
#include "game/audio/AudioMessages.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/CoreMessages.h"
#include "game/core/Tags.h"
#include "game/core/TapFeedback.h"
#include "game/items/ItemController.h"
#include "game/items/ItemMessages.h"

namespace game::zoomboard {

void CloseWithPunch(engine::Component& board, const engine::ObjectRef& closePicture,
                    std::function<void()> close) {
  board.SendToTag(tags::AudioMixerController, msgs::PlaySystemButtonTapSound);
  engine::GameObject* picture = closePicture.get();
  if (!picture) {
    close();
    return;
  }
  // The punch belongs to the picture; the board may have gone by the time it ends.
  engine::ObjectRef self(&board.gameObject());
  PunchTap(*picture, kClosePunch, kClosePunchSeconds, [self, close = std::move(close)] {
    // The boards' callbacks capture a raw this, so the reference has to be tested before the call.
    if (self) close();
  });
}

void ReleaseZoomedItem(engine::World& world) {
  GameState& gs = ApplicationController::Shared();
  // With no zoomed item nothing is saved, but the cells are still told to hide their frames.
  for (int& state : gs.itemInfo) {
    if (state != Const::ItemInfo::ZOOM_ITEM) continue;
    state = Const::ItemInfo::GET_ITEM;
    gs.SaveItemInfoProc(world.store());
    break;
  }
  if (ItemController* bar = ItemController::Find(world))
    bar->SendToCells(msgs::UnDispFrameImageFromZoomBoard.name);
  else
    world.SendToAllTagged(tags::ItemCell.name, msgs::UnDispFrameImageFromZoomBoard.name);
}

engine::GameObject* ItemCameraGroup(engine::World& world) {
  engine::GameObject* room = world.FindWithTag(tags::RoomController.name);
  return room ? room->FindChild("ItemCameraGrp") : nullptr;
}

void HideItemModels(engine::GameObject& group) {
  // Only the direct children are switched off; "itemObj" stays as it is, so one model can then be
  // shown alone.
  if (engine::GameObject* models = group.FindChild("itemObj"))
    for (const auto& model : models->children()) model->SetActive(false);
}

}  // namespace game::zoomboard
