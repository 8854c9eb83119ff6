/*
 * Swaps the screen layer under the canvas parent and works out where the left, right and back
 * buttons lead. Screen changes end in ScreenButtonProc, which updates the screen numbers, removes
 * the old layer and builds the new one. SetMoveButton then supplies the new screen's targets, and
 * DispMoveButton shows the buttons whose target is not 0. For the back button, backScreenTable
 * remembers the screen a screen was entered from, and moveScreenButton marks a return so that it
 * is not recorded as an entry.
 */
#include "game/navigation/PanelWall.h"

#include <vector>

#include "engine/scene/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/StateQueries.h"
#include "game/core/Tags.h"
#include "game/navigation/NavigationMessages.h"
#include "game/ui/UIMessages.h"

namespace game {

void PanelWall::Describe(engine::TypeBuilder<PanelWall>& b) {
  using P = PanelWall;
  b.Field("m_PanelWallCanvasParent", &P::m_PanelWallCanvasParent)
      .Field("m_LeftButtonObj", &P::m_LeftButtonObj)
      .Field("m_RightButtonObj", &P::m_RightButtonObj)
      .Field("m_BackButtonObj", &P::m_BackButtonObj);
  b.Handler(msgs::GameStartInitProc, &P::GameStartInitProc)
      .Handler(msgs::OnScreenButton, &P::OnScreenButton)
      .Handler(msgs::SetMoveButton, &P::SetMoveButton)
      .Handler(msgs::SetBackButton, &P::SetBackButton)
      .Handler(msgs::DispMoveButton, &P::DispMoveButton)
      .Handler(msgs::UnDispMoveButton, &P::UnDispMoveButton)
      .Handler(msgs::ClearScreen, &P::ClearScreen)
      .Handler(msgs::UnDispScreen, &P::UnDispScreen)
      .Handler(msgs::DispScreen, &P::DispScreen)
      .Handler(taps::OnLeftButton, &P::OnLeftButton)
      .Handler(taps::OnRightButton, &P::OnRightButton)
      .Handler(taps::OnBackButton, &P::OnBackButton);
}

namespace {
// Copies the pointers, so that callers do not walk the parent's own child list while changing its
// layers; an empty reference gives an empty list.
std::vector<engine::GameObject*> ChildrenOf(const engine::ObjectRef& parent) {
  std::vector<engine::GameObject*> list;
  if (parent)
    for (const auto& c : parent->children()) list.push_back(c.get());
  return list;
}
}  // namespace

void PanelWall::GameStartInitProc() {
  backScreenTable.clear();
  if (ApplicationController::Shared().onAspect34) {
    if (m_LeftButtonObj) m_LeftButtonObj->localPosition = glm::vec3(-kTabletButtonX, 0, 0);
    if (m_RightButtonObj) m_RightButtonObj->localPosition = glm::vec3(kTabletButtonX, 0, 0);
  }
  ScreenButtonProc(Const::kFirstScreen);
}

void PanelWall::OnScreenButton(int screenNo) {
  ScreenButtonProc(screenNo);
}

void PanelWall::ScreenButtonProc(int n) {
  GameState& gs = ApplicationController::Shared();
  gs.beforeScreenNo = gs.nowScreenNo;
  // Set before the layer is built, so components waking in it already read the new number. Going
  // from 3 to 7 leaves beforeScreenNo 3 and nowScreenNo 7, and loads Screen/Screen7.
  gs.nowScreenNo = n;
  ClearScreen();
  m_MoveButtonInfo.leftNo = m_MoveButtonInfo.rightNo = m_MoveButtonInfo.backNo = 0;
  SendToTag(tags::UIController, msgs::DispLockImage, false);
  engine::GameObject* parent = m_PanelWallCanvasParent.get();
  if (!parent) return;
  if (engine::GameObject* layer = world().Instantiate("Screen/Screen" + std::to_string(n), parent))
    layer->localPosition = glm::vec3(0.0f);
}

// Entering 7 from 3 with onBeforeBack stores 7 to 3. Going on to 9 and returning with the back
// button keeps that entry, so a further back leads to 3 and not to 9.
void PanelWall::SetMoveButton(const MoveButtonInfo& info) {
  m_MoveButtonInfo = info;
  GameState& gs = ApplicationController::Shared();
  // The table keeps the first way in: an existing entry is never overwritten.
  if (info.onBeforeBack && gs.moveScreenButton != Const::MoveScreenButton::BACK &&
      !backScreenTable.count(gs.nowScreenNo))
    backScreenTable[gs.nowScreenNo] = gs.beforeScreenNo;
  gs.moveScreenButton = Const::MoveScreenButton::NONE;
}

void PanelWall::SetBackButton(int screenNo) {
  m_MoveButtonInfo.backNo = screenNo;
}

void PanelWall::DispMoveButton() {
  engine::SetActive(m_LeftButtonObj, m_MoveButtonInfo.leftNo != 0);
  engine::SetActive(m_RightButtonObj, m_MoveButtonInfo.rightNo != 0);
  engine::SetActive(m_BackButtonObj, m_MoveButtonInfo.backNo != 0);
}

void PanelWall::UnDispMoveButton() {
  // DispMoveButton does not lift this lock; until it is cleared, the three button handlers return
  // without moving.
  ApplicationController::Shared().onMoveLock = true;
  engine::SetActive(m_LeftButtonObj, false);
  engine::SetActive(m_RightButtonObj, false);
  engine::SetActive(m_BackButtonObj, false);
}

void PanelWall::ClearScreen() {
  for (engine::GameObject* layer : ChildrenOf(m_PanelWallCanvasParent)) world().Destroy(layer);
}

void PanelWall::UnDispScreen() {
  for (engine::GameObject* layer : ChildrenOf(m_PanelWallCanvasParent)) layer->SetActive(false);
}

void PanelWall::DispScreen() {
  for (engine::GameObject* layer : ChildrenOf(m_PanelWallCanvasParent)) layer->SetActive(true);
}

void PanelWall::OnLeftButton() {
  const int target = m_MoveButtonInfo.leftNo;
  if (ApplicationController::Shared().onMoveLock || target == 0) return;
  ScreenButtonProc(target);
}

void PanelWall::OnRightButton() {
  const int target = m_MoveButtonInfo.rightNo;
  if (ApplicationController::Shared().onMoveLock || target == 0) return;
  ScreenButtonProc(target);
}

void PanelWall::OnBackButton() {
  GameState& gs = ApplicationController::Shared();
  const MoveButtonInfo& info = m_MoveButtonInfo;
  if (gs.onMoveLock || info.backNo == 0) return;
  gs.moveScreenButton = Const::MoveScreenButton::BACK;
  // The rules are read after the message: its receiver may still change them ("SetBackButton").
  if (info.onBackSendMessage) SendToTag(info.backSendTag, info.backSendMessage);
  int target = info.backNo;
  // An event that is on wins over the table and leaves the entry in place. Otherwise the entry is
  // used up: with 7 to 3 stored, back leads to 3, and the next way into 7 can be recorded afresh.
  if (info.onEventBack && IsEventOn(gs, info.eventNo)) {
    target = info.eventBackNo;
  } else if (auto it = backScreenTable.find(gs.nowScreenNo);
             info.onBeforeBack && it != backScreenTable.end()) {
    target = it->second;
    backScreenTable.erase(it);
  }
  ScreenButtonProc(target);
}

}  // namespace game
