#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace engine {
class AudioSource;
}

namespace game {

// The alarm that sounds while the diamond is missing, on the audio player of its own object,
// and the room's alarm lights that go with it.
class WarningSoundController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<WarningSoundController>& b);

  void Awake() override;

  void PlayWarningSound();
  void StopWarningSound();

 private:
  engine::AudioSource* alarm_ = nullptr;
};

}  // namespace game
