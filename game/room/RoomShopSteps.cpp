#include <array>
#include <string>

#include "engine/animation/ObjectTweens.h"
#include "engine/animation/PoseTweens.h"
#include "engine/effects/EffectPool.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Coroutine.h"
#include "game/core/Const.h"
#include "game/hints/RoomStaging.h"
#include "game/room/RoomChainTweens.h"
#include "game/room/RoomController.h"
#include "game/room/RoomMessages.h"
#include "game/room/RoomParts.h"
#include "game/room/RoomStoryMessages.h"

namespace game::room {
namespace {

// Events the shop's steps raise or read.
constexpr int kEventAttacheCaseOpen = 4;
constexpr int kEventTorikagoOpen = 7;
constexpr int kEventIsuSet = 11;
constexpr int kEventJewel1Taken = 12;
constexpr int kEventPendantTurned = 48;

// Heights the moving parts rise or slide to (local y); the restores use the same values.
constexpr float kHondanaGateOpenY = 2.284f;
constexpr float kDiamondStandUpY = 0.2474f;
constexpr float kToriDaizaUpY = 0.9916f;

// Where the sparkle that marks jewel 1 shows, and the two wisps of steam over the tea.
constexpr glm::vec3 kStarPearlPos{-3.943f, 2.293f, -3.517f};
constexpr std::array<glm::vec3, 2> kTeaSteamPos{glm::vec3{-2.572f, 0.957f, 4.361f},
                                                glm::vec3{-2.135f, 0.957f, 4.952f}};
constexpr glm::vec3 kEffectUp{-90.0f, 0.0f, 0.0f};

}  // namespace

void RoomController::DescribeShopSteps(engine::TypeBuilder<RoomController>& b) {
  using R = RoomController;
  b.Handler(msgs::OpenHondanaGate, &R::OpenHondanaGate)
      .Handler(msgs::UnlockAttacheCase, &R::UnlockAttacheCase)
      .Handler(msgs::OpenAttacheCase, &R::OpenAttacheCase)
      .Handler(msgs::OpenTorikagoHatch, &R::OpenTorikagoHatch)
      .Handler(msgs::SetIsu, &R::SetIsu)
      .Handler(msgs::OpenDialHakoFuta, &R::OpenDialHakoFuta)
      .Handler(msgs::OpenKinko, &R::OpenKinko)
      .Handler(msgs::SetBigDiamond, &R::SetBigDiamond)
      .Handler(msgs::SetBigDiamondNisemono, &R::SetBigDiamondNisemono)
      .Handler(msgs::TurnPendanto, &R::TurnPendanto)
      .Handler(msgs::ModosuPendanto, &R::ModosuPendanto)
      .Handler(msgs::SetItemToriOkimono1, &R::SetItemToriOkimono1)
      .Handler(msgs::SetItemToriOkimono2, &R::SetItemToriOkimono2)
      .Handler(msgs::SetItemToriOkimono3, &R::SetItemToriOkimono3)
      .Handler(msgs::SetItemToriOkimono4, &R::SetItemToriOkimono4)
      .Handler(msgs::AgeruToriDaiza, &R::AgeruToriDaiza)
      .Handler(msgs::DispEffShinyStarPearl, &R::DispEffShinyStarPearl)
      .Handler(msgs::UnDispEffShinyStarPearl, &R::UnDispEffShinyStarPearl)
      .Handler(staging::DispEffShinyStarPearlForHint, &R::DispEffShinyStarPearlForHint)
      .Handler(staging::UnDispEffShinyStarPearlForHint, &R::UnDispEffShinyStarPearlForHint)
      .Handler(msgs::DispEffTeaSteam, &R::DispEffTeaSteam)
      .Handler(msgs::UnDispEffTeaSteam, &R::UnDispEffTeaSteam);
}

// The bookshelf gate slides up; the sender has raised its event.
void RoomController::OpenHondanaGate() {
  SendToTag(tags::AudioMixerController, msgs::PlayOpenHondanaSlideSound);
  engine::NewTweenOn(gameObject())
      .Append(PartOrWait(m_HondanaGateObj, 1.0f,
                         [](engine::GameObject& gate) {
                           return engine::LocalMoveYTweener(gate, kHondanaGateOpenY, 1.0f);
                         }))
      .OnComplete([this] { GoToScreen(413); });
}

void RoomController::UnlockAttacheCase() {
  engine::SetActive(m_AnimeAttacheCaseKeyObj, true);
  if (m_AnimeAttacheCaseKeyObj) SendTo(m_AnimeAttacheCaseKeyObj.get(), msgs::AnimeKey);
}

// The clasp flips up (0.2 s); its click comes half a second later, as the lid begins to open
// (0.7 s to 1.5 s); then the view moves into the case.
void RoomController::OpenAttacheCase() {
  SendToTag(tags::AudioMixerController, msgs::PlayOpenBoxSound);
  engine::NewTweenOn(gameObject())
      .Append(PartOrWait(m_AttacheCaseLockObj, 0.2f,
                         [](engine::GameObject& clasp) {
                           return engine::TurnAboutOwnAxisTweener(clasp, 0, 90.0f, 0.2f);
                         }))
      .AppendCallback([this] {
        StartCoroutine([](RoomController* self) -> engine::Co {
          co_await engine::WaitSeconds{0.5f};
          self->SendToTag(tags::AudioMixerController, msgs::PlayOpenAtacheCaseSound);
        }(this));
      })
      .AppendInterval(0.5f)
      .Append(PartOrWait(m_AttacheCaseFutaObj, 0.8f,
                         [](engine::GameObject& lid) {
                           return engine::TurnAboutOwnAxisTweener(lid, 0, 60.0f, 0.8f);
                         }))
      .OnComplete([this] { GoToScreen(114); });
}

void RoomController::OpenTorikagoHatch() {
  RaiseEvent(kEventTorikagoOpen);
  SendToTag(tags::AudioMixerController, msgs::PlayOpenLockerSound);
  engine::NewTweenOn(gameObject())
      .Append(PartOrWait(m_TorikagoHatchObj, 0.8f,
                         [](engine::GameObject& door) {
                           return engine::TurnAboutOwnAxisTweener(door, 1, -110.0f, 0.8f);
                         }))
      .OnComplete([this] { GoToScreen(210); });
}

void RoomController::SetIsu() {
  RaiseEvent(kEventIsuSet);
  SendToTag(tags::ItemController, msgs::DeleteItem, Const::Item::ISU);
  engine::SetActive(m_SetItemIsuObj, true);
  engine::SetActive(m_IsuMarkObj, false);
}

void RoomController::OpenDialHakoFuta() {
  SendToTag(tags::AudioMixerController, msgs::PlayOpenBoxSound);
  engine::NewTweenOn(gameObject())
      .Append(PartOrWait(m_DialHakoFutaObj, 0.8f,
                         [](engine::GameObject& lid) {
                           return engine::TurnAboutOwnAxisTweener(lid, 0, -110.0f, 0.8f);
                         }))
      .OnComplete([this] { GoToScreen(462); });
}

// The dial turns home (0.3 s), the door swings open half a second later, and the view moves
// in front of the open safe 1.2 s after that.
void RoomController::OpenKinko() {
  engine::NewTweenOn(gameObject())
      .Append(PartOrWait(m_KinkoDialObj, 0.3f,
                         [](engine::GameObject& dial) {
                           return engine::WorldRotateTweener(dial, {40.0f, 0.0f, 0.0f}, 0.3f);
                         }))
      .OnComplete([this] {
        StartCoroutine([](RoomController* self) -> engine::Co {
          co_await engine::WaitSeconds{0.5f};
          self->SendToTag("Hiraki2", msgs::OpenHiraki.name);
          co_await engine::WaitSeconds{1.2f};
          self->GoToScreen(323);
        }(this));
      });
}

void RoomController::SetBigDiamond() {
  ShowOnDiamondStand(m_GetItemBigDiaObj);
}

void RoomController::SetBigDiamondNisemono() {
  ShowOnDiamondStand(m_SetItemBigDiaNisemonoObj);
}

// What is put on the stand shows at once, the stand rises after half a second, and when it is
// up the lamp turns to its calm colour, the alarm stops and the player has the controls back.
// Only one thing stands there: the other one is hidden.
void RoomController::ShowOnDiamondStand(const engine::ObjectRef& shown) {
  SendToTag(tags::UIController, msgs::StartCinema);
  const bool diamond = shown == m_GetItemBigDiaObj;
  engine::SetActive(m_GetItemBigDiaObj, diamond);
  engine::SetActive(m_SetItemBigDiaNisemonoObj, !diamond);
  engine::NewTweenOn(gameObject())
      .AppendInterval(0.5f)
      .Append(PartOrWait(m_KinkoDiaUgokuDaiObj, 1.0f,
                         [](engine::GameObject& stand) {
                           return engine::LocalMoveYTweener(stand, kDiamondStandUpY, 1.0f);
                         }))
      .OnComplete([this] {
        // The pulse stops here too, so the lamp keeps its calm colour even when no alarm
        // controller answers the stop below.
        m_OnKinkoAlert = false;
        SetPartColor(m_KinkoLampObj, CONST_ON_KINKO_LAMP);
        SendToTag(tags::WarningSoundController, msgs::StopWarningSound);
        SendToTag(tags::UIController, msgs::EndCinema);
      });
}

void RoomController::TurnPendanto() {
  RaiseEvent(kEventPendantTurned);
  SendToTag(tags::AudioMixerController, msgs::PlayTurnPendantSound);
  engine::NewTweenOn(gameObject())
      .Append(PartOrWait(m_PendantoObj, 0.8f,
                         [](engine::GameObject& pendant) {
                           return engine::WorldRotateTweener(pendant, {0.0f, 180.0f, 0.0f}, 0.8f);
                         }))
      .OnComplete([this] { GoToScreen(192); });
}

void RoomController::ModosuPendanto() {
  if (m_PendantoObj) m_PendantoObj->SetLocalEulerAngles(glm::vec3(0.0f));
}

void RoomController::SetItemToriOkimono1() {
  SendToTag(tags::AudioMixerController, msgs::PlayOpenBoxSound);
  engine::SetActive(m_SetItemToriOkimonoObj[0], true);
}

void RoomController::SetItemToriOkimono2() {
  SendToTag(tags::AudioMixerController, msgs::PlayOpenBoxSound);
  engine::SetActive(m_SetItemToriOkimonoObj[1], true);
}

void RoomController::SetItemToriOkimono3() {
  SendToTag(tags::AudioMixerController, msgs::PlayOpenBoxSound);
  engine::SetActive(m_SetItemToriOkimonoObj[2], true);
}

void RoomController::SetItemToriOkimono4() {
  SendToTag(tags::AudioMixerController, msgs::PlayOpenBoxSound);
  engine::SetActive(m_SetItemToriOkimonoObj[3], true);
}

// The four pedestals rise together; when they are up the unlock sound plays and the view moves
// to the pedestals' puzzle.
void RoomController::AgeruToriDaiza() {
  engine::Tween& rise = engine::NewTweenOn(gameObject());
  for (std::size_t i = 0; i < m_ToriOkimonoDaizaObj.size(); ++i) {
    auto move = PartOrWait(m_ToriOkimonoDaizaObj[i], 1.0f, [](engine::GameObject& pedestal) {
      return engine::LocalMoveYTweener(pedestal, kToriDaizaUpY, 1.0f);
    });
    if (i == 0)
      rise.Append(std::move(move));
    else
      rise.Join(std::move(move));
  }
  rise.OnComplete([this] {
    SendToTag(tags::AudioMixerController, msgs::PlayUnlockKeySound);
    GoToScreen(135);
  });
}

// ---- The star-pearl sparkle ----

// Shown until the bird has taken jewel 1; showing it again never leaves two.
void RoomController::DispEffShinyStarPearl() {
  if (EventOn(kEventJewel1Taken)) {
    // A sparkle left over from before the bird's flight goes now: the jewel it marks is gone.
    UnDispEffShinyStarPearlForHint();
    return;
  }
  UnDispEffShinyStarPearl();
  m_OnEFF_ShinyStarPear = true;
  effShinyStarPearl_ = SpawnEffect("EFF_ShinyStarPearl", kStarPearlPos, kEffectUp);
}

void RoomController::UnDispEffShinyStarPearl() {
  m_OnEFF_ShinyStarPear = false;
  UnDispEffShinyStarPearlForHint();
}

// The hint pages hide and show the sparkle while they stage the room; the flag keeps what the
// room itself shows.
void RoomController::DispEffShinyStarPearlForHint() {
  UnDispEffShinyStarPearlForHint();
  effShinyStarPearl_ = SpawnEffect("EFF_ShinyStarPearl", kStarPearlPos, kEffectUp);
}

void RoomController::UnDispEffShinyStarPearlForHint() {
  if (effShinyStarPearl_) engine::DespawnIfSpawned(Effects(), effShinyStarPearl_);
}

// ---- The tea steam ----

// The steam rises from the tea until the attaché case is open; restarting it never doubles it.
void RoomController::DispEffTeaSteam() {
  UnDispEffTeaSteam();
  if (EventOn(kEventAttacheCaseOpen)) return;
  for (std::size_t i = 0; i < effTeaSteam_.size(); ++i)
    effTeaSteam_[i] = SpawnEffect("EFF_tea_steam", kTeaSteamPos[i], kEffectUp);
}

void RoomController::UnDispEffTeaSteam() {
  for (auto& steam : effTeaSteam_)
    if (steam) engine::DespawnIfSpawned(Effects(), steam);
}

}  // namespace game::room
