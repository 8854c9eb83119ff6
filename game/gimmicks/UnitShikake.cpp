/*
 * Carries a lock from creation to its opened state, leaving input and answer to the family through
 * virtual steps. Numbered and direction handlers go through Press to OnPress, while OnOKButton
 * asks HintGatePasses and then InputMatches before it calls Unlock. The flag unlocked_ closes both
 * entry points once the lock is open. Other parts of the game are reached by messages to tagged
 * objects, and progress goes into the shared GameState.
 */
#include "game/gimmicks/UnitShikake.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/audio/AudioMessages.h"
#include "game/core/ApplicationController.h"
#include "game/gimmicks/GimmickMessages.h"

namespace game {

bool SamePlaces(std::span<const int> input, std::span<const int> answer, std::size_t count) {
  // std::equal reads count elements from both spans, so both lengths are checked first. Entries
  // past count are ignored.
  if (input.size() < count || answer.size() < count) return false;
  return std::equal(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(count),
                    answer.begin());
}

bool MetByEmptyInput(std::size_t length, std::span<const int> answer, std::size_t count) {
  // With length and count 3, the answer {0, 0, 0} gives true and {0, 1, 0} false.
  return SamePlaces(std::vector<int>(length, 0), answer, count);
}

GameState& UnitShikake::State() {
  return ApplicationController::Shared();
}

void UnitShikake::Awake() {
  m_GrpButtonObj = Child("GrpButtonObj");
  if (displayGroup_) m_DisplayGroup = Child(displayGroup_);
  Create();
  if (!m_ShowButtonsOnCreate) engine::SetActive(m_GrpButtonObj, false);
  engine::SetActive(m_DisplayGroup, false);
}

void UnitShikake::OnDestroy() {
  Destroyed();
}

void UnitShikake::MoveEnd() {
  SendToTag(tags::UIController, msgs::DispLockImage, true);
  engine::SetActive(m_GrpButtonObj, true);
  engine::SetActive(m_DisplayGroup, true);
}

void UnitShikake::Press(int number) {
  // An opened lock takes no more input: its buttons are gone, and a message sent by a script
  // must not change what the room shows as solved.
  if (unlocked_) return;
  OnPress(number);
}

bool UnitShikake::HintGatePasses() const {
  if (!m_OnHint) return true;
  // An event number outside the table counts as not set, which keeps the gate shut instead of
  // indexing out of bounds.
  const auto isSet = [](int event) {
    return event >= 0 && event < Const::kEventCount &&
           State().eventInfo[static_cast<std::size_t>(event)];
  };
  switch (traits_.hint) {
    case HintForm::None:
      return true;
    case HintForm::Single:
      return isSet(m_HintNo);
    case HintForm::List:
      return std::all_of(m_HintNoList.begin(), m_HintNoList.end(), isSet);
  }
  return true;
}

void UnitShikake::OnOKButton() {
  if (unlocked_) return;
  // The gate comes first, so a right input with an unmet prerequisite still takes the failure path
  // below.
  if (HintGatePasses() && InputMatches()) {
    Unlock();
    return;
  }
  SendToTag(tags::AudioMixerController, msgs::PlayLockKeySound);
  OnWrongInput();
}

void UnitShikake::Unlock() {
  // Set before any message goes out, so presses and OK are already ignored during the steps below
  // and the delayed move.
  unlocked_ = true;
  SendToTag(tags::UIController, msgs::UnlockLockImage);
  engine::SetActive(m_GrpButtonObj, false);
  State().SaveEventInfoProc(world().store(), m_EventNo);
  OnUnlockStep();
  if (traits_.sendMessage && m_OnSendMessage) SendToTag(m_SendTag, m_SendMessage);
  if (traits_.deleteItem && m_OnDeleteItem)
    SendToTag(tags::ItemController, msgs::DeleteItem, m_DeleteItemNo);
  if (m_OnMoveScreenAfterUnlock) {
    SendToTag(tags::PanelWall, msgs::UnDispMoveButton);
    StartCoroutine(MoveAfterUnlock());
  }
}

engine::Co UnitShikake::MoveAfterUnlock() {
  // Classes without the moveTime trait do not describe m_MoveScreenTime, so they wait a fixed
  // second.
  co_await engine::WaitSeconds{traits_.moveTime ? m_MoveScreenTime : 1.0f};
  SendToTag(tags::PanelWall, msgs::OnScreenButton, m_MoveScreenNo);
}

void UnitShikake::PlayTapSound() const {
  SendToTag(tags::AudioMixerController, msgs::PlayButtonTapSound);
}

engine::GameObject* UnitShikake::PartRoot(const std::string& tag) const {
  // Only an empty tag selects the room; a tag that finds nothing does not fall back to it.
  return world().FindWithTag(tag.empty() ? tags::RoomController.name : tag);
}

engine::GameObject* UnitShikake::FindPart(const std::string& path, const std::string& tag) const {
  engine::GameObject* root = PartRoot(tag);
  // An empty path gives nullptr, not the root itself.
  return root && !path.empty() ? root->FindChild(path) : nullptr;
}

engine::GameObject* UnitShikake::Child(const char* path) const {
  return gameObject().FindChild(path);
}

}  // namespace game
