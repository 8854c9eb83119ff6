/*
 * Shows the hatch either as the saved events leave it or through its animated steps: setting the
 * leaf, lighting the jewels, then swinging open and lowering the ladder. StartInitProc rebuilds
 * the closed or open state at once, and OpenHatch ends in the same open pose after its tween. The
 * methods here read events but don't save them, so the animations alone leave no trace for a later
 * restore.
 */
#include "game/room/HatchController.h"

#include <string>

#include "engine/animation/ObjectTweens.h"
#include "engine/animation/PoseTweens.h"
#include "engine/effects/EffectPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/StateQueries.h"
#include "game/room/RoomMessages.h"
#include "game/room/RoomParts.h"

namespace game::room {

void HatchController::Describe(engine::TypeBuilder<HatchController>& b) {
  b.Field("m_JewelOffColor", &HatchController::m_JewelOffColor)
      .Field("m_JewelOnColor", &HatchController::m_JewelOnColor)
      .Field("m_SetLeafEventNo", &HatchController::m_SetLeafEventNo);
  b.Handler(msgs::StartInitProc, &HatchController::StartInitProc)
      .Handler(msgs::SetItemJewelLeaf, &HatchController::SetItemJewelLeaf)
      .Handler(msgs::ChangeColorJewel, &HatchController::ChangeColorJewel)
      .Handler(msgs::OpenHatch, &HatchController::OpenHatch)
      .Handler(msgs::UnDispMienaiObject, &HatchController::UnDispMienaiObject);
}

void HatchController::Awake() {
  engine::GameObject* self = &gameObject();
  m_KodoHatchObj = FindPart(*this, self, "kodo_hatch", "m_KodoHatchObj");
  // The parts are numbered from 1, so index 0 holds kodo_hatch_jewel1.
  for (std::size_t i = 0; i < m_JewelObj.size(); ++i)
    m_JewelObj[i] =
        FindPart(*this, self, "kodo_hatch/kodo_hatch_jewel" + std::to_string(i + 1), "m_JewelObj");
  m_LeafObj = FindPart(*this, self, "kodo_hatch/kodo_hatch_leaf", "m_LeafObj");
  m_SetItemJewelLeafObj =
      FindPart(*this, self, "kodo_hatch/set_item_jewel_leaf", "m_SetItemJewelLeafObj");
  m_HashigoObj = FindPart(*this, self, "hashigo", "m_HashigoObj");
  // The ladder's raised place, which OpenHatch starts from; the lowered pose changes only its y.
  if (m_HashigoObj) hashigoPosBK_ = m_HashigoObj->localPosition;
}

void HatchController::StartInitProc() {
  const GameState& gs = ApplicationController::Shared();
  if (!IsEventOn(gs, kOpenEvent)) {
    if (m_KodoHatchObj) m_KodoHatchObj->SetLocalEulerAngles(glm::vec3(0.0f));
    for (const auto& jewel : m_JewelObj) {
      engine::SetActive(jewel, true);
      SetPartColor(jewel, m_JewelOffColor);
    }
    // An event number of 0 means none was configured, and the leaf then counts as not set. The two
    // leaf objects are shown as opposites.
    const bool leafSet = m_SetLeafEventNo != 0 && IsEventOn(gs, m_SetLeafEventNo);
    engine::SetActive(m_LeafObj, !leafSet);
    engine::SetActive(m_SetItemJewelLeafObj, leafSet);
    engine::SetActive(m_HashigoObj, false);
  } else {
    if (m_KodoHatchObj) m_KodoHatchObj->SetLocalEulerAngles({-95.0f, 0.0f, 0.0f});
    UnDispMienaiObject();
    if (m_HashigoObj) {
      // The same end position OpenHatch's tween reaches, so a restored open hatch looks like one
      // just opened.
      m_HashigoObj->localPosition = {hashigoPosBK_.x, kLadderDownY, hashigoPosBK_.z};
      m_HashigoObj->SetActive(true);
    }
  }
}

void HatchController::SetItemJewelLeaf() {
  engine::SetActive(m_SetItemJewelLeafObj, true);
  SendToTag(tags::AudioMixerController, msgs::PlaySetItemSound);
}

void HatchController::ChangeColorJewel() {
  // The burst is optional: without the pool, the sound and the jewel lights still run.
  if (auto* pool = engine::EffectPool::Named(world(), kEffectPool))
    pool->Spawn("EFFLeafJewelStar", {1.7314f, 0.047f, -3.598f}, glm::vec3(-90.0f, 0.0f, 0.0f));
  StartCoroutine(SoundLeafStar());
  StartCoroutine(LightJewels());
}

engine::Co HatchController::SoundLeafStar() {
  co_await engine::WaitSeconds{0.5f};
  SendToTag(tags::AudioMixerController, msgs::PlaySetJewelLeafSound);
}

// Lights the jewels in array order, the n-th at n times 0.5 seconds, so the first coincides with
// the leaf sound. The view moves to screen 353 one second after the last.
engine::Co HatchController::LightJewels() {
  for (const auto& jewel : m_JewelObj) {
    co_await engine::WaitSeconds{0.5f};
    SetPartColor(jewel, m_JewelOnColor);
  }
  co_await engine::WaitSeconds{1.0f};
  SendToTag(tags::PanelWall, msgs::OnScreenButton, 353);
}

void HatchController::OpenHatch() {
  if (m_HashigoObj) {
    // Put back at the raised place first, since an earlier restore may have left the ladder down.
    m_HashigoObj->localPosition = hashigoPosBK_;
    m_HashigoObj->SetActive(true);
  }
  SendToTag(tags::AudioMixerController, msgs::PlayOpenHatchSound);
  auto& tween = engine::NewTweenOn(gameObject());
  // A missing hatch or ladder is replaced by a pause of the same 0.8 seconds, so the sounds keep
  // their timing and the end still comes after 1.6 seconds.
  if (m_KodoHatchObj)
    tween.Append(engine::WorldRotateTweener(*m_KodoHatchObj.get(), {-95.0f, 0.0f, 0.0f}, 0.8f));
  else
    tween.AppendInterval(0.8f);
  tween.AppendCallback([this] { SendToTag(tags::AudioMixerController, msgs::PlayHashigoSound); });
  if (m_HashigoObj)
    tween.Append(engine::LocalMoveYTweener(*m_HashigoObj.get(), kLadderDownY, 0.8f));
  else
    tween.AppendInterval(0.8f);
  tween.OnComplete([this] {
    // Hidden only now, so the jewels and leaf stay in view while the hatch swings.
    UnDispMienaiObject();
    SendToTag(tags::RoomController, msgs::DispEffKanetsuFire);
    SendToTag(tags::PanelWall, msgs::OnScreenButton, 354);
  });
}

// Hides what sits on the hatch once it is open; the closed branch of StartInitProc is what shows
// the jewels again.
void HatchController::UnDispMienaiObject() {
  for (const auto& jewel : m_JewelObj) engine::SetActive(jewel, false);
  engine::SetActive(m_LeafObj, false);
  engine::SetActive(m_SetItemJewelLeafObj, false);
}

}  // namespace game::room
