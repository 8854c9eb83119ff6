/*
 * Turns two hand objects to the device's local time. Awake finds the hands and fixes the
 * direction, and Update recomputes both angles from scratch each frame, so no error builds up. A
 * hand that was not found is skipped.
 */
#include "game/room/TokeiController.h"

#include <glm/glm.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldPose.h"
#include "game/room/RoomParts.h"

namespace game::room {

void TokeiController::Describe(engine::TypeBuilder<TokeiController>& b) {
  b.Field("Type", &TokeiController::Type).Field("onGyakuKaiten", &TokeiController::onGyakuKaiten);
}

void TokeiController::Awake() {
  // Read once here, so changing onGyakuKaiten later does not reverse the hands.
  kaiten = onGyakuKaiten ? -1 : 1;
  tanshin_ = FindPart(*this, &gameObject(), "tokei_hari_tanshin", "tanshin");
  choshin_ = FindPart(*this, &gameObject(), "tokei_hari_choshin", "choshin");
}

void TokeiController::Update() {
  const engine::LocalTime now = world().device().LocalTimeNow();
  hourAngle_ = static_cast<float>(kaiten) * (static_cast<float>(now.hour) / 12.0f * 360.0f +
                                             static_cast<float>(now.minute) / 60.0f * 30.0f);
  // Seconds are not used, so the hand jumps 6 degrees a minute: at 45 minutes it is at 270, or
  // -270 when reversed.
  minuteAngle_ = static_cast<float>(kaiten) * static_cast<float>(now.minute) / 60.0f * 360.0f;
  const int axis = Type == 0 ? 0 : Type == 1 ? 1 : 2;
  auto set = [axis](const engine::ObjectRef& hand, float angle) {
    if (!hand) return;
    glm::vec3 euler(0.0f);
    euler[axis] = angle;
    engine::SetWorldEulerAngles(*hand.get(), euler);
  };
  set(tanshin_, hourAngle_);
  set(choshin_, minuteAngle_);
}

}  // namespace game::room
