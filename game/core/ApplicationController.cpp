/*
 * Brings the game up from the stored record and passes save requests on to it. Awake prepares the
 * fade images and the debug switch; Start then loads the record and sends out what depends on it:
 * language, title, mixer levels and ads. The save methods only add the world's store and random
 * source to calls on the one shared GameState, which holds the logic. The four fades are variants
 * of FadeTo on two images.
 */
#include "game/core/ApplicationController.h"

#include <cstdio>

#include "engine/animation/ObjectTweens.h"
#include "engine/scene/World.h"
#include "engine/services/Localization.h"
#include "engine/ui/Graphic.h"
#include "game/ads/AdMessages.h"
#include "game/audio/AudioMessages.h"
#include "game/core/Const.h"
#include "game/core/CoreMessages.h"
#include "game/core/GetAspect.h"
#include "game/core/Language.h"
#include "game/core/Tags.h"
#include "game/ui/UIMessages.h"

namespace game {

void ApplicationController::Describe(engine::TypeBuilder<ApplicationController>& b) {
  using A = ApplicationController;
  b.Field("setVersionNo", &A::setVersionNo)
      .Field("setBuildNo", &A::setBuildNo)
      .Field("setNoAds", &A::setNoAds)
      .Field("m_OnDebug", &A::m_OnDebug)
      .Field("m_FadeImage", &A::m_FadeImage)
      .Field("m_FlashImage", &A::m_FlashImage)
      .Field("m_DebugObj", &A::m_DebugObj)
      .Field("m_DebugFPSText", &A::m_DebugFPSText)
      .Field("m_DebugScreenText", &A::m_DebugScreenText);
  b.Handler(msgs::DeleteDataProc, &A::DeleteDataProc)
      .Handler(msgs::NoSaveGameDataInit, &A::NoSaveGameDataInit)
      .Handler(msgs::SetKaitoNekoDial, &A::SetKaitoNekoDial)
      .Handler(msgs::FadeOut, &A::FadeOut)
      .Handler(msgs::FadeIn, &A::FadeIn)
      .Handler(msgs::FlashOut, &A::FlashOut)
      .Handler(msgs::FlashIn, &A::FlashIn);
}

GameState& ApplicationController::Shared() {
  // Built on first use and kept until the process ends, so the record outlives any one controller;
  // a relaunch in the same process has to reset it explicitly.
  static GameState record;
  return record;
}

void ApplicationController::ResetShared() {
  Shared().ResetRecord();
}

ApplicationController* ApplicationController::Find(engine::World& world) {
  engine::GameObject* o = world.FindWithTag(tags::ApplicationController);
  // A tagged object without the component also gives nullptr.
  return o ? o->GetComponent<ApplicationController>() : nullptr;
}

namespace {
engine::Image* ImageOf(const engine::ObjectRef& ref) {
  return ref ? ref->GetComponent<engine::Image>() : nullptr;
}
}  // namespace

void ApplicationController::Awake() {
  // Both images start transparent and let taps through; one that is invisible but still a raycast
  // target would swallow input.
  if (engine::Image* fade = ImageOf(m_FadeImage)) {
    fade->m_Color = engine::Color::Black(0.0f);
    fade->m_RaycastTarget = false;
  }
  if (engine::Image* flash = ImageOf(m_FlashImage)) {
    flash->m_Color = engine::Color::White(0.0f);
    flash->m_RaycastTarget = false;
  }
  // Either switch is enough. Set here because Start shows or hides the debug object by it.
  Shared().onDebugMode = m_OnDebug || world().device().developerSwitch;
}

void ApplicationController::Start() {
  GameState& gs = Shared();
  world().device().multiTouch = false;
  SetAspect();
  // Has to come before the steps below, which read the language, the sound levels and the ad
  // switch from the record. The reset that follows touches only gimmick fields, so loaded progress
  // stays.
  DataLoadProc();
  NoSaveGameDataInit();
  LocalizeProc();
  SendToTag(tags::UIController, msgs::InitUI);
  SendToTag(tags::UIController, msgs::DispTitle);
  SendToTag(tags::AudioMixerController,
            gs.soundOn == Const::Sound::SOUND_ON ? msgs::UnmuteSoundVolume : msgs::MuteSoundVolume);
  // Both volumes are sent even when muted, so that a later unmute is heard at the stored levels.
  SendToTag(tags::AudioMixerController, msgs::SetMusicVolumeValue, gs.musicVolume);
  SendToTag(tags::AudioMixerController, msgs::SetEffectVolumeValue, gs.effectVolume);
  // noAds is also true when the ad network is unavailable, as DataLoadProc combines the two.
  if (!gs.noAds) SendToTag(tags::AdController, msgs::InitAdProc);
  if (m_DebugObj) m_DebugObj->SetActive(gs.onDebugMode);
  gs.m_OnDispButtonArea = false;
}

void ApplicationController::Update() {
  GameState& gs = Shared();
  if (!world().device().developmentBuild && !gs.onDebugMode) return;
  ++m_FrameCount;
  const float now = static_cast<float>(world().realTime());
  const float elapsed = now - m_PrevTime;
  // The rate is an average over at least half a second: 30 frames in 0.5 s show as 60.00. Count
  // and start time restart together, with or without a text object.
  if (elapsed >= 0.5f) {
    if (auto* text = m_DebugFPSText ? m_DebugFPSText->GetComponent<engine::Text>() : nullptr) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(m_FrameCount / elapsed));
      text->SetText(buf);
    }
    m_FrameCount = 0;
    m_PrevTime = now;
  }
  if (auto* text = m_DebugScreenText ? m_DebugScreenText->GetComponent<engine::Text>() : nullptr)
    text->SetText(std::to_string(gs.nowScreenNo));
}

void ApplicationController::SetAspect() {
  const engine::Device& d = world().device();
  const AspectFlags flags = GetAspect(d.screenWidth, d.screenHeight);
  GameState& gs = Shared();
  gs.onAspect34 = flags.onAspect34;
  gs.onAspect919 = flags.onAspect919;
  gs.onAspect12 = flags.onAspect12;
}

void ApplicationController::DataLoadProc() {
  Shared().DataLoadProc(
      world().store(), world().random(),
      // A build with no ad network runs as one built without ads.
      BuildSwitches{setVersionNo, setBuildNo, setNoAds || !world().ads().available()},
      world().device().systemLanguage);
}

void ApplicationController::NoSaveGameDataInit() {
  Shared().NoSaveGameDataInit();
}
void ApplicationController::DeleteDataProc() {
  Shared().DeleteDataProc(world().store(), world().random());
}
void ApplicationController::SaveEventInfoProc(int n) {
  Shared().SaveEventInfoProc(world().store(), n);
}
void ApplicationController::SaveEventInfoProc(int a, int b) {
  Shared().SaveEventInfoProc(world().store(), a, b);
}
void ApplicationController::SaveItemInfoProc() {
  Shared().SaveItemInfoProc(world().store());
}
void ApplicationController::SaveItemTBLProc(int slot) {
  Shared().SaveItemTBLProc(world().store(), slot);
}
void ApplicationController::SetKaitoNekoDial() {
  Shared().SetKaitoNekoDial(world().store(), world().random());
}
void ApplicationController::SaveNekoDialProc() {
  Shared().SaveNekoDialProc(world().store());
}

void ApplicationController::LocalizeProc() {
  if (engine::Localization* l = world().localization())
    l->SetLanguage(LocalizationCode(Shared().language));
}

// Fades an image to a colour. The tween is given only the target, so a fixed start has to be put
// on the image first; with fromCurrent the `from` colour is ignored. An object that is null or has
// no image is skipped.
void ApplicationController::FadeTo(engine::GameObject* object, engine::Color from, engine::Color to,
                                   float seconds, bool blockWhileShown, bool fromCurrent) {
  engine::Image* image = object ? object->GetComponent<engine::Image>() : nullptr;
  if (!image) return;
  if (!fromCurrent) image->m_Color = from;
  if (blockWhileShown) image->m_RaycastTarget = true;
  engine::Tween& t = engine::NewTweenOn(*object).Append(engine::ColorTweener(*image, to, seconds));
  // Taps are released only when the tween completes, so none reaches the screen below while it is
  // still partly covered. After a fade-out the image goes on blocking until a fade-in ends.
  if (!blockWhileShown) t.OnComplete([image] { image->m_RaycastTarget = false; });
}

void ApplicationController::FadeOut(float seconds) {
  FadeTo(m_FadeImage.get(), engine::Color::Black(0.0f), engine::Color::Black(1.0f), seconds, true,
         false);
}
void ApplicationController::FadeIn(float seconds) {
  // The empty start colour is unused: the fade continues from the colour now shown, without a
  // jump.
  FadeTo(m_FadeImage.get(), {}, engine::Color::Black(0.0f), seconds, false, true);
}
void ApplicationController::FlashOut(float seconds) {
  FadeTo(m_FlashImage.get(), engine::Color::White(0.0f), engine::Color::White(1.0f), seconds, true,
         false);
}
void ApplicationController::FlashIn(float seconds) {
  FadeTo(m_FlashImage.get(), {}, engine::Color::White(0.0f), seconds, false, true);
}

}  // namespace game
