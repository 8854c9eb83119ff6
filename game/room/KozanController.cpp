/*
 * Switches the mine between lit, dark and glowing by recolouring a table of surfaces and showing
 * or hiding the lamp flame, the glow overlay, the lampHakko object and the sparkle. DispSetKozan
 * applies m_LightStatus at once, while SetKozanLight reads it to pick the next state and starts a
 * fade towards it. Both take their colours from TargetColor and their objects from Parts. A fade
 * writes m_LightStatus when it completes, so until then the status still names the state being
 * left. Fade opens the cinema, and the completion handed to it has to end it or carry it on.
 */
#include "game/room/KozanController.h"

#include <utility>

#include "engine/animation/ObjectTweens.h"
#include "engine/animation/PoseTweens.h"
#include "engine/effects/EffectPool.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/StateQueries.h"
#include "game/room/RoomMessages.h"
#include "game/room/RoomParts.h"

namespace game::room {
namespace {

using engine::Color;
namespace Kozan = Const::Kozan;

// Saved when the first glow fade completes; with it on, later glows just end the cinema.
constexpr int kFirstGlowEvent = 60;
constexpr int kPeriOreOutEvent = 61;
constexpr int kFirstGlowScreen = 733;

// An empty colour means the state does not touch the surface: the ruby ore has no glowing colour,
// so going from dark to glowing it keeps Rgb(46, 5, 5).
struct SurfaceRow {
  const char* path;
  const char* field;
  std::optional<Color> lit, dark, glowing;
};

constexpr Color Rgb(int r, int g, int b) {
  return Color::FromRGBA8(r, g, b, 255);
}

// The rows stand in the order of the Surface enum, which is the index into them: kRubyOre is 6 and
// finds the seventh row, koseki_ruby. A new surface needs its enum value and its row at the same
// position.
const SurfaceRow kSurfaces[KozanController::kSurfaceCount] = {
    {"BakeObj/RoomObj/wall_kozan", "m_WallKozanRenderer", Rgb(255, 255, 255), Rgb(50, 50, 50),
     Rgb(0, 41, 46)},
    {"BakeObj/RoomObj/floor_kozan", "m_FloorKozanRenderer", Rgb(255, 255, 255), Rgb(60, 60, 60),
     Rgb(13, 83, 91)},
    {"BakeNoTokiDakeLightStatic/floor_kozan_horutoko", "m_KozanHorutokoRenderer",
     Rgb(255, 255, 255), Rgb(60, 60, 60), Rgb(13, 83, 91)},
    {"BakeObj/RoomObj/kibako", "m_KibakoRenderer", Rgb(255, 255, 255), Rgb(68, 68, 68),
     Rgb(22, 129, 142)},
    {"NoBakeStaticObj/kozan_lamp", "m_KozanLampRenderer", Rgb(255, 255, 255), Rgb(50, 50, 50),
     Rgb(0, 129, 145)},
    {"NoBakeStaticObj/set_item_lamp_key", "m_SetItemLampKeyRenderer", Rgb(126, 109, 72),
     Rgb(39, 32, 20), Rgb(17, 58, 63)},
    {"NoBakeStaticObj/koseki_ruby", "m_KosekiRubyRenderer", Rgb(113, 12, 12), Rgb(46, 5, 5),
     std::nullopt},
    {"NoBakeStaticObj/takarabako", "m_TakarabakoRenderer", Rgb(255, 255, 255), Rgb(60, 60, 60),
     Rgb(5, 129, 164)},
    {"takarabako_futa/lid", "m_TakarabakoFutaRenderer", Rgb(255, 255, 255), Rgb(60, 60, 60),
     Rgb(5, 129, 164)},
    {"NoBakeStaticObj/floor_kozan_tsutinonaka", "m_KozanTsutinonakaRenderer", Rgb(178, 178, 178),
     Rgb(30, 30, 30), Rgb(3, 39, 43)},
    {"NoBakeStaticObj/kozan_hikari", "m_KozanHikariRenderer", std::nullopt, std::nullopt,
     Rgb(255, 255, 255)},
};

}  // namespace

void KozanController::Describe(engine::TypeBuilder<KozanController>& b) {
  b.Handler(msgs::StartInitProc, &KozanController::StartInitProc)
      .Handler(msgs::DispSetKozan, &KozanController::DispSetKozan)
      .Handler(msgs::SetKozanLight, &KozanController::SetKozanLight)
      .Handler(msgs::DispEffLampFlame, &KozanController::DispEffLampFlame)
      .Handler(msgs::UnDispEffLampFlame, &KozanController::UnDispEffLampFlame)
      .Handler(msgs::DispEffKozanJewelStar, &KozanController::DispEffKozanJewelStar)
      .Handler(msgs::UnDispEffKozanJewelStar, &KozanController::UnDispEffKozanJewelStar)
      .Handler(msgs::DispKozanLampHakko, &KozanController::DispKozanLampHakko);
}

std::optional<Color> KozanController::TargetColor(Surface surface, int lightStatus) {
  if (surface < 0 || surface >= kSurfaceCount) return std::nullopt;
  const SurfaceRow& row = kSurfaces[surface];
  // Any status other than KURAI or HAKKO takes the lit colour, matching the default case of
  // DispSetKozan.
  return lightStatus == Kozan::KURAI   ? row.dark
         : lightStatus == Kozan::HAKKO ? row.glowing
                                       : row.lit;
}

std::array<KozanController::SurfacePath, KozanController::kSurfaceCount>
KozanController::SurfacePaths() {
  std::array<SurfacePath, kSurfaceCount> paths{};
  for (int s = 0; s < kSurfaceCount; ++s)
    paths[s] = {static_cast<Surface>(s), kSurfaces[s].path, kSurfaces[s].field};
  return paths;
}

std::optional<int> KozanController::HintFlag(std::string_view name) const {
  if (name == "m_LightStatus") return m_LightStatus;
  return std::nullopt;
}

int KozanController::LightStatus(const engine::World& world) {
  engine::GameObject* o = world.FindWithTag(tags::KozanController.name);
  const auto* kozan = o ? o->GetComponent<KozanController>() : nullptr;
  return kozan ? kozan->m_LightStatus : Kozan::AKARUI;
}

KozanController::Found& KozanController::Parts() {
  if (!parts_) {
    const engine::GameObject* root = RoomRoot(world());
    // Without the room there is nothing to find yet: ask again next time rather than keep none.
    if (!root) {
      world().log().Once(engine::LogLevel::Warning,
                         "KozanController: no object tagged \"RoomController\" holds the mine's "
                         "surfaces; they are left out until there is one");
      noRoom_ = Found{};
      return noRoom_;
    }
    // The search happens once: from here on parts_ is set and later calls return it without
    // looking again, even for a part that was not found.
    parts_.emplace();
    for (int s = 0; s < kSurfaceCount; ++s)
      parts_->surfaces[s] = FindPart(*this, root, kSurfaces[s].path, kSurfaces[s].field);
    parts_->glowOverlay = parts_->surfaces[kGlowOverlay];
    parts_->lampHakko =
        FindPart(*this, root, "NoBakeStaticObj/kozan_lamp_hakko", "m_KozanLampHakkoObj");
  }
  return *parts_;
}

void KozanController::SetColors(int lightStatus) {
  for (int s = 0; s < kSurfaceCount; ++s)
    if (const auto color = TargetColor(static_cast<Surface>(s), lightStatus))
      SetPartColor(Parts().surfaces[s], *color);
}

void KozanController::SetLightOnKozanRenderer() {
  SetColors(Kozan::AKARUI);
}
void KozanController::SetLightOffKozanRenderer() {
  SetColors(Kozan::KURAI);
}
void KozanController::SetLightHakkoKozanRenderer() {
  SetColors(Kozan::HAKKO);
}

void KozanController::StartInitProc() {
  m_LightStatus = Kozan::AKARUI;
  UnDispEffLampFlame();
  UnDispEffKozanJewelStar();
  // The lit mine shows its burning lamp straight after every set-up.
  DispSetKozan();
}

void KozanController::DispSetKozan() {
  Found& parts = Parts();
  // Each case shows or hides the flame, the sparkle, the overlay and lampHakko explicitly, since
  // the call may follow any state.
  switch (m_LightStatus) {
    case Kozan::KURAI:
      UnDispEffLampFlame();
      SetLightOffKozanRenderer();
      engine::SetActive(parts.glowOverlay, false);
      UnDispEffKozanJewelStar();
      engine::SetActive(parts.lampHakko, false);
      break;
    case Kozan::HAKKO:
      UnDispEffLampFlame();
      SetLightHakkoKozanRenderer();
      engine::SetActive(parts.glowOverlay, true);
      SetPartColor(parts.glowOverlay, Color::White());
      DispEffKozanJewelStar();
      engine::SetActive(parts.lampHakko, true);
      break;
    default:
      DispEffLampFlame();
      SetLightOnKozanRenderer();
      engine::SetActive(parts.glowOverlay, false);
      UnDispEffKozanJewelStar();
      engine::SetActive(parts.lampHakko, false);
      break;
  }
}

void KozanController::SetKozanLight() {
  // The cases name the state being left: AKARUI fades to dark, KURAI to glowing, and anything else
  // back to lit.
  switch (m_LightStatus) {
    case Kozan::AKARUI:
      UnDispEffLampFlame();
      ChangeLightOffKozanRenderer([this] { SendToTag(tags::UIController, msgs::EndCinema); });
      break;
    case Kozan::KURAI:
      ChangeLightHakkoKozanRenderer();
      break;
    default:
      engine::SetActive(Parts().glowOverlay, false);
      UnDispEffKozanJewelStar();
      DispEffLampFlame();
      ChangeLightOnKozanRenderer();
      break;
  }
}

void KozanController::Fade(int lightStatus, std::function<void()> completion) {
  SendToTag(tags::UIController, msgs::StartCinema);
  // Every surface turns together; the fade completes with the walls', 2 s on, whichever of the
  // surfaces the room has.
  auto& tween = engine::NewTweenOn(gameObject()).AppendInterval(kFadeSeconds);
  for (int s = 0; s < kSurfaceCount; ++s) {
    const auto color = TargetColor(static_cast<Surface>(s), lightStatus);
    engine::GameObject* part = Parts().surfaces[s].get();
    auto* renderer = part ? part->GetComponent<engine::MeshRenderer>() : nullptr;
    // A surface sits the fade out when the state has no colour for it or it has no renderer. The
    // overlay has no dark or lit colour, so leaving the glow hides it rather than fading it.
    if (color && renderer)
      tween.Join(engine::MaterialColorTweener(*renderer, *color, kFadeSeconds));
  }
  tween.OnComplete(std::move(completion));
}

// The status is already KURAI when the caller's completion runs. That completion has to end the
// cinema Fade started, as the one from SetKozanLight does; with an empty one nothing here ends it.
void KozanController::ChangeLightOffKozanRenderer(std::function<void()> completion) {
  Fade(Kozan::KURAI, [this, completion = std::move(completion)] {
    m_LightStatus = Kozan::KURAI;
    if (completion) completion();
  });
}

void KozanController::ChangeLightHakkoKozanRenderer() {
  Found& parts = Parts();
  // The overlay is made transparent before it is shown, so that it does not flash up; the fade
  // then carries it from alpha 0 to opaque white.
  SetPartColor(parts.glowOverlay, Color::White(0.0f));
  engine::SetActive(parts.glowOverlay, true);
  engine::SetActive(parts.lampHakko, true);
  Fade(Kozan::HAKKO, [this] {
    m_LightStatus = Kozan::HAKKO;
    DispEffKozanJewelStar();
    GameState& gs = ApplicationController::Shared();
    // EndCinema goes out in this branch alone. On the first glow, saving event 60 and going on to
    // screen 733 take its place, and the saved event sends the next glow through here.
    if (IsEventOn(gs, kFirstGlowEvent)) {
      SendToTag(tags::UIController, msgs::EndCinema);
      return;
    }
    // The first glow: its cinema goes on into the screen that shows it.
    gs.SaveEventInfoProc(world().store(), kFirstGlowEvent);
    SendToTag(tags::PanelWall, msgs::OnScreenButton, kFirstGlowScreen);
  });
}

void KozanController::ChangeLightOnKozanRenderer() {
  Found& parts = Parts();
  // The overlay is hidden before the fade because its row has no lit colour; it would otherwise
  // stay opaque white throughout.
  engine::SetActive(parts.glowOverlay, false);
  engine::SetActive(parts.lampHakko, false);
  Fade(Kozan::AKARUI, [this] {
    m_LightStatus = Kozan::AKARUI;
    SendToTag(tags::UIController, msgs::EndCinema);
  });
}

void KozanController::DispEffLampFlame() {
  auto* pool = engine::EffectPool::Named(world(), kEffectPool);
  // Without this a second call would overwrite lampFlame_ and leave the first flame burning with
  // nothing left to despawn it by.
  engine::DespawnIfSpawned(pool, lampFlame_);
  if (pool)
    lampFlame_ = pool->Spawn("EFF_Lamp_Flame", {-20.0047f, 0.88f, -4.1663f},
                             glm::vec3(-90.0f, 138.77f, 0.0f));
}

void KozanController::UnDispEffLampFlame() {
  engine::DespawnIfSpawned(engine::EffectPool::Named(world(), kEffectPool), lampFlame_);
}

void KozanController::DispEffKozanJewelStar() {
  // With event 61 on this returns before touching jewelStar_, so a sparkle already showing has to
  // be removed through UnDispEffKozanJewelStar.
  if (IsEventOn(ApplicationController::Shared(), kPeriOreOutEvent)) return;
  auto* pool = engine::EffectPool::Named(world(), kEffectPool);
  engine::DespawnIfSpawned(pool, jewelStar_);
  if (pool)
    jewelStar_ = pool->Spawn("EFFKozanJewelStar", {-19.4f, 3.16f, -4.687f}, glm::vec3(0.0f));
}

void KozanController::UnDispEffKozanJewelStar() {
  engine::DespawnIfSpawned(engine::EffectPool::Named(world(), kEffectPool), jewelStar_);
}

// Shows the object without changing m_LightStatus, so the next DispSetKozan in a lit or dark state
// hides it again.
void KozanController::DispKozanLampHakko() {
  engine::SetActive(Parts().lampHakko, true);
}

}  // namespace game::room
