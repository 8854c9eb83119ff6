#include "game/hints/AnswerBase.h"

#include "engine/scene/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"

namespace game {

void AnswerBase::PlaceButtons() {
  // A frame shared with the hints may carry an answer button; an answer never offers one.
  if (engine::GameObject* answer = gameObject().FindChild("HintAnswerButton"))
    answer->SetActive(false);
  if (!ApplicationController::Shared().onAspect34) return;
  if (m_RightButtonObj) m_RightButtonObj->localPosition = glm::vec3(310, -378, 0);
  if (m_LeftButtonObj) m_LeftButtonObj->localPosition = glm::vec3(-310, -378, 0);
}

void AnswerBase::Closed() {
  RestoreRoom();
  SendTo(gameObject().parent(), msgs::CloseProc);
}

void AnswerJPN::OnEnable() {
  if (ApplicationController::Shared().language != Const::Language::JAPANESE)
    gameObject().SetActive(false);
}

}  // namespace game
