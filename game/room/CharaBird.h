#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/TypeInfo.h"
#include "game/hints/HintFlags.h"

namespace engine {
class Animator;
class AudioSource;
class World;
}  // namespace engine

namespace game::room {

// The shop's bird. At one step of the story it flies to the high shelf, pecks jewel 1 loose,
// turns round, carries the jewel down in its right foot and drops it into its nest; between
// steps it idles with little random movements and chirps every 75 s on shop screens. Its
// animation controller calls it back at the ends of the "tutuku", "furimuku" and "idle" clips.
// Restored from events 12 (the flight has begun) and 13 (jewel 1 taken).
class CharaBird : public engine::Component, public HintFlagSource {
 public:
  static constexpr int kFlightEvent = 12;
  static constexpr int kJewelTakenEvent = 13;
  static constexpr float kChirpSeconds = 75.0f;
  static constexpr glm::vec3 kNestPos{4.4091f, 1.1516f, 5.6939f};
  static constexpr glm::vec3 kNestEuler{-50.7f, 90.0f, -108.22f};

  bool m_OnEffShinyStar = false;
  bool m_OnTori = false;
  float m_Timer = 0.0f;

  static void Describe(engine::TypeBuilder<CharaBird>& b);
  void Awake() override;
  void Update() override;

  void StartInitProc();
  void StartFly();
  void EndTutuku();
  void EndFurimuku();
  void EndIdle();
  void StartToriSound();
  void StopToriSound() { m_OnTori = false; }
  void SetPosJewelTsuboSu();
  void DispEffJewel();
  void UnDispEffJewel();
  void DispEffJewelForHint();
  void UnDispEffJewelForHint();
  void UnDispJewel();

  // The sparkle flag of the room's bird, read by the hint pages; false when there is no bird.
  static bool EffShinyStarShown(const engine::World& world);
  // "m_OnEffShinyStar", for the hint pages that put the sparkle back.
  std::optional<int> HintFlag(std::string_view name) const override;
  // How often the bird has chirped: its sound source keeps no count of its own.
  int chirps() const { return chirps_; }

 private:
  void Chirp();
  engine::Co TriggerLater(const char* trigger);
  engine::Co GoToNest();

  engine::Animator* m_BirdAnime = nullptr;
  engine::AudioSource* sound_ = nullptr;
  glm::vec3 m_PosBK{0.0f};
  glm::quat m_RotateBK{1.0f, 0.0f, 0.0f, 0.0f};
  engine::ObjectRef m_GetItemJewelObj;
  engine::ObjectRef jewelParent_;  // where the jewel lives in the room when the bird lets it go
  glm::vec3 m_GetItemJewelPosBK{0.0f};
  glm::quat m_GetItemJewelRotateBK{1.0f, 0.0f, 0.0f, 0.0f};
  engine::ObjectRef m_LowLegREndObj;
  engine::ObjectRef m_EffShinyStar;
  int chirps_ = 0;
};

}  // namespace game::room
