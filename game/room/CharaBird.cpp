/*
 * Runs the bird's jewel flight as a chain of tweens, one-second waits and animation callbacks, and
 * its idling and chirping in between. StartFly leads to the "tutuku" trigger, EndTutuku to
 * "furimuku", and EndFurimuku carries the jewel off and then calls StartInitProc to settle
 * everything. StartInitProc is also the restore path: it rebuilds bird, jewel and sparkle from
 * saved events 12 and 13, using the poses and parent that Awake recorded, so Awake has to run
 * first. The sparkle has both a visible object and a flag, and the hint methods change only the
 * object.
 */
#include "game/room/CharaBird.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ObjectTweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldPose.h"
#include "game/core/ApplicationController.h"
#include "game/core/StateQueries.h"
#include "game/room/RoomMessages.h"
#include "game/room/RoomParts.h"

namespace game::room {
namespace {

// Animator trigger names, which must match the controller's spelling exactly. EndIdle indexes this
// array with fixed bounds, so change both together.
constexpr const char* kIdleTriggers[] = {"sippopuru",   "hidarikashige", "jump",
                                         "migikashige", "nobi",          "uekashige"};
constexpr int kNestScreen = 453;

// Sets the easing on the tweener and hands it back, so it can be wrapped around a step inside an
// Append chain. Constant speed keeps the joined flight legs free of a slow-down at each end.
engine::TweenerPtr Linear(engine::TweenerPtr tweener) {
  tweener->SetEase(engine::Ease::Linear);
  return tweener;
}

}  // namespace

void CharaBird::Describe(engine::TypeBuilder<CharaBird>& b) {
  // PlayStayAnim shares EndIdle, so that message also starts a randomly picked idle movement.
  b.Handler(msgs::StartInitProc, &CharaBird::StartInitProc)
      .Handler(msgs::StartFly, &CharaBird::StartFly)
      .Handler(msgs::EndTutuku, &CharaBird::EndTutuku)
      .Handler(msgs::EndFurimuku, &CharaBird::EndFurimuku)
      .Handler(msgs::EndIdle, &CharaBird::EndIdle)
      .Handler(msgs::PlayStayAnim, &CharaBird::EndIdle)
      .Handler(msgs::StartToriSound, &CharaBird::StartToriSound)
      .Handler(msgs::StopToriSound, &CharaBird::StopToriSound)
      .Handler(msgs::SetPosJewelTsuboSu, &CharaBird::SetPosJewelTsuboSu)
      .Handler(msgs::DispEffJewel, &CharaBird::DispEffJewel)
      .Handler(msgs::UnDispEffJewel, &CharaBird::UnDispEffJewel)
      .Handler(msgs::DispEffJewelForHint, &CharaBird::DispEffJewelForHint)
      .Handler(msgs::UnDispEffJewelForHint, &CharaBird::UnDispEffJewelForHint)
      .Handler(msgs::UnDispJewel, &CharaBird::UnDispJewel);
}

void CharaBird::Awake() {
  engine::GameObject& bird = gameObject();
  m_BirdAnime = bird.GetComponent<engine::Animator>();
  sound_ = bird.GetComponent<engine::AudioSource>();
  m_PosBK = bird.localPosition;
  m_RotateBK = bird.localRotation;
  m_GetItemJewelObj = FindPart(*this, RoomRoot(world()), "get_item_jewel1", "m_GetItemJewelObj");
  if (m_GetItemJewelObj) {
    // Recorded before the jewel is ever hung on the foot. The saved local pose below is meaningful
    // only under this parent.
    jewelParent_ = engine::ObjectRef(m_GetItemJewelObj->parent());
    m_GetItemJewelPosBK = m_GetItemJewelObj->localPosition;
    m_GetItemJewelRotateBK = m_GetItemJewelObj->localRotation;
  }
  // The path runs down the armature to the end of the right lower leg, so a jewel parented here
  // follows the animated foot.
  m_LowLegREndObj =
      FindPart(*this, &bird, "birdArmature/Bone/upLeg.R/lowLeg.R/lowLeg.R_end", "m_LowLegREndObj");
  // Looked up beneath the jewel, so the star travels with it wherever the jewel is parented.
  m_EffShinyStar =
      FindPart(*this, m_GetItemJewelObj.get(), "EFF_ShinyStarPearlAtach", "m_EffShinyStar");
}

void CharaBird::StartInitProc() {
  engine::GameObject& bird = gameObject();
  bird.localPosition = m_PosBK;
  bird.localRotation = m_RotateBK;
  if (m_BirdAnime) m_BirdAnime->Play("idle");
  const GameState& gs = ApplicationController::Shared();
  if (engine::GameObject* jewel = m_GetItemJewelObj.get()) {
    // Let go from the foot, into the room at the place it has now: the poses below are the
    // room's.
    engine::SetParentKeepingWorldPose(*jewel, jewelParent_.get());
    // With event 12 off the jewel lies at its authored place without a sparkle. With 12 on it is
    // put in the nest and sparkles, and if 13 is on as well, the last step below hides it.
    if (IsEventOn(gs, kFlightEvent)) {
      SetPosJewelTsuboSu();
      DispEffJewel();
    } else {
      jewel->localPosition = m_GetItemJewelPosBK;
      jewel->localRotation = m_GetItemJewelRotateBK;
      UnDispEffJewel();
    }
    // Set in both directions, so a restart with event 13 cleared brings a taken jewel back into
    // view.
    jewel->SetActive(!IsEventOn(gs, kJewelTakenEvent));
  }
}

void CharaBird::StartFly() {
  GameState& gs = ApplicationController::Shared();
  // Saved before the flight plays, so a restore after an interrupted flight finds event 12 on and
  // puts the jewel straight into the nest.
  gs.SaveEventInfoProc(world().store(), kFlightEvent);
  // The star pearl marks the jewel on the shelf: the bird is fetching it now.
  SendToTag(tags::RoomController, msgs::UnDispEffShinyStarPearl);
  if (m_BirdAnime) m_BirdAnime->Play("flyCatch");
  engine::GameObject& bird = gameObject();
  // Fixed start of the approach in the bird's local space. glm::quat takes w first, so the next
  // line means no rotation.
  bird.localPosition = {-4.096f, 3.059f, -4.043f};
  bird.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  Chirp();
  engine::NewTweenOn(bird)
      .Append(Linear(engine::LocalMoveTweener(bird, {-4.096f, 2.322765f, -3.682259f}, 1.3f)))
      .AppendCallback([this] {
        if (m_BirdAnime) m_BirdAnime->SetTrigger("chakuti");
      })
      .Append(Linear(engine::LocalMoveTweener(bird, {-4.096f, 2.2455f, -3.6444f}, 0.2f)))
      .AppendCallback([this] { StartCoroutine(TriggerLater("tutuku")); });
}

// Sets an animator trigger one second after the call. The pointer is kept across the wait, so pass
// a string that outlives it, such as the literals used here.
engine::Co CharaBird::TriggerLater(const char* trigger) {
  co_await engine::WaitSeconds{1.0f};
  if (m_BirdAnime) m_BirdAnime->SetTrigger(trigger);
}

void CharaBird::EndTutuku() {
  StartCoroutine(TriggerLater("furimuku"));
}

// Hangs the jewel on the foot with its world pose unchanged, so it doesn't jump, and then flies
// off for 1.5 seconds. If the jewel or the foot bone wasn't found, the flight still plays and the
// story goes on.
void CharaBird::EndFurimuku() {
  engine::GameObject& bird = gameObject();
  if (m_GetItemJewelObj && m_LowLegREndObj)
    engine::SetParentKeepingWorldPose(*m_GetItemJewelObj.get(), m_LowLegREndObj.get());
  engine::NewTweenOn(bird)
      .Append(Linear(engine::LocalMoveTweener(bird, {-4.096f, 2.789f, -2.682f}, 1.5f)))
      .OnComplete([this] {
        // Event 12 is already on, so this returns the bird to its recorded pose, takes the jewel
        // off the foot, places it in the nest and lights the sparkle.
        StartInitProc();
        if (m_GetItemJewelObj) {
          engine::SetParentKeepingWorldPose(*m_GetItemJewelObj.get(), jewelParent_.get());
          SetPosJewelTsuboSu();
        }
        StartCoroutine(GoToNest());
      });
}

engine::Co CharaBird::GoToNest() {
  co_await engine::WaitSeconds{1.0f};
  SendToTag(tags::PanelWall, msgs::OnScreenButton, kNestScreen);
}

void CharaBird::EndIdle() {
  // The result is used as an index without a check, so it has to stay within the six trigger
  // names, 0 to 5.
  const int pick = world().random().Range(0, 5);
  if (m_BirdAnime) m_BirdAnime->SetTrigger(kIdleTriggers[pick]);
}

// Starts a full interval: the first chirp comes 75 seconds after this call, even if the timer had
// been partly run before a stop.
void CharaBird::StartToriSound() {
  m_Timer = 0.0f;
  m_OnTori = true;
}

void CharaBird::Update() {
  if (!m_OnTori) return;
  m_Timer += world().deltaTime();
  // The small margin absorbs rounding in the summed frame times: a total of 74.9995 already counts
  // as 75.
  if (m_Timer < kChirpSeconds - 1e-3f) return;
  // The tunnel and the mine (screens 500 and above) are out of earshot.
  if (ApplicationController::Shared().nowScreenNo < 500) Chirp();
  // Cleared even when the chirp was withheld, so coming back from a far screen doesn't set off an
  // overdue chirp at once.
  m_Timer = 0.0f;
}

// The count goes up even without an audio source, so chirps() reports chirps asked for, not sounds
// heard.
void CharaBird::Chirp() {
  ++chirps_;
  if (sound_) sound_->Play();
}

// Writes a local pose, so the jewel must already be back under its room parent; under the foot the
// same numbers would put it somewhere else.
void CharaBird::SetPosJewelTsuboSu() {
  if (engine::GameObject* jewel = m_GetItemJewelObj.get()) {
    jewel->localPosition = kNestPos;
    jewel->SetLocalEulerAngles(kNestEuler);
  }
}

void CharaBird::DispEffJewel() {
  DispEffJewelForHint();
  m_OnEffShinyStar = true;
}

void CharaBird::UnDispEffJewel() {
  UnDispEffJewelForHint();
  m_OnEffShinyStar = false;
}

// Leaves m_OnEffShinyStar alone, so a hint page can hide the star for a while and still read from
// the flag whether to show it again.
void CharaBird::DispEffJewelForHint() {
  engine::SetActive(m_EffShinyStar, true);
}
void CharaBird::UnDispEffJewelForHint() {
  engine::SetActive(m_EffShinyStar, false);
}
void CharaBird::UnDispJewel() {
  engine::SetActive(m_GetItemJewelObj, false);
}

// An unknown name gives no value rather than 0, which keeps "not my flag" apart from "flag is
// off".
std::optional<int> CharaBird::HintFlag(std::string_view name) const {
  if (name == "m_OnEffShinyStar") return m_OnEffShinyStar ? 1 : 0;
  return std::nullopt;
}

// Reports the flag, not the star object's state, so it stays true while a hint has the star
// hidden.
bool CharaBird::EffShinyStarShown(const engine::World& world) {
  engine::GameObject* o = world.FindWithTag(tags::CharaBird.name);
  const auto* bird = o ? o->GetComponent<CharaBird>() : nullptr;
  return bird && bird->m_OnEffShinyStar;
}

}  // namespace game::room
