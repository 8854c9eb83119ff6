// The tunnel below the shop: the furnace fire, the mound of earth, mending and riding the mine
// cart, and the covered climbs up and down the ladder.

#include <utility>

#include "engine/animation/ObjectTweens.h"
#include "engine/animation/PoseTweens.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenTransition.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Coroutine.h"
#include "engine/tween/TweenerFactory.h"
#include "game/core/ApplicationController.h"
#include "game/room/RoomController.h"
#include "game/room/RoomMessages.h"
#include "game/room/RoomStoryMessages.h"

namespace game::room {

namespace {

// The mound.
constexpr int kMoundDugEvent = 32;
// The bolt: three turns of the spanner, each driving it further in.
constexpr int kBoltDrivenEvent = 39;
constexpr int kBoltScreen = 522;
constexpr float kBoltTurnSeconds = 0.8f;
constexpr float kBoltDepths[3] = {-13.13814f, -13.15597f, -13.1738f};
constexpr glm::vec3 kBoltTurn{0.0f, 0.0f, 120.0f};
// The ride.
constexpr int kRideEvent = 40;
constexpr float kRideSeconds = 5.0f;
constexpr float kRideCoverAfter = 3.0f;
constexpr float kCartEndX = -15.75538f;
constexpr float kCameraEndX = -15.63f;
constexpr int kRideCoveredScreen = 526;
constexpr int kMineScreen = 700;
// The ladder.
constexpr int kDownCoveredScreen = 502;
constexpr int kTunnelScreen = 500;
constexpr int kUpCoveredScreen = 506;
constexpr int kShopScreen = 300;
constexpr float kLadderSoundAfter = 0.8f;
// The cut-off values the transitions run between.
constexpr float kCovered = 2.5f;
constexpr float kCoverSeconds = 2.0f;
constexpr float kUncoverTo = 1.8f;
constexpr float kUncoverSeconds = 1.5f;
constexpr float kNoCallbackTo = 1.25f;
constexpr float kNoCallbackSeconds = 2.0f;

}  // namespace

void RoomController::DescribeTunnelSteps(engine::TypeBuilder<RoomController>& b) {
  using R = RoomController;
  b.Handler(msgs::DispEffKanetsuFire, &R::DispEffKanetsuFire)
      .Handler(msgs::HoruTsutiYama, &R::HoruTsutiYama)
      .Handler(msgs::SetTorokkoSharin, &R::SetTorokkoSharin)
      .Handler(msgs::SetTorokkoBolt, &R::SetTorokkoBolt)
      .Handler(msgs::MoveTorokko, &R::MoveTorokko)
      .Handler(msgs::EndTorokkoTransition, &R::EndTorokkoTransition)
      .Handler(msgs::StartShopToKodoTransition, &R::StartShopToKodoTransition)
      .Handler(msgs::EndShopToKodoTransition, &R::EndShopToKodoTransition)
      .Handler(msgs::StartKodoToShopTransition, &R::StartKodoToShopTransition)
      .Handler(msgs::EndKodoToShopTransition, &R::EndKodoToShopTransition)
      .Handler(msgs::EndTransitionNoCallback, &R::EndTransitionNoCallback);
}

void RoomController::DispEffKanetsuFire() {
  engine::SetActive(m_EffKanetsuFireObj, true);
}

void RoomController::HoruTsutiYama() {
  RaiseEvent(kMoundDugEvent);
  SendToTag(tags::AudioMixerController, msgs::PlayShovelSound);
  engine::SetActive(m_TsutiYamaHottaObj, true);
  engine::SetActive(m_TsutiYamaObj, false);
}

void RoomController::SetTorokkoSharin() {
  SendToTag(tags::AudioMixerController, msgs::PlayTorokkoSharinSound);
  engine::SetActive(m_SetItemTorokkoSharinObj, true);
}

void RoomController::SetTorokkoBolt() {
  engine::GameObject* bolt = m_AnimeItemSupanaBoltObj.get();
  if (bolt) {
    bolt->localPosition = animeBoltPosBK_;
    bolt->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    bolt->SetActive(true);
  }
  engine::SetActive(m_AnimeItemSupanaObj, true);
  SendToTag(tags::AudioMixerController, msgs::PlayBoltSound);

  // One turn: the bolt goes in to `depth` while it turns; without a bolt the time still passes.
  auto& tween = engine::NewTweenOn(gameObject());
  auto turn = [&tween, bolt](float depth) {
    if (!bolt) {
      tween.AppendInterval(kBoltTurnSeconds);
      return;
    }
    tween
        .Append(engine::TweenFloat([bolt] { return bolt->localPosition.z; },
                                   [bolt](float z) { bolt->localPosition.z = z; }, depth,
                                   kBoltTurnSeconds))
        .Join(engine::WorldRotateTweener(*bolt, kBoltTurn, kBoltTurnSeconds));
  };
  turn(kBoltDepths[0]);
  for (int i = 1; i < 3; ++i) {
    // The spanner is lifted off, set back on the bolt's head, and turns again.
    tween.AppendInterval(0.3f)
        .AppendCallback([this] { engine::SetActive(m_AnimeItemSupanaObj, false); })
        .AppendInterval(0.2f)
        .AppendCallback([this] {
          if (m_AnimeItemSupanaBoltObj)
            m_AnimeItemSupanaBoltObj->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
          engine::SetActive(m_AnimeItemSupanaObj, true);
          SendToTag(tags::AudioMixerController, msgs::PlayBoltSound);
        });
    turn(kBoltDepths[i]);
  }
  tween.AppendInterval(0.5f).AppendCallback([this] {
    engine::SetActive(m_AnimeItemSupanaBoltObj, false);
    engine::SetActive(m_SetItemBoltObj, true);
    RaiseEvent(kBoltDrivenEvent);
    GoToScreen(kBoltScreen);
  });
}

void RoomController::MoveTorokko() {
  RaiseEvent(kRideEvent);
  // Nothing in the room takes a tap while the cart carries the player off; the screen the ride
  // ends on takes over the lock.
  ApplicationController::Shared().onMoveLock = true;
  SendToTag(tags::AudioMixerController, msgs::PlayTorokkoSound);

  // The cover starts on the same timeline as the ride, so that it is complete exactly when the
  // cart and the camera stop.
  auto& ride = engine::NewTweenOn(gameObject());
  ride.AppendInterval(kRideCoverAfter).AppendCallback([this] {
    StartTransition([this] { GoToScreen(kRideCoveredScreen); });
  });
  auto& moves = engine::NewTweenOn(gameObject());
  auto slideX = [&moves](engine::GameObject* object, float toX) {
    auto tweener =
        engine::TweenFloat([object] { return object->localPosition.x; },
                           [object](float x) { object->localPosition.x = x; }, toX, kRideSeconds);
    tweener->SetEase(engine::Ease::Linear);
    moves.Join(std::move(tweener));
  };
  if (engine::GameObject* cart = m_TorokkoObj.get()) slideX(cart, kCartEndX);
  if (engine::Camera* camera = engine::Camera::Main(world()))
    slideX(&camera->gameObject(), kCameraEndX);
}

void RoomController::EndTorokkoTransition() {
  if (m_TorokkoObj) m_TorokkoObj->localPosition = torokkoPosBK_;
  EndTransition([this] { GoToScreen(kMineScreen); });
}

void RoomController::StartShopToKodoTransition() {
  LadderSoundAfterDelay();
  StartTransition([this] { GoToScreen(kDownCoveredScreen); });
}

void RoomController::EndShopToKodoTransition() {
  EndTransition([this] { GoToScreen(kTunnelScreen); });
}

void RoomController::StartKodoToShopTransition() {
  LadderSoundAfterDelay();
  StartTransition([this] { GoToScreen(kUpCoveredScreen); });
}

void RoomController::EndKodoToShopTransition() {
  EndTransition([this] { GoToScreen(kShopScreen); });
}

void RoomController::EndTransitionNoCallback() {
  // No screen move follows: the lock of a cover this cuts short is freed at the end, as no
  // screen's arrival will take it over. Any other lock belongs to the screens.
  const bool cutsCoverShort = coverRunning_ && transitionTween_.IsActive();
  RunTransition(kCovered, kNoCallbackTo, kNoCallbackSeconds, [this, cutsCoverShort] {
    if (engine::ScreenTransition* effect = Transition()) effect->SetOn(false);
    if (cutsCoverShort) ApplicationController::Shared().onMoveLock = false;
  });
}

// ---- The transitions ----

void RoomController::StartTransition(std::function<void()> completion) {
  // The covered view takes no taps; the screen the cover leads to takes the lock over.
  ApplicationController::Shared().onMoveLock = true;
  if (engine::ScreenTransition* effect = Transition()) effect->SetOn(true);
  RunTransition(0.0f, kCovered, kCoverSeconds, [this, completion = std::move(completion)] {
    coverRunning_ = false;
    if (completion) completion();
  });
  coverRunning_ = true;
}

void RoomController::EndTransition(std::function<void()> completion) {
  RunTransition(kCovered, kUncoverTo, kUncoverSeconds, [this, completion = std::move(completion)] {
    if (engine::ScreenTransition* effect = Transition()) {
      effect->SetCutoff(0.0f);
      effect->SetOn(false);
    }
    if (completion) completion();
  });
}

void RoomController::RunTransition(float from, float to, float seconds, std::function<void()> end) {
  // Both transitions drive the one cut-off: a transition cut short by the next one stops where
  // it is and runs no action, and the next one's end leaves the view and the input settled.
  transitionTween_.Kill();
  coverRunning_ = false;
  cutoff = from;
  if (engine::ScreenTransition* effect = Transition()) effect->SetCutoff(cutoff);
  auto& tween = engine::NewTweenOn(gameObject());
  tween
      .Append(engine::TweenFloat([this] { return cutoff; }, [this](float c) { cutoff = c; }, to,
                                 seconds))
      .OnUpdate([this] {
        if (engine::ScreenTransition* effect = Transition()) effect->SetCutoff(cutoff);
      })
      .OnComplete(std::move(end));
  transitionTween_ = engine::TweenRef(tween.weak_from_this());
}

void RoomController::LadderSoundAfterDelay() {
  StartCoroutine([](RoomController* self) -> engine::Co {
    co_await engine::WaitSeconds{kLadderSoundAfter};
    self->SendToTag(tags::AudioMixerController, msgs::PlayOriruHashigoSound);
  }(this));
}

}  // namespace game::room
