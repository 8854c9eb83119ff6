/*
 * Runs the page flow that hints and answers share. Start finds the buttons and pages, lets the
 * subclass choose the first page and stage the room, then shows that page; an arrow tap goes
 * through ChangePage, which steps m_PageNo and calls DispPage again. While pages are shown,
 * NoteStaging collects the drawer and door groups they move, and RestoreRoom later joins that
 * record with the template's flags to decide which groups to restore. m_OnButton holds off further
 * page turns from a tap until the new page is up.
 */
#include "game/hints/HintPageSet.h"

#include "engine/scene/World.h"
#include "game/audio/AudioMessages.h"
#include "game/core/ApplicationController.h"
#include "game/core/CoreMessages.h"
#include "game/core/Tags.h"
#include "game/core/TapFeedback.h"
#include "game/hints/HintFlags.h"
#include "game/hints/HintPage.h"
#include "game/hints/RoomObjects.h"
#include "game/navigation/SetCameraPos.h"

namespace game {
namespace {

using S = HintPageSet;
// Entry i is the flag of group i + 1. RestoreRoom looks both tables up by n - 1, so they must stay
// in numeric order with kGroupCount entries.
constexpr bool S::*kHikidashiState[] = {
    &S::m_OnChangeHikidashiState1, &S::m_OnChangeHikidashiState2, &S::m_OnChangeHikidashiState3,
    &S::m_OnChangeHikidashiState4, &S::m_OnChangeHikidashiState5, &S::m_OnChangeHikidashiState6,
    &S::m_OnChangeHikidashiState7, &S::m_OnChangeHikidashiState8};
constexpr bool S::*kHirakiState[] = {&S::m_OnChangeHirakiState1, &S::m_OnChangeHirakiState2,
                                     &S::m_OnChangeHirakiState3, &S::m_OnChangeHirakiState4,
                                     &S::m_OnChangeHirakiState5, &S::m_OnChangeHirakiState6,
                                     &S::m_OnChangeHirakiState7, &S::m_OnChangeHirakiState8};

engine::ObjectRef Child(engine::GameObject& root, std::string_view path) {
  return engine::ObjectRef(root.FindChild(path));
}

}  // namespace

void HintPageSet::Start() {
  engine::GameObject& root = gameObject();
  m_RightButtonObj = Child(root, "HintRightButton");
  m_LeftButtonObj = Child(root, "HintLeftButton");
  m_CloseImageObj = Child(root, "HintCloseButton/CloseImage");
  m_HintItemBGObj = Child(root, "HintItemBG");
  PlaceButtons();

  // The number of camera views sets the number of pages: the default {0, 0} looks for "Page1" and
  // "Page2".
  m_PageCount = static_cast<int>(m_ScreenNo.size());
  // m_PageObj is also a described field, so whatever it held is dropped before it is rebuilt from
  // the children.
  m_PageObj.clear();
  for (int i = 1; i <= m_PageCount; ++i) {
    engine::GameObject* page = root.FindChild("Page" + std::to_string(i));
    if (!page)
      world().log().Once(engine::LogLevel::Warning,
                         root.name() + ": no page \"Page" + std::to_string(i) + "\"");
    // A missing page still takes its place as an empty reference, so that index i remains page i +
    // 1 and stays in step with m_ScreenNo.
    m_PageObj.emplace_back(page);
    engine::SetActive(m_PageObj.back(), false);
  }
  // Runs after m_PageCount is set, because the default LastPage depends on it, and before
  // DispPage, which reads m_PageNo.
  SetStartPage();
  if (m_OnStartSendMessage) SendToTag(m_StartSendTag, m_StartSendMessage);
  // Must come before DispPage: that calls SetObjectState, and subclasses have to store the room's
  // objects before a page changes them.
  BackUpObjectState();
  DispPage();
}

// Gives nullptr for an index outside the list as well as for a page that was not found, so callers
// test one result for both.
engine::GameObject* HintPageSet::Page(int index) const {
  if (index < 0 || index >= static_cast<int>(m_PageObj.size())) return nullptr;
  return m_PageObj[static_cast<std::size_t>(index)].get();
}

engine::GameObject* HintPageSet::RoomObject(std::string_view path) const {
  return FindRoomObject(world(), path);
}

void HintPageSet::DispPage() {
  engine::GameObject* page = Page(m_PageNo);
  if (page) page->SetActive(true);
  // The camera, room and arrows follow m_PageNo even when the page object is missing; just the
  // steps that need the object are skipped.
  SetCameraPos();
  SetObjectState();
  SetDispButton();
  // m_SaveEventPageNo counts from 1, with 0 for no saving: a value of 3 saves the event when
  // m_PageNo is 2.
  if (m_OnEvent && m_SaveEventPageNo != 0 && m_SaveEventPageNo == m_PageNo + 1)
    ApplicationController::Shared().SaveEventInfoProc(world().store(), m_EventNo);
  if (page) {
    NoteStaging(page);
    SendTo(page, msgs::SetHintPage);
  }
}

// The marks are set and not cleared again, so a group moved by an earlier page is still restored
// after the player has paged away.
void HintPageSet::NoteStaging(const engine::GameObject* page) {
  const auto* p = page->GetComponent<HintPage>();
  if (!p) return;
  for (int n = 1; n <= staging::kGroupCount; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    if (p->OpensHikidashi(n) || p->ClosesHikidashi(n)) hikidashiMoved_[i] = true;
    if (p->OpensHiraki(n) || p->ClosesHiraki(n)) hirakiMoved_[i] = true;
  }
}

void HintPageSet::PlaceCameraAt(int screen) {
  SetCameraPos::PlaceCamera(world(), SetCameraPos::ScreenPos(world(), screen));
}

void HintPageSet::SetCameraPos() {
  // A page number with no entry in m_ScreenNo leaves the camera where it is.
  if (m_PageNo >= 0 && m_PageNo < static_cast<int>(m_ScreenNo.size()))
    PlaceCameraAt(m_ScreenNo[static_cast<std::size_t>(m_PageNo)]);
}

void HintPageSet::SetDispButton() {
  // With three pages starting at 0, page 0 shows the right arrow, page 1 both and page 2 the left
  // one.
  engine::SetActive(m_RightButtonObj, m_PageNo < LastPage());
  engine::SetActive(m_LeftButtonObj, m_PageNo > m_StartPageNo);
}

void HintPageSet::SetDispItemBG(bool shown) {
  engine::SetActive(m_HintItemBGObj, shown);
}

void HintPageSet::ChangePage(int step, const engine::ObjectRef& button, const char* imagePath) {
  if (m_OnButton) return;
  m_OnButton = true;
  SendToTag(tags::AudioMixerController, msgs::PlaySystemButtonTapSound);
  // Hides the old page before m_PageNo changes, since Page(m_PageNo) would otherwise find the new
  // one. The lock is released last, after the new page is staged.
  auto turn = [this, step] {
    if (engine::GameObject* page = Page(m_PageNo)) page->SetActive(false);
    m_PageNo += step;
    DispPage();
    m_OnButton = false;
  };
  // Without a picture there is no punch to wait for, so the turn runs at once; otherwise
  // m_OnButton would stay set.
  engine::GameObject* image = button ? button->FindChild(imagePath) : nullptr;
  if (image)
    PunchTap(*image, kPunch, kPunchSeconds, turn);
  else
    turn();
}

void HintPageSet::OnRightButton() {
  if (m_OnButton || m_PageNo >= LastPage()) return;
  ChangePage(+1, m_RightButtonObj, "RightImageObj");
}

void HintPageSet::OnLeftButton() {
  if (m_OnButton || m_PageNo <= m_StartPageNo) return;
  ChangePage(-1, m_LeftButtonObj, "LeftImageObj");
}

void HintPageSet::OnCloseButton() {
  SendToTag(tags::AudioMixerController, msgs::PlaySystemButtonTapSound);
  if (engine::GameObject* image = m_CloseImageObj.get())
    PunchTap(*image, kPunch, kPunchSeconds, [this] { Closed(); });
  else
    Closed();
}

void HintPageSet::RestoreRoom() {
  // A second call does nothing, so the end message and the subclass's RestoreObject run once.
  if (restored_) return;
  restored_ = true;
  for (int n = 1; n <= staging::kGroupCount; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    if (this->*kHikidashiState[i] || hikidashiMoved_[i])
      SendToAllTagged("Hikidashi" + std::to_string(n), staging::RestoreStateHikidashi.name);
  }
  for (int n = 1; n <= staging::kGroupCount; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    if (this->*kHirakiState[i] || hirakiMoved_[i])
      SendToAllTagged("Hiraki" + std::to_string(n), staging::RestoreStateHiraki.name);
  }
  if (m_OnEndSendMessage) SendToTag(m_EndSendTag, m_EndSendMessage);
  RestoreObject();
}

void HintPageSet::BackUpObjectState() {
  SendToTag(tags::RoomController, staging::UnDispEffShinyStarPearlForHint);
  SendToTag(tags::CharaBird, staging::UnDispEffJewelForHint);
}

void HintPageSet::RestoreObject() {
  // The flags are read on closing, not stored at the start, so the sparkles follow the state their
  // owners hold now.
  const bool pearl = ReadHintFlag(world(), tags::RoomController, "m_OnEFF_ShinyStarPear", 0) != 0;
  SendToTag(tags::RoomController, pearl ? staging::DispEffShinyStarPearlForHint
                                        : staging::UnDispEffShinyStarPearlForHint);
  const bool jewel = ReadHintFlag(world(), tags::CharaBird, "m_OnEffShinyStar", 0) != 0;
  SendToTag(tags::CharaBird, jewel ? staging::DispEffJewelForHint : staging::UnDispEffJewelForHint);
}

}  // namespace game
