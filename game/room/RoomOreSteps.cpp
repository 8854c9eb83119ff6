// The mine's ores and rock, the working stand that cracks them, the furnace that heats jewels
// and burns the rock, the spot dug in the mine floor, and the lamp key that puts the mine's
// light out.

#include <array>
#include <utility>

#include "engine/animation/ObjectTweens.h"
#include "engine/animation/PoseTweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Coroutine.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/items/ItemController.h"
#include "game/room/KozanController.h"
#include "game/room/RoomChainTweens.h"
#include "game/room/RoomController.h"
#include "game/room/RoomMessages.h"
#include "game/room/RoomStoryMessages.h"

namespace game::room {

namespace {

using Const::Item::JEWEL_2;
using Const::Item::JEWEL_2_HEAT;
using Const::Item::KOSEKI;
using Const::Item::KOSEKI_PERI;
using Const::Item::PICKEL;
using Const::Item::ROCK;

// glm's quaternion constructor takes w first, so this is no rotation at all; ResetPosKobutsuHammer
// puts the tools back to it.
constexpr glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

// The pickaxe: where each swing starts, where its hits land and where the view goes after.
struct PickelSwing {
  // A local position, given to the pickaxe before its first swing.
  glm::vec3 start;
  // Where RockHit spawns its effect; it doesn't steer the pickaxe, so moving one of the two points
  // means checking the other.
  glm::vec3 hit;
  int screen;
};
constexpr PickelSwing kRubySwing{{-16.49f, 0.09f, -2.78f}, {-16.245f, 0.896f, -3.871f}, 712};
constexpr PickelSwing kPeriSwing{{-19.79f, 2.532f, -1.0f}, {-19.511f, 3.27f, -2.07f}, 741};
constexpr PickelSwing kRockSwing{{-16.49f, 2.853f, -1.675f}, {-16.245f, 3.626f, -2.639f}, 751};
constexpr glm::vec3 kPickelRest{0.0f, -16.18f, 0.0f};
// The poses share the y angle and differ in x alone: a strike goes from 13.07 to -31.6, a sweep of
// 44.67 degrees.
constexpr glm::vec3 kPickelRaised{13.07f, -16.18f, 0.0f};
constexpr glm::vec3 kPickelStruck{-31.6f, -16.18f, 0.0f};
constexpr float kPickelRaiseSeconds = 1.0f;
constexpr float kPickelStrikeSeconds = 0.3f;
// Sets the length of the whole chain: 3 x (1.0 + 0.3) + 0.5 = 4.4 seconds until the view changes.
constexpr int kPickelStrikes = 3;

// What the broken-out pieces mark.
constexpr int kRubyOreOutEvent = 41;
// Each ore raises its own event and tests the other's. If the ruby ore comes out first, 41 goes on
// while 61 is off and the pickaxe stays; the second ore then finds 41 on and the pickaxe is
// deleted.
constexpr int kPeriOreOutEvent = 61;
constexpr int kRubyOreScreen = 710;
constexpr int kMineScreen = 700;

// The working stand.
enum StandPiece { kStandRubyOre, kStandPeriOre, kStandRock };
constexpr int kStandScreen = 570;
struct ToolPose {
  glm::vec3 position;
  glm::vec3 euler;
};
// Hammer, chisel 1, chisel 2 in poses 1 (and 3) and 2.
constexpr std::array<std::array<ToolPose, 3>, 2> kToolPoses{{
    {{{{-3.416f, 1.412f, -18.802f}, {39.153f, -33.824f, -42.179f}},
      {{-2.835f, 1.584f, -18.887f}, {-132.691f, -115.118f, 98.208f}},
      {{-3.124f, 1.706f, -18.873f}, {-54.974f, -17.973f, 18.088f}}}},
    {{{{-3.242f, 1.418f, -18.565f}, {30.455f, -12.223f, -79.571f}},
      {{-2.813f, 1.556f, -18.576f}, {-13.485f, 37.306f, -105.361f}},
      {{-3.169f, 1.804f, -19.007f}, {-39.197f, -153.707f, 106.848f}}}},
}};
// Applied in pose 1 and left alone by poses 2 and 3, so the tools stay enlarged until
// ResetPosKobutsuHammer sets the scale back to 1.
constexpr float kToolWorkScale = 1.2f;

// The furnace.
constexpr glm::vec3 kFurnaceDoorClose{110.0f, 0.0f, 0.0f};
constexpr float kFurnaceDoorSeconds = 0.8f;
constexpr int kFurnaceScreen = 591;
constexpr int kJewel2InFurnaceEvent = 63;
constexpr int kJewel2HeatTakenEvent = 82;

// The lamp key.
constexpr glm::vec3 kLampKeyInLamp{-20.06644f, 0.7740089f, -4.101076f};
constexpr glm::vec3 kLampKeyTurned{0.0f, -43.217f, 180.0f};
constexpr int kDarkMineScreen = 720;

}  // namespace

// Binds the messages to the steps below. Shared helpers such as SwingPickel, WorkStand and
// OpenFurnace aren't bound here; the handlers call them with the values that tell one case from
// another.
void RoomController::DescribeOreSteps(engine::TypeBuilder<RoomController>& b) {
  using R = RoomController;
  b.Handler(msgs::UsePickelForRuby, &R::UsePickelForRuby)
      .Handler(msgs::UsePickelForPeri, &R::UsePickelForPeri)
      .Handler(msgs::UsePickelForRock, &R::UsePickelForRock)
      .Handler(msgs::DispEffRockHit, &R::DispEffRockHit)
      .Handler(msgs::DispEffRockHitForPeri, &R::DispEffRockHitForPeri)
      .Handler(msgs::DispEffRockHitForRock, &R::DispEffRockHitForRock)
      .Handler(msgs::GetRubyKoseki, &R::GetRubyKoseki)
      .Handler(msgs::GetPeri, &R::GetPeri)
      .Handler(msgs::GetRock, &R::GetRock)
      .Handler(msgs::KakoKoseki, &R::KakoKoseki)
      .Handler(msgs::KakoKosekiPeri, &R::KakoKosekiPeri)
      .Handler(msgs::KakoRock, &R::KakoRock)
      .Handler(msgs::SetPosKobutsuHammer1, &R::SetPosKobutsuHammer1)
      .Handler(msgs::SetPosKobutsuHammer2, &R::SetPosKobutsuHammer2)
      .Handler(msgs::SetPosKobutsuHammer3, &R::SetPosKobutsuHammer3)
      .Handler(msgs::ResetPosKobutsuHammer, &R::ResetPosKobutsuHammer)
      .Handler(msgs::DispEffRepair, &R::DispEffRepair)
      .Handler(msgs::UnDispGetItemJewel3Kanetsumae, &R::UnDispGetItemJewel3Kanetsumae)
      .Handler(msgs::UnDispGetItemJewel4, &R::UnDispGetItemJewel4)
      .Handler(msgs::UnDispKakoDaiRock, &R::UnDispKakoDaiRock)
      .Handler(msgs::SetJewel3, &R::SetJewel3)
      .Handler(msgs::SetJewel2, &R::SetJewel2)
      .Handler(msgs::SetRock, &R::SetRock)
      .Handler(msgs::HeatJewel3, &R::HeatJewel3)
      .Handler(msgs::HeatJewel2, &R::HeatJewel2)
      .Handler(msgs::HeatRock, &R::HeatRock)
      .Handler(msgs::OpenKanetsuHatchForJewel3, &R::OpenKanetsuHatchForJewel3)
      .Handler(msgs::OpenKanetsuHatchForJewel2, &R::OpenKanetsuHatchForJewel2)
      .Handler(msgs::OpenKanetsuHatchForRock, &R::OpenKanetsuHatchForRock)
      .Handler(msgs::DispEffHeatFire, &R::DispEffHeatFire)
      .Handler(msgs::DispEffHeatJewelStar, &R::DispEffHeatJewelStar)
      .Handler(msgs::GetJewel2Heat, &R::GetJewel2Heat)
      .Handler(msgs::HoruKozanTsutiYama, &R::HoruKozanTsutiYama)
      .Handler(msgs::UseLampKey, &R::UseLampKey);
}

// ---- The pickaxe ----

void RoomController::UsePickelForRuby() {
  SwingPickel(kRubySwing.start, kRubySwing.hit, kRubySwing.screen);
}
void RoomController::UsePickelForPeri() {
  SwingPickel(kPeriSwing.start, kPeriSwing.hit, kPeriSwing.screen);
}
void RoomController::UsePickelForRock() {
  SwingPickel(kRockSwing.start, kRockSwing.hit, kRockSwing.screen);
}

// Places the pickaxe at once and queues the rest on a tween, so it returns before the first blow
// lands. The item itself isn't given here; that is left to the Get handlers, which go through
// TakeFromWall.
void RoomController::SwingPickel(const glm::vec3& start, const glm::vec3& hit, int screen) {
  engine::GameObject* pickel = m_AnimeItemPickelObj.get();
  // A missing pickaxe skips the placing alone: the chain below is still built, so the hits and the
  // screen change come all the same.
  if (pickel) {
    pickel->localPosition = start;
    pickel->SetLocalEulerAngles(kPickelRest);
    pickel->SetActive(true);
  }
  auto& tween = engine::NewTweenOn(gameObject());
  // One raise, one strike and one hit per round, in that order, so sound and effect come as the
  // strike ends. The callback copies hit, as it runs long after the caller's reference was passed
  // in.
  for (int i = 0; i < kPickelStrikes; ++i) {
    tween
        .Append(PartOrWait(m_AnimeItemPickelObj, kPickelRaiseSeconds,
                           [](engine::GameObject& p) {
                             return engine::WorldRotateTweener(p, kPickelRaised,
                                                               kPickelRaiseSeconds);
                           }))
        .Append(PartOrWait(m_AnimeItemPickelObj, kPickelStrikeSeconds,
                           [](engine::GameObject& p) {
                             return engine::WorldRotateTweener(p, kPickelStruck,
                                                               kPickelStrikeSeconds);
                           }))
        .AppendCallback([this, hit] { RockHit(hit); });
  }
  // Half a second lets the last hit be seen; the pickaxe is hidden before the view moves on, so it
  // doesn't hang in the next one.
  tween.AppendInterval(0.5f).AppendCallback([this, screen] {
    engine::SetActive(m_AnimeItemPickelObj, false);
    GoToScreen(screen);
  });
}

// The sound and effect of one blow, used by the swing chain and by the DispEffRockHit handlers,
// which show a hit without moving the pickaxe.
void RoomController::RockHit(const glm::vec3& hit) {
  SendToTag(tags::AudioMixerController, msgs::PlayPickelSound);
  SpawnEffect("EFF_RockHit", hit, glm::vec3(0.0f));
}

void RoomController::DispEffRockHit() {
  RockHit(kRubySwing.hit);
}
void RoomController::DispEffRockHitForPeri() {
  RockHit(kPeriSwing.hit);
}
void RoomController::DispEffRockHitForRock() {
  RockHit(kRockSwing.hit);
}

// ---- Pieces broken out of the wall ----

void RoomController::GetRubyKoseki() {
  RaiseEvent(kRubyOreOutEvent);
  TakeFromWall(KOSEKI, kPeriOreOutEvent, kRubyOreScreen);
}

void RoomController::GetPeri() {
  RaiseEvent(kPeriOreOutEvent);
  TakeFromWall(KOSEKI_PERI, kRubyOreOutEvent, kMineScreen);
}

void RoomController::GetRock() {
  // No event: a new rock can be broken out whenever the last one is gone.
  TakeFromWall(ROCK, 0, kMineScreen);
}

// Settles what becomes of the pickaxe, then hands over the piece and changes the view. The caller
// raises the piece's own event first; otherOreEvent is the one that tells whether the other ore is
// out as well.
void RoomController::TakeFromWall(int item, int otherOreEvent, int screen) {
  // Zero stands for no other ore, as GetRock passes it, so breaking out rock never uses up the
  // pickaxe.
  if (otherOreEvent != 0 && EventOn(otherOreEvent)) {
    SendToTag(tags::ItemController, msgs::DeleteItem, PICKEL);
  } else {
    GameState& gs = ApplicationController::Shared();
    // The pickaxe goes back to being merely owned. The shared state is changed before the save
    // call, which is given the store and not the new value.
    gs.itemInfo[PICKEL] = Const::ItemInfo::GET_ITEM;
    gs.SaveItemInfoProc(world().store());
    // The pickaxe stays in the bar, no longer selected: its cell loses the selection frame.
    if (ItemController* bar = ItemController::Find(world()))
      bar->SendToCells(msgs::UnDispFrameImageFromZoomBoard.name);
  }
  SendToTag(tags::ItemController, msgs::GetItem, item);
  GoToScreen(screen);
}

// ---- The working stand ----

void RoomController::KakoKoseki() {
  WorkStand(kStandRubyOre);
}
void RoomController::KakoKosekiPeri() {
  WorkStand(kStandPeriOre);
}
void RoomController::KakoRock() {
  WorkStand(kStandRock);
}

// Plays the work on one piece in 3.5 seconds: the piece shows at once, the effect comes at 0.5,
// poses 1, 2 and 3 at 1.0, 1.5 and 2.0, the tools go back at 2.5 and the view changes at 3.5.
void RoomController::WorkStand(int kind) {
  // Any kind other than the two ores falls through to the rock, so a new StandPiece needs its own
  // branch here and in the step that cracks the ores.
  const engine::ObjectRef* shown = kind == kStandRubyOre   ? &m_SetItemKosekiObj
                                   : kind == kStandPeriOre ? &m_SetItemKosekiPeriObj
                                                           : &m_SetKakoItemRockObj;
  engine::SetActive(*shown, true);
  auto& tween = engine::NewTweenOn(gameObject());
  tween.AppendInterval(0.5f)
      .AppendCallback([this] { DispEffRepair(); })
      .AppendInterval(0.5f)
      .AppendCallback([this] { SetHammerPose(1); })
      .AppendInterval(0.5f)
      .AppendCallback([this] { SetHammerPose(2); })
      .AppendInterval(0.5f)
      .AppendCallback([this, kind] {
        SetHammerPose(3);
        // The ores crack open; the rock stays whole on the stand.
        if (kind == kStandRubyOre) {
          // The whole ore goes in the same step as its fragments and jewel appear, so the two are
          // not seen together. The jewel stays on show until its UnDisp handler hides it.
          engine::SetActive(m_SetItemKosekiObj, false);
          engine::SetActive(m_KosekiKakeraObj, true);
          engine::SetActive(m_GetItemJewel3KanetsumaeObj, true);
        } else if (kind == kStandPeriOre) {
          engine::SetActive(m_SetItemKosekiPeriObj, false);
          engine::SetActive(m_KosekiKakeraPeriObj, true);
          engine::SetActive(m_GetItemJewel4Obj, true);
        }
      })
      .AppendInterval(0.5f)
      .AppendCallback([this] { ResetPosKobutsuHammer(); })
      .AppendInterval(1.0f)
      .AppendCallback([this] { GoToScreen(kStandScreen); });
}

void RoomController::SetPosKobutsuHammer1() {
  SetHammerPose(1);
}
void RoomController::SetPosKobutsuHammer2() {
  SetHammerPose(2);
}
void RoomController::SetPosKobutsuHammer3() {
  SetHammerPose(3);
}

// Moves the three tools together into one working pose. WorkStand runs through the poses in order,
// and the SetPosKobutsuHammer handlers set a single one.
void RoomController::SetHammerPose(int pose) {
  // Other numbers are ignored; without this, pose 0 or 4 would quietly be shown as pose 1.
  if (pose < 1 || pose > 3) return;
  // The table holds two rows for three poses: pose 2 reads row 1, while poses 1 and 3 both read
  // row 0, which brings the tools back to where they began.
  const auto& poses = kToolPoses[pose == 2 ? 1 : 0];
  // The order must match the columns of kToolPoses: hammer, chisel 1, chisel 2.
  const std::array<engine::GameObject*, 3> tools{m_KobutsuHammerObj.get(), m_Tagane1Obj.get(),
                                                 m_Tagane2Obj.get()};
  for (std::size_t i = 0; i < tools.size(); ++i) {
    if (!tools[i]) continue;
    tools[i]->localPosition = poses[i].position;
    tools[i]->SetLocalEulerAngles(poses[i].euler);
    if (pose == 1) tools[i]->localScale = glm::vec3(kToolWorkScale);
  }
}

// Only the positions come from remembered values; rotation and scale return to fixed defaults,
// which undoes the angles and the enlargement set by SetHammerPose.
void RoomController::ResetPosKobutsuHammer() {
  const std::array<std::pair<engine::GameObject*, glm::vec3>, 3> tools{{
      {m_KobutsuHammerObj.get(), kobutsuHammerPosBK_},
      {m_Tagane1Obj.get(), tagane1PosBK_},
      {m_Tagane2Obj.get(), tagane2PosBK_},
  }};
  for (const auto& [tool, rest] : tools) {
    if (!tool) continue;
    tool->localPosition = rest;
    tool->localRotation = kIdentity;
    tool->localScale = glm::vec3(1.0f);
  }
}

void RoomController::DispEffRepair() {
  SendToTag(tags::AudioMixerController, msgs::PlayKakoKosekiSound);
  SpawnEffect("EFF_Repair", {-3.082f, 1.528f, -18.795f}, {90.0f, 0.0f, 0.0f});
}

void RoomController::UnDispGetItemJewel3Kanetsumae() {
  engine::SetActive(m_GetItemJewel3KanetsumaeObj, false);
}
void RoomController::UnDispGetItemJewel4() {
  engine::SetActive(m_GetItemJewel4Obj, false);
}
void RoomController::UnDispKakoDaiRock() {
  engine::SetActive(m_SetKakoItemRockObj, false);
}

// ---- The furnace ----

void RoomController::SetJewel3() {
  LoadFurnace(m_SetItemJewel3KanetsumaeObj, 574);
}
void RoomController::SetJewel2() {
  LoadFurnace(m_SetItemJewel2Obj, 593);
}
void RoomController::SetRock() {
  LoadFurnace(m_SetItemRockObj, 597);
}

// Shows the piece first and then shuts the door on it: 0.5 seconds of waiting, 0.8 of turning, so
// the view starts to move after 1.3 seconds.
void RoomController::LoadFurnace(const engine::ObjectRef& piece, int screen) {
  engine::SetActive(piece, true);
  auto& tween = engine::NewTweenOn(gameObject());
  tween.AppendInterval(0.5f).AppendCallback(
      [this] { SendToTag(tags::AudioMixerController, msgs::PlayTorokkoSharinSound); });
  // Only the x angle of kFurnaceDoorClose is used, here as +110 and in OpenFurnace as -110, so the
  // opening undoes the closing.
  tween.Append(PartOrWait(m_KanetsukiHatchObj, kFurnaceDoorSeconds, [](engine::GameObject& door) {
    return engine::TurnAboutOwnAxisTweener(door, 0, kFurnaceDoorClose.x, kFurnaceDoorSeconds);
  }));
  tween.OnComplete([this, screen] { MoveScreen(screen, 1.0f); });
}

void RoomController::HeatJewel3() {
  HeatFurnace(575);
}
void RoomController::HeatJewel2() {
  HeatFurnace(594);
}
void RoomController::HeatRock() {
  HeatFurnace(598);
}

// Fire and camera move start together. The door isn't touched here; the OpenKanetsuHatch handlers
// open it later.
void RoomController::HeatFurnace(int screen) {
  DispEffHeatFire();
  MoveScreen(screen, 1.0f);
}

void RoomController::OpenKanetsuHatchForJewel3() {
  // The swap comes before the door begins to turn, so the heated jewel is already in place when
  // the inside comes into view.
  engine::SetActive(m_SetItemJewel3KanetsumaeObj, false);
  engine::SetActive(m_GetItemJewel3Obj, true);
  OpenFurnace([this] {
    DispEffHeatJewelStar();
    GoToScreen(kFurnaceScreen);
  });
}

void RoomController::OpenKanetsuHatchForJewel2() {
  engine::SetActive(m_SetItemJewel2Obj, false);
  engine::SetActive(m_GetItemJewel2HeatObj, true);
  OpenFurnace([this] {
    DispEffHeatJewelStar();
    GoToScreen(kFurnaceScreen);
  });
}

void RoomController::OpenKanetsuHatchForRock() {
  // The furnace burns the rock to nothing.
  engine::SetActive(m_SetItemRockObj, false);
  // The smoke starts along with the door, not after it, unlike the jewels' sparkle, which waits
  // until the door is open.
  SpawnEffect("EFFRockSmoke", {-4.781f, 1.316f, -19.401f}, {-90.0f, 0.0f, 0.0f});
  OpenFurnace([this] { GoToScreen(kFurnaceScreen); });
}

// Takes whenOpen by value and moves it into the tween, because it runs after this call has
// returned and the caller's temporary is gone.
void RoomController::OpenFurnace(std::function<void()> whenOpen) {
  SendToTag(tags::AudioMixerController, msgs::PlayTorokkoSharinSound);
  auto& tween = engine::NewTweenOn(gameObject());
  tween.Append(PartOrWait(m_KanetsukiHatchObj, kFurnaceDoorSeconds, [](engine::GameObject& door) {
    return engine::TurnAboutOwnAxisTweener(door, 0, -kFurnaceDoorClose.x, kFurnaceDoorSeconds);
  }));
  tween.OnComplete(std::move(whenOpen));
}

void RoomController::DispEffHeatFire() {
  SendToTag(tags::AudioMixerController, msgs::PlayKanetsuKosekiSound);
  SpawnEffect("EFF_HeatFire", {-4.746f, 1.247f, -19.43f}, {-90.0f, 0.0f, 0.0f});
}

void RoomController::DispEffHeatJewelStar() {
  SpawnEffect("EFFHeatJewelStar", {-4.757f, 1.205f, -19.383f}, {-50.0f, 0.0f, 0.0f});
}

void RoomController::GetJewel2Heat() {
  // The heated jewel is handed out once: taking it marks it taken (as the furnace's own pickup
  // does), so neither a second message nor a later tap on the furnace gives it again.
  if (EventOn(kJewel2HeatTakenEvent)) return;
  GameState& gs = ApplicationController::Shared();
  // Both events go into one save, made before the items change hands; from then on the check above
  // turns a repeated message away.
  gs.SaveEventInfoProc(world().store(), kJewel2InFurnaceEvent, kJewel2HeatTakenEvent);
  SendToTag(tags::ItemController, msgs::DeleteItem, JEWEL_2);
  engine::SetActive(m_GetItemJewel2HeatObj, false);
  SendToTag(tags::ItemController, msgs::GetItem, JEWEL_2_HEAT);
  GoToScreen(kFurnaceScreen);
}

// ---- The mine floor and the lamp ----

void RoomController::HoruKozanTsutiYama() {
  // Plays the sound and hides the spot. No event is raised and the view stays where it is.
  SendToTag(tags::AudioMixerController, msgs::PlayShovelSound);
  engine::SetActive(m_KozanHorutokoObj, false);
}

// Moves the key into the lamp, turns it, then puts out the flame, dims the mine and goes to the
// dark view. The later steps hang on the tween's completion, so they run in that order with or
// without a key object.
void RoomController::UseLampKey() {
  engine::GameObject* key = m_AnimeLampKeyObj.get();
  if (key) {
    // Starting from the stored pose lets the animation be played again, since the last run left
    // the key turned in the lamp.
    key->localPosition = lampKeyPosBK_;
    key->SetLocalEulerAngles(lampKeyEulerBK_);
    key->SetActive(true);
  }
  auto& tween = engine::NewTweenOn(gameObject());
  tween.AppendInterval(0.5f);
  // The tweeners need a real object. Without one, plain waits of the same length keep the click at
  // 1.5 seconds and the end at 1.9.
  if (key) {
    tween.Append(engine::LocalMoveTweener(*key, kLampKeyInLamp, 1.0f))
        .AppendCallback([this] { SendToTag(tags::AudioMixerController, msgs::PlayLampDialSound); })
        .Append(engine::WorldRotateTweener(*key, kLampKeyTurned, 0.4f));
  } else {
    tween.AppendInterval(1.0f)
        .AppendCallback([this] { SendToTag(tags::AudioMixerController, msgs::PlayLampDialSound); })
        .AppendInterval(0.4f);
  }
  tween.OnComplete([this] {
    SendToTag(tags::KozanController, msgs::UnDispEffLampFlame);
    // The moving key gives way to the one set in the lamp within one step, so there is no gap
    // between them.
    engine::SetActive(m_AnimeLampKeyObj, false);
    engine::SetActive(m_SetItemLampKeyObj, true);
    // The dimming shows the cinema; the chain ends it as it moves on, so the dark mine takes
    // taps again.
    auto toDarkMine = [this] {
      // The controller is passed as a parameter and not captured: a coroutine keeps its
      // parameters, but the captures of this temporary lambda would be gone after the first wait.
      StartCoroutine([](RoomController* self) -> engine::Co {
        co_await engine::WaitSeconds{0.5f};
        self->SendToTag(tags::UIController, msgs::EndCinema);
        self->GoToScreen(kDarkMineScreen);
      }(this));
    };
    engine::GameObject* mine = world().FindWithTag(tags::KozanController);
    if (auto* lighting = mine ? mine->GetComponent<KozanController>() : nullptr) {
      // The dimming gets the next step as a callback, so the view change is left for it to start.
      lighting->ChangeLightOffKozanRenderer(toDarkMine);
    } else {
      // With nothing to dim, the chain still goes on, as otherwise the cinema would not be ended
      // here and the dark view not reached.
      world().log().Once(engine::LogLevel::Warning,
                         "room: no mine lighting (tag \"KozanController\") to dim");
      toDarkMine();
    }
  });
}

}  // namespace game::room
