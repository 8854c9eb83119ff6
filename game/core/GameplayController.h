#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace game {

// Starts play and its background music and keeps the ambient and warning sounds in step.
class GameplayController : public engine::Component {
 public:
  engine::ObjectRef m_AudioSource;  // the object whose audio player plays the music

  static void Describe(engine::TypeBuilder<GameplayController>& b);

  void GameStart();
  void PlayMusic();
  void StopMusic();
  void MoveTitle();
  void MoveGameCler();
};

}  // namespace game
