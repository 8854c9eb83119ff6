/*
 * Turns sound messages into clips on one effect player and into levels on the world's audio. A
 * single table ties each effect message to its clip field, and from it come the described fields,
 * the message handlers and the clip listing, so these cannot drift apart. Volumes from 0 to 1 are
 * converted to decibels before they are set, while muting works on the master level and leaves the
 * music and effect levels alone.
 */
#include "game/audio/AudioMixerController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Decibels.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/audio/AudioMessages.h"

namespace game {
namespace {

using C = AudioMixerController;

// Which message plays which clip field.
struct Effect {
  engine::Msg<> message;
  // The name the clip field is described under, which ForEachClip also reports.
  const char* field;
  // A pointer to a member rather than a clip, so the table can be constant and serve whichever
  // controller handles the message.
  std::string C::*clip;
};

// An entry's position becomes the template index of its handler. The order is free, since
// registration and playing use the same index. A new effect needs a line here, its message and its
// clip field; the array's size is deduced.
constexpr std::array kEffects{
    Effect{msgs::PlayTapSound, "m_TapSound", &C::m_TapSound},
    Effect{msgs::PlaySystemButtonTapSound, "m_TapSystemButtonSound", &C::m_TapSystemButtonSound},
    Effect{msgs::PlayGetItemSound, "m_GetItemSound", &C::m_GetItemSound},
    Effect{msgs::PlayButtonTapSound, "m_ButtonTapSound", &C::m_ButtonTapSound},
    Effect{msgs::PlayUnlockKeySound, "m_UnlockKeySound", &C::m_UnlockKeySound},
    Effect{msgs::PlayLockKeySound, "m_LockKeySound", &C::m_LockKeySound},
    Effect{msgs::PlayBookTurnPageSound, "m_BookTurnPageSound", &C::m_BookTurnPageSound},
    Effect{msgs::PlayOpenMemoSound, "m_OpenMemoSound", &C::m_OpenMemoSound},
    Effect{msgs::PlayOpenShikakeSound, "m_OpenShikakeSound", &C::m_OpenShikakeSound},
    Effect{msgs::PlayOpenDoorSound, "m_OpenDoorSound", &C::m_OpenDoorSound},
    Effect{msgs::PlayOpenHikidashiSound, "m_OpenHikidashiSound", &C::m_OpenHikidashiSound},
    Effect{msgs::PlayOpenHirakidoSound, "m_OpenHirakidoSound", &C::m_OpenHirakidoSound},
    Effect{msgs::PlayOpenBoxSound, "m_OpenBoxSound", &C::m_OpenBoxSound},
    Effect{msgs::PlayOpenShojiSound, "m_OpenShojiSound", &C::m_OpenShojiSound},
    Effect{msgs::PlaySetPartsSound, "m_SetPartsSound", &C::m_SetPartsSound},
    Effect{msgs::PlaySwitchSound, "m_SwitchSound", &C::m_SwitchSound},
    Effect{msgs::PlaySetItemSound, "m_SetItemSound", &C::m_SetItemSound},
    Effect{msgs::PlayOpenHatchSound, "m_OpenHatchSound", &C::m_OpenHatchSound},
    Effect{msgs::PlayHashigoSound, "m_HashigoSound", &C::m_HashigoSound},
    Effect{msgs::PlayBurnMemoSound, "m_BurnMemoSound", &C::m_BurnMemoSound},
    Effect{msgs::PlayPickelSound, "m_PickelSound", &C::m_PickelSound},
    Effect{msgs::PlayLampDialSound, "m_LampDialSound", &C::m_LampDialSound},
    Effect{msgs::PlayBoltSound, "m_BoltSound", &C::m_BoltSound},
    Effect{msgs::PlayTorokkoSharinSound, "m_TorokkoSharinSound", &C::m_TorokkoSharinSound},
    Effect{msgs::PlayOpenKinkoSound, "m_OpenKinkoSound", &C::m_OpenKinkoSound},
    Effect{msgs::PlayOpenLockerSound, "m_OpenLockerSound", &C::m_OpenLockerSound},
    Effect{msgs::PlayOpenHondanaSlideSound, "m_OpenHondanaSlideSound", &C::m_OpenHondanaSlideSound},
    Effect{msgs::PlayShovelSound, "m_ShovelSound", &C::m_ShovelSound},
    Effect{msgs::PlayOpenDoorShikakeSound, "m_OpenDoorShikakeSound", &C::m_OpenDoorShikakeSound},
    Effect{msgs::PlaySetJewelLeafSound, "m_SetJewelLeafSound", &C::m_SetJewelLeafSound},
    Effect{msgs::PlayOriruHashigoSound, "m_OriruHashigoSound", &C::m_OriruHashigoSound},
    Effect{msgs::PlayTurnPendantSound, "m_TurnPendantSound", &C::m_TurnPendantSound},
    Effect{msgs::PlayTorokkoSound, "m_TorokkoSound", &C::m_TorokkoSound},
    Effect{msgs::PlayMekuruCurpetSound, "m_MekuruCurpetSound", &C::m_MekuruCurpetSound},
    Effect{msgs::PlayOpenAtacheCaseSound, "m_OpenAtacheCaseSound", &C::m_OpenAtacheCaseSound},
    Effect{msgs::PlayKanetsuKosekiSound, "m_KanetsuKosekiSound", &C::m_KanetsuKosekiSound},
    Effect{msgs::PlayKakoKosekiSound, "m_KakoKosekiSound", &C::m_KakoKosekiSound},
};

// Expands into one Field and one Handler call per table entry. These messages carry no value that
// could tell the effects apart, so the index is built into the handler's type: for index 2,
// PlayGetItemSound is bound to PlayTableEffect<2>, which plays m_GetItemSound.
template <std::size_t... I>
void DescribeEffects(engine::TypeBuilder<C>& b, std::index_sequence<I...>) {
  (b.Field(kEffects[I].field, kEffects[I].clip), ...);
  (b.Handler(kEffects[I].message, &C::PlayTableEffect<static_cast<int>(I)>), ...);
}

}  // namespace

// Linear in decibels: 0 gives the silent level and 1 gives 0 dB. If the silent level were -80, a
// volume of 0.25 would give -80 + 80 * 0.25 = -60. Values outside 0 to 1 are clamped, but a NaN is
// not caught here; SetLevel turns it away first.
float VolumeToDecibels(float volume) {
  return engine::kSilentDecibels - engine::kSilentDecibels * std::clamp(volume, 0.0f, 1.0f);
}

// Reads the clip field at the time of the call, so a changed field takes effect with the next
// message.
template <int Index>
void AudioMixerController::PlayTableEffect() {
  PlayEffect(this->*kEffects[Index].clip);
}

void AudioMixerController::Describe(engine::TypeBuilder<AudioMixerController>& b) {
  DescribeEffects(b, std::make_index_sequence<kEffects.size()>{});
  // Both message names for a volume lead to the same method, so start-up and the sliders cannot
  // behave differently.
  b.Handler(msgs::MuteSoundVolume, &C::MuteSoundVolume)
      .Handler(msgs::UnmuteSoundVolume, &C::UnmuteSoundVolume)
      .Handler(msgs::SetMusicVolume, &C::SetMusicVolume)
      .Handler(msgs::SetMusicVolumeValue, &C::SetMusicVolume)
      .Handler(msgs::SetEffectVolume, &C::SetEffectVolume)
      .Handler(msgs::SetEffectVolumeValue, &C::SetEffectVolume);
}

// Visits the fields in table order and does not skip those whose clip is empty; the visitor has to
// deal with them.
void AudioMixerController::ForEachClip(
    const std::function<void(std::string_view field, const std::string& clip)>& visit) const {
  for (const Effect& e : kEffects) visit(e.field, this->*e.clip);
}

void AudioMixerController::Awake() {
  // Looked up only once, so the source must be on this object by now. Without it effects stay
  // silent, but muting and the volumes still work.
  effectPlayer_ = gameObject().GetComponent<engine::AudioSource>();
  if (!effectPlayer_)
    world().log().Error(gameObject().name() + ": the audio controller has no effect player");
}

void AudioMixerController::MuteSoundVolume() {
  // Uses the master parameter, so volumes set while muted are kept and apply once the sound is
  // back.
  world().audio().SetLevel(kMasterVolumeParameter, engine::kSilentDecibels);
}

void AudioMixerController::UnmuteSoundVolume() {
  // Removes the level set by muting instead of writing another, so no unmuted value has to be
  // remembered here.
  world().audio().ClearLevel(kMasterVolumeParameter);
}

void AudioMixerController::SetMusicVolume(float volume) {
  SetLevel(kMusicVolumeParameter, volume);
}

void AudioMixerController::SetEffectVolume(float volume) {
  SetLevel(kEffectVolumeParameter, volume);
}

void AudioMixerController::SetLevel(const char* parameter, float volume) {
  // A value that is no number at all leaves the level as it was rather than guess one.
  if (std::isnan(volume)) return;
  world().audio().SetLevel(parameter, VolumeToDecibels(volume));
}

void AudioMixerController::PlayEffect(const std::string& clip) {
  if (!effectPlayer_) return;
  // All effects share this source, so its clip must be replaced before each Play; it keeps the
  // last effect's clip afterwards.
  effectPlayer_->m_Clip = clip;
  effectPlayer_->Play();
}

}  // namespace game
