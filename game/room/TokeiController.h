#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/TypeInfo.h"

namespace game::room {

// A wall clock whose hands show the device's local time, set every frame. The hour hand moves
// on with the minutes (15:30 is 465 degrees, half past three on the dial).
class TokeiController : public engine::Component {
 public:
  int Type = 2;  // axis of the hands: 0 x, 1 y, any other z
  bool onGyakuKaiten = false;
  int kaiten = 1;

  static void Describe(engine::TypeBuilder<TokeiController>& b);
  void Awake() override;
  void Update() override;

  // The angles last set, in degrees, before they are wrapped onto the dial.
  float hourAngle() const { return hourAngle_; }
  float minuteAngle() const { return minuteAngle_; }

 private:
  engine::ObjectRef tanshin_;  // hour hand
  engine::ObjectRef choshin_;  // minute hand
  float hourAngle_ = 0.0f;
  float minuteAngle_ = 0.0f;
};

}  // namespace game::room
