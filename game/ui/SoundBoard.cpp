/*
 * Connects the volume sliders and the sound switches to the audio controller and the shared game
 * state. The slider handlers send the new volume out and keep it in GameState, and SoundBoard has
 * both volumes saved as it closes. MusicButton flips soundOn, saves it at once and tells the menu
 * button to redraw. Both switch classes draw from the same soundOn value through ShowSwitch, so
 * neither keeps a copy of its own.
 */
#include "game/ui/SoundBoard.h"

#include "engine/scene/World.h"
#include "engine/ui/Slider.h"
#include "game/audio/AudioMessages.h"
#include "game/core/ApplicationController.h"
#include "game/core/CoreMessages.h"
#include "game/core/Tags.h"
#include "game/items/ItemMessages.h"
#include "game/ui/BoardHelpers.h"
#include "game/ui/UIMessages.h"

namespace game {
namespace {

// Gives null both for an unset reference and for an object without a Slider, so callers need a
// single test.
engine::Slider* SliderOf(const engine::ObjectRef& ref) {
  return ref ? ref->GetComponent<engine::Slider>() : nullptr;
}

void ShowSwitch(const engine::ObjectRef& on, const engine::ObjectRef& off) {
  // Any value other than SOUND_ON counts as off, so one picture is turned on and the other off in
  // every case.
  const bool soundOn = ApplicationController::Shared().soundOn == Const::Sound::SOUND_ON;
  engine::SetActive(on, soundOn);
  engine::SetActive(off, !soundOn);
}

}  // namespace

void SoundBoard::Describe(engine::TypeBuilder<SoundBoard>& b) {
  using S = SoundBoard;
  b.Field("m_MusicVolumeSlider", &S::m_MusicVolumeSlider)
      .Field("m_EffectVolumeSlider", &S::m_EffectVolumeSlider)
      .Field("m_CloseImageObj", &S::m_CloseImageObj)
      .Field("m_MusicTitleTextObj", &S::m_MusicTitleTextObj)
      .Field("m_SoundTitleTextObj", &S::m_SoundTitleTextObj)
      .Field("m_ARMusicTitleImageObj", &S::m_ARMusicTitleImageObj)
      .Field("m_ARSoundTitleImageObj", &S::m_ARSoundTitleImageObj);
  b.Handler(taps::OnValueChangeMusicSlider, &S::OnValueChangeMusicSlider)
      .Handler(taps::OnValueChangeSoundSlider, &S::OnValueChangeSoundSlider)
      .Handler(taps::OnCloseButton, &S::OnCloseButton);
}

void SoundBoard::Awake() {
  ShowTextOrArabic(m_MusicTitleTextObj, m_ARMusicTitleImageObj);
  ShowTextOrArabic(m_SoundTitleTextObj, m_ARSoundTitleImageObj);
}

void SoundBoard::Start() {
  const GameState& gs = ApplicationController::Shared();
  // Set without notifying, so that opening the board does not run the slider handlers and send the
  // volumes out again.
  if (engine::Slider* s = SliderOf(m_MusicVolumeSlider)) s->SetValueWithoutNotify(gs.musicVolume);
  if (engine::Slider* s = SliderOf(m_EffectVolumeSlider)) s->SetValueWithoutNotify(gs.effectVolume);
}

void SoundBoard::OnValueChangeMusicSlider(float value) {
  SendToTag(tags::AudioMixerController, msgs::SetMusicVolume, value);
  ApplicationController::Shared().musicVolume = value;
}

void SoundBoard::OnValueChangeSoundSlider(float value) {
  SendToTag(tags::AudioMixerController, msgs::SetEffectVolume, value);
  ApplicationController::Shared().effectVolume = value;
}

void SoundBoard::OnCloseButton() {
  if (m_OnButton) return;
  SendToTag(tags::AudioMixerController, msgs::PlaySystemButtonTapSound);
  m_OnButton = true;
  PunchThen(m_CloseImageObj, kBoardPunchSeconds, [this] {
    // The slider handlers have already put the latest values in GameState, so nothing is read from
    // the sliders here.
    ApplicationController::Shared().SaveVolumeProc(world().store());
    world().Destroy(&gameObject());
  });
}

void MusicButton::Describe(engine::TypeBuilder<MusicButton>& b) {
  b.Field("m_OnImageObj", &MusicButton::m_OnImageObj)
      .Field("m_OffImageObj", &MusicButton::m_OffImageObj);
  b.Handler(taps::OnMusicButton, &MusicButton::OnMusicButton);
}

void MusicButton::ShowImage() {
  ShowSwitch(m_OnImageObj, m_OffImageObj);
}

// With soundOn at SOUND_ON, a tap sets SOUND_OFF, sends MuteSoundVolume, swaps the pictures and
// saves the setting; the next tap undoes it. The latch is held just for the length of this call,
// unlike the one on the board's close button, which stays set.
void MusicButton::OnMusicButton() {
  if (m_OnButton) return;
  m_OnButton = true;
  GameState& gs = ApplicationController::Shared();
  if (gs.soundOn == Const::Sound::SOUND_ON) {
    gs.soundOn = Const::Sound::SOUND_OFF;
    SendToTag(tags::AudioMixerController, msgs::MuteSoundVolume);
  } else {
    gs.soundOn = Const::Sound::SOUND_ON;
    SendToTag(tags::AudioMixerController, msgs::UnmuteSoundVolume);
  }
  ShowImage();
  gs.SaveSoundOnProc(world().store());
  // The menu button reads soundOn when it redraws, so this message has to follow the change above.
  SendToTag(tags::MenuMusicButton, msgs::SetButtonImage);
  m_OnButton = false;
}

void MenuMusicButton::Describe(engine::TypeBuilder<MenuMusicButton>& b) {
  b.Field("m_OnImageObj", &MenuMusicButton::m_OnImageObj)
      .Field("m_OffImageObj", &MenuMusicButton::m_OffImageObj);
  b.Handler(taps::OnMusicButton, &MenuMusicButton::OnMusicButton)
      .Handler(msgs::SetButtonImage, &MenuMusicButton::SetButtonImage);
}

void MenuMusicButton::SetButtonImage() {
  ShowSwitch(m_OnImageObj, m_OffImageObj);
}

void MenuMusicButton::OnMusicButton() {
  // While the shared onMoveLock is set, the tap is dropped without a sound and the board stays
  // closed.
  if (ApplicationController::Shared().onMoveLock || m_OnButton) return;
  SendToTag(tags::AudioMixerController, msgs::PlaySystemButtonTapSound);
  SendToTag(tags::UIController, msgs::DispSoundBoard);
}

}  // namespace game
