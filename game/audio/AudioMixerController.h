#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace engine {
class AudioSource;
}

namespace game {

// The mixer's exposed levels the game sets, in decibels.
inline constexpr const char* kMasterVolumeParameter = "masterVol";
inline constexpr const char* kMusicVolumeParameter = "MusicVolume";
inline constexpr const char* kEffectVolumeParameter = "EffectVolume";

// A volume of the settings (0 to 1, held to that range) as a mixer level: linear in decibels
// from -80 dB (silence) at 0 to 0 dB at 1, so 0.5 is -40 dB.
float VolumeToDecibels(float volume);

// Plays every sound effect the game asks for by message and sets the mixer's levels: mute on the
// master, the music and effect volumes on their groups. All effects share the one audio player
// on this object, so a new effect cuts off the one before it. The clip fields hold clip names;
// an empty one plays nothing.
class AudioMixerController : public engine::Component {
 public:
  std::string m_TapSound;
  std::string m_TapSystemButtonSound;
  std::string m_GetItemSound;
  std::string m_ButtonTapSound;
  std::string m_UnlockKeySound;
  std::string m_LockKeySound;
  std::string m_BookTurnPageSound;
  std::string m_OpenMemoSound;
  std::string m_OpenShikakeSound;
  std::string m_OpenDoorSound;
  std::string m_OpenHikidashiSound;
  std::string m_OpenHirakidoSound;
  std::string m_OpenBoxSound;
  std::string m_OpenShojiSound;
  std::string m_SetPartsSound;
  std::string m_SwitchSound;
  std::string m_SetItemSound;
  std::string m_OpenHatchSound;
  std::string m_HashigoSound;
  std::string m_BurnMemoSound;
  std::string m_PickelSound;
  std::string m_LampDialSound;
  std::string m_BoltSound;
  std::string m_TorokkoSharinSound;
  std::string m_OpenKinkoSound;
  std::string m_OpenLockerSound;
  std::string m_OpenHondanaSlideSound;
  std::string m_ShovelSound;
  std::string m_OpenDoorShikakeSound;
  std::string m_SetJewelLeafSound;
  std::string m_OriruHashigoSound;
  std::string m_TurnPendantSound;
  std::string m_TorokkoSound;
  std::string m_MekuruCurpetSound;
  std::string m_OpenAtacheCaseSound;
  std::string m_KanetsuKosekiSound;
  std::string m_KakoKosekiSound;

  static void Describe(engine::TypeBuilder<AudioMixerController>& b);

  void Awake() override;

  // Master to silence; unmuting returns it to the mixer's authored level. The music and effect
  // levels are not touched, so they are heard as set once unmuted.
  void MuteSoundVolume();
  void UnmuteSoundVolume();
  void SetMusicVolume(float volume);
  void SetEffectVolume(float volume);

  // Plays the clip on the effect player from its start.
  void PlayEffect(const std::string& clip);

  // Every clip field by its name, in the order of the effect table.
  void ForEachClip(
      const std::function<void(std::string_view field, const std::string& clip)>& visit) const;

  // The handler of effect number `Index` of the effect table.
  template <int Index>
  void PlayTableEffect();

 private:
  void SetLevel(const char* parameter, float volume);

  engine::AudioSource* effectPlayer_ = nullptr;
};

}  // namespace game
