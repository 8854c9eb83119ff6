#include "game/hints/HintButton.h"

#include "engine/scene/World.h"
#include "game/ads/AdGate.h"
#include "game/audio/AudioMessages.h"
#include "game/core/ApplicationController.h"
#include "game/core/CoreMessages.h"
#include "game/core/Tags.h"
#include "game/core/TapFeedback.h"
#include "game/hints/HintMessages.h"
#include "game/ui/UIMessages.h"

namespace game {

void HintButton::Describe(engine::TypeBuilder<HintButton>& b) {
  b.Field("m_HintImageObj", &HintButton::m_HintImageObj);
  b.Handler(taps::OnHintButton, &HintButton::OnHintButton);
}

void HintButton::OnHintButton() {
  if (ApplicationController::Shared().onMoveLock || m_OnButton) return;
  SendToTag(tags::AudioMixerController, msgs::PlaySystemButtonTapSound);
  m_OnButton = true;
  auto open = [this] {
    m_OnButton = false;
    // A move begun while the button punched has the screen now: a board opened over its glide
    // would hand the glide's lock back when it closes, after the glide had freed the input.
    if (ApplicationController::Shared().onMoveLock) return;
    SendToTag(tags::UIController,
              AdsGateBoards(world()) ? msgs::DispWatchAdsBoard : msgs::DispHintBoard);
  };
  if (engine::GameObject* image = m_HintImageObj.get())
    PunchTap(*image, kPunch, kPunchSeconds, open);
  else
    open();
}

}  // namespace game
