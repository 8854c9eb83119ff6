#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/TypeInfo.h"
#include "game/core/Const.h"
#include "game/hints/HintFlags.h"

namespace engine {
class World;
}

namespace game::room {

// The mine's lighting: lit (the oil lamp burns), dark (the lamp key put it out) and glowing
// (under the black light). It recolours the mine's surfaces for each state, fades between them
// over 2 seconds, and shows the lamp flame, the glow overlay and the sparkle on the hidden ore.
// "SetKozanLight" always goes one step on round lit, dark, glowing, lit; the state changes when
// a fade completes. Not saved: every set-up starts lit, with the lamp burning.
class KozanController : public engine::Component, public HintFlagSource {
 public:
  // The surfaces recoloured, under the room root.
  enum Surface {
    kWalls,
    kFloor,
    kSpotToDig,
    kWoodenBox,
    kLamp,
    kLampKey,
    kRubyOre,
    kChest,
    kChestLid,
    kHoleInside,
    kGlowOverlay,
    kSurfaceCount
  };
  static constexpr float kFadeSeconds = 2.0f;

  int m_LightStatus = Const::Kozan::AKARUI;

  static void Describe(engine::TypeBuilder<KozanController>& b);

  void StartInitProc();
  void DispSetKozan();
  void SetKozanLight();
  void DispEffLampFlame();
  void UnDispEffLampFlame();
  void DispEffKozanJewelStar();
  void UnDispEffKozanJewelStar();
  void DispKozanLampHakko();

  // The fades, also called directly (the lamp key dims the mine with an action of its own).
  void ChangeLightOffKozanRenderer(std::function<void()> completion);
  void ChangeLightHakkoKozanRenderer();
  void ChangeLightOnKozanRenderer();
  void SetLightOnKozanRenderer();
  void SetLightOffKozanRenderer();
  void SetLightHakkoKozanRenderer();

  // The colour of a surface in a state; none where the state leaves the surface as it is.
  static std::optional<engine::Color> TargetColor(Surface surface, int lightStatus);
  struct SurfacePath {
    Surface surface;
    const char* path;
    const char* field;
  };
  // Where each surface is found below the room root, and the field that holds it.
  static std::array<SurfacePath, kSurfaceCount> SurfacePaths();
  // The lighting of the room's mine; lit when it has none.
  static int LightStatus(const engine::World& world);
  // "m_LightStatus", for the hint pages of the mine that light the lamp only when it burns.
  std::optional<int> HintFlag(std::string_view name) const override;

  const engine::ObjectRef& surface(Surface s) { return Parts().surfaces[s]; }
  const engine::ObjectRef& lampFlame() const { return lampFlame_; }
  const engine::ObjectRef& jewelStar() const { return jewelStar_; }

 private:
  struct Found {
    std::array<engine::ObjectRef, kSurfaceCount> surfaces;
    engine::ObjectRef glowOverlay;
    engine::ObjectRef lampHakko;
  };
  // The surfaces are found below the room root the first time they are needed, so that the
  // controller may sit anywhere and wake before the room does.
  Found& Parts();
  void SetColors(int lightStatus);
  void Fade(int lightStatus, std::function<void()> completion);

  std::optional<Found> parts_;
  Found noRoom_;  // what Parts() gives while the room is not there: nothing
  engine::ObjectRef lampFlame_;
  engine::ObjectRef jewelStar_;
};

}  // namespace game::room
