/*
 * Poses a row of buttons to match the code held in shikakeNekoDial. Awake finds them below this
 * object and records their authored angles, and SetInitNekoButton replaces one angle on each, so
 * it needs Awake first.
 */
#include "game/room/NekoButtonController.h"

#include "engine/scene/GameObject.h"
#include "game/core/ApplicationController.h"
#include "game/room/RoomMessages.h"
#include "game/room/RoomParts.h"

namespace game::room {

void NekoButtonController::Describe(engine::TypeBuilder<NekoButtonController>& b) {
  b.Handler(msgs::SetInitNekoButton, &NekoButtonController::SetInitNekoButton);
}

void NekoButtonController::Awake() {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i] = FindPart(*this, &gameObject(), kButtonNames[i], kButtonNames[i]);
    if (buttons_[i]) eulerBK_[i] = buttons_[i]->localEulerAngles();
  }
}

void NekoButtonController::SetInitNekoButton() {
  const auto& code = ApplicationController::Shared().shikakeNekoDial;
  for (std::size_t i = 0; i < buttons_.size() && i < code.size(); ++i) {
    const int state = code[i];
    // A value outside the angle table (a damaged record) leaves its button as it is.
    if (!buttons_[i] || state < 0 || state >= static_cast<int>(m_Kakudo.size())) continue;
    const float angle = m_Kakudo[static_cast<std::size_t>(state)];
    // Starting from the authored angles each time keeps repeated set-ups from adding up. Buttons 0
    // and 1 turn about x, the rest about z: a table angle of 90 gives -90 on buttons 2 and 3 and
    // 90 on those after.
    glm::vec3 euler = eulerBK_[i];
    if (i < 2)
      euler.x = angle;
    else if (i < 4)
      euler.z = -angle;
    else
      euler.z = angle;
    buttons_[i]->SetLocalEulerAngles(euler);
  }
}

}  // namespace game::room
