#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/audio/AudioMessages.h"
#include "game/items/ItemMessages.h"
#include "game/room/RoomController.h"
#include "game/room/RoomParts.h"
#include "game/room/RoomStoryMessages.h"

namespace game::room {

namespace {

// The height of the diamond stand when something may stand on it.
constexpr float kStandUpY = 0.2474f;
// Swings of the alarm lamp per second, each from one colour to the other.
constexpr float kAlertSwingsPerSecond = 1.7f;

}  // namespace

void RoomController::DescribeDisplayServices(engine::TypeBuilder<RoomController>& b) {
  using R = RoomController;
  b.Handler(msgs::UnDispGetItemObj, &R::UnDispGetItemObj)
      .Handler(msgs::DispSetItemObj, &R::DispSetItemObj)
      .Handler(msgs::UnDispSetItemObj, &R::UnDispSetItemObj)
      .Handler(msgs::KinkoDiaOiteiru, &R::KinkoDiaOiteiru)
      .Handler(msgs::KinkoDiaNashi, &R::KinkoDiaNashi)
      .Handler(msgs::StartKinkoAlert, &R::StartKinkoAlert)
      .Handler(msgs::StopKinkoAlert, &R::StopKinkoAlert);
}

void RoomController::UnDispGetItemObj(int item) {
  // An item number the list does not reach changes nothing.
  if (item < 0 || static_cast<std::size_t>(item) >= m_GetItemObj.size()) return;
  engine::SetActive(m_GetItemObj[static_cast<std::size_t>(item)], false);
}

void RoomController::DispSetItemObj(int eventNo) {
  for (const SetItemInfo& info : setItemInfo)
    if (info.eventNo == eventNo) engine::SetActive(info.setItemObj, true);
}

void RoomController::UnDispSetItemObj(int eventNo) {
  for (const SetItemInfo& info : setItemInfo)
    if (info.eventNo == eventNo) engine::SetActive(info.setItemObj, false);
}

void RoomController::KinkoDiaOiteiru() {
  if (engine::GameObject* stand = m_KinkoDiaUgokuDaiObj.get())
    stand->localPosition = {kinkoDiaUgokuDaiPosBK_.x, kStandUpY, kinkoDiaUgokuDaiPosBK_.z};
  SetKinkoLamp(CONST_ON_KINKO_LAMP);
}

void RoomController::KinkoDiaNashi() {
  engine::SetActive(m_GetItemBigDiaObj, false);
  engine::SetActive(m_SetItemBigDiaNisemonoObj, false);
  if (engine::GameObject* stand = m_KinkoDiaUgokuDaiObj.get())
    stand->localPosition = kinkoDiaUgokuDaiPosBK_;
  SetKinkoLamp(CONST_OFF_KINKO_LAMP);
}

void RoomController::StartKinkoAlert() {
  SetKinkoLamp(CONST_OFF_KINKO_LAMP);
  m_KinkoAlertLerpedColor = CONST_OFF_KINKO_LAMP;
  m_KinkoAlertTimer = 0.0f;
  m_OnToAlert = true;
  m_OnKinkoAlert = true;
}

// The lamp keeps the colour it had when the alarm stopped.
void RoomController::StopKinkoAlert() {
  m_OnKinkoAlert = false;
}

// The alarm lamp swings between red and dark red on the game clock while the alarm sounds.
void RoomController::Update() {
  if (!m_OnKinkoAlert) return;
  m_KinkoAlertTimer += world().deltaTime() * kAlertSwingsPerSecond;
  const float t = std::clamp(m_KinkoAlertTimer, 0.0f, 1.0f);
  m_KinkoAlertLerpedColor = m_OnToAlert
                                ? engine::Lerp(CONST_OFF_KINKO_LAMP, CONST_ALERT_KINKO_LAMP, t)
                                : engine::Lerp(CONST_ALERT_KINKO_LAMP, CONST_OFF_KINKO_LAMP, t);
  SetKinkoLamp(m_KinkoAlertLerpedColor);
  if (m_KinkoAlertTimer >= 1.0f) {
    m_KinkoAlertTimer = 0.0f;
    m_OnToAlert = !m_OnToAlert;
  }
}

}  // namespace game::room
