#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace game {

// The title's button group: start for a first game, continue and the switch button when a
// game is saved; the switch button swaps start and continue.
class TitleButtonObj : public engine::Component {
 public:
  engine::ObjectRef m_StartButtonObj;
  engine::ObjectRef m_LoadButtonObj;
  engine::ObjectRef m_MoveButtonObj;

  static void Describe(engine::TypeBuilder<TitleButtonObj>& b);
  void OnEnable() override;
  void OnMoveButton();
};

// The title's button texts: the Arabic pictures replace the texts when the language is Arabic.
class TitleUIObj : public engine::Component {
 public:
  engine::ObjectRef m_StartButtonTextObj;
  engine::ObjectRef m_StartButtonTextARObj;
  engine::ObjectRef m_LoadButtonTextObj;
  engine::ObjectRef m_LoadButtonTextARObj;

  static void Describe(engine::TypeBuilder<TitleUIObj>& b);
  void OnEnable() override { SetLocalize(); }
  void SetLocalize();
};

// Starts a new game (after confirmation when a game is saved).
class StartButton : public engine::Component {
 public:
  bool m_OnButton = false;

  static void Describe(engine::TypeBuilder<StartButton>& b);
  void OnStartButton();
};

// Continues the saved game.
class LoadGameButton : public engine::Component {
 public:
  bool m_OnButton = false;

  static void Describe(engine::TypeBuilder<LoadGameButton>& b);
  void OnLoadGameButton();
};

}  // namespace game
