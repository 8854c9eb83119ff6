/*
 * Turns the short steps of the screen rules into reads of the shared game state and messages to
 * other controllers. Events are written directly and saved through the world's store, while item
 * changes, navigation and story steps go out by tag. A rule therefore reads the state, records its
 * change, and moves the view last.
 */
#include "game/room/screens/ScreenScript.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/StateQueries.h"
#include "game/core/Tags.h"
#include "game/items/ItemMessages.h"
#include "game/navigation/NavigationMessages.h"
#include "game/room/RoomParts.h"

namespace game::room {

GameState& ScreenScript::state() const {
  return ApplicationController::Shared();
}

bool ScreenScript::On(int eventNo) const {
  return IsEventOn(state(), eventNo);
}

// An item counts only in the SELECT_ITEM state; merely owning it is not enough.
bool ScreenScript::Selected(int item) const {
  return IsItemInState(state(), item, Const::ItemInfo::SELECT_ITEM);
}

bool ScreenScript::ItemIs(int item, int itemState) const {
  return IsItemInState(state(), item, itemState);
}

void ScreenScript::Raise(int eventNo) {
  state().SaveEventInfoProc(world().store(), eventNo);
}

void ScreenScript::Clear(int eventNo) {
  state().ClearEventInfoProc(world().store(), eventNo);
}

void ScreenScript::Give(int item) const {
  SendToTag(tags::ItemController, msgs::GetItem, item);
}

void ScreenScript::Take(int item) const {
  SendToTag(tags::ItemController, msgs::DeleteItem, item);
}

void ScreenScript::Put(int item) const {
  SendToTag(tags::ItemController, msgs::PutItem, item);
}

void ScreenScript::Go(int screenNo) const {
  SendToTag(tags::PanelWall, msgs::OnScreenButton, screenNo);
}

void ScreenScript::ToRoom(engine::Msg<> message) const {
  SendToTag(tags::RoomController, message);
}

// The field name goes to FindPart along with the path; the object is only made inactive, not
// destroyed.
void ScreenScript::HideInRoom(std::string_view path, std::string_view field) const {
  if (engine::GameObject* part = FindPart(*this, RoomRoot(world()), path, field).get())
    part->SetActive(false);
}

}  // namespace game::room
