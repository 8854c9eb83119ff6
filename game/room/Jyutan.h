#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"
#include "game/hints/HintFlags.h"

namespace engine {
class Animator;
class World;
}  // namespace engine

namespace game::room {

// The carpet, turned back by its animation controller (states "close" and "openStatus", the
// trigger "open"). It is closed at every set-up whatever the events say; whether the player has
// turned it back since is `onOpenJyutan`, which screen 220 reads.
class Jyutan : public engine::Component, public HintFlagSource {
 public:
  bool onOpenJyutan = false;

  static void Describe(engine::TypeBuilder<Jyutan>& b);
  void Awake() override;

  void StartInitProc();
  void OpenJyutan();
  void CloseJyutan() { StartInitProc(); }
  void OpenStatusJyutanForHelp();
  void CloseStatusJyutanForHelp();

  // The carpet of the room is turned back; false when there is no carpet.
  static bool IsOpen(const engine::World& world);
  // "onOpenJyutan", for the hint pages that stage the carpet and put it back.
  std::optional<int> HintFlag(std::string_view name) const override;

 private:
  engine::Animator* animator_ = nullptr;
};

}  // namespace game::room
