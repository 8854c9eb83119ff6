/*
 * Extends the page set with what a hint needs: an answer button, a camera that may stay where it
 * is, and closing by way of the parent board. PlaceButtons looks up the answer button that
 * SetDispButton and the tap handler use later, so it has to run before them.
 */
#include "game/hints/HintBase.h"

#include "engine/scene/World.h"
#include "game/ads/AdGate.h"
#include "game/audio/AudioMessages.h"
#include "game/core/ApplicationController.h"
#include "game/core/CoreMessages.h"
#include "game/core/Tags.h"
#include "game/core/TapFeedback.h"
#include "game/ui/UIMessages.h"

namespace game {
namespace {

void Place(const engine::ObjectRef& o, float x, float y) {
  if (o) o->localPosition = glm::vec3(x, y, 0.0f);
}

}  // namespace

void HintBase::PlaceButtons() {
  m_AnswerButtonObj = engine::ObjectRef(gameObject().FindChild("HintAnswerButton"));
  if (ApplicationController::Shared().onAspect34) {
    Place(m_RightButtonObj, 310, -378);
    Place(m_LeftButtonObj, -310, -378);
    Place(m_AnswerButtonObj, 310, -378);
  } else {
    Place(m_RightButtonObj, 260, -378);
    Place(m_LeftButtonObj, -260, -378);
    Place(m_AnswerButtonObj, 250, -378);
  }
}

void HintBase::SetCameraPos() {
  if (!m_OnDoNotChangeCamera) HintPageSet::SetCameraPos();
}

void HintBase::SetDispButton() {
  HintPageSet::SetDispButton();
  engine::SetActive(m_AnswerButtonObj, m_OnAnswer && m_PageNo == LastPage());
}

void HintBase::OnAnserButton() {
  // Further taps are dropped until open has run, so one punch cannot ask for two boards.
  if (m_OnButton) return;
  m_OnButton = true;
  SendToTag(tags::AudioMixerController, msgs::PlaySystemButtonTapSound);
  auto open = [this] {
    // The UI controller closes this hint's board before it opens the answer's.
    if (AdsGateBoards(world()))
      SendToTag(tags::UIController, msgs::DispWatchAdsAnswerBoard);
    else
      SendToTag(tags::UIController, msgs::DispAnswerBoard);
    m_OnButton = false;
  };
  engine::GameObject* image =
      m_AnswerButtonObj ? m_AnswerButtonObj->FindChild("AnswerImageObj") : nullptr;
  // The image only carries the punch; without it the board is requested at once, so the button
  // still works.
  if (image)
    PunchTap(*image, kPunch, kPunchSeconds, open);
  else
    open();
}

void HintBase::Closed() {
  SendTo(gameObject().parent(), msgs::CloseProc);
}

}  // namespace game
