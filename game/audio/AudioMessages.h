#pragma once

#include "engine/scene/Message.h"

// The messages the sound controllers take, and those the alarm sends to the room.
namespace game::msgs {

// The audio controller (tag "AudioMixerController"): mute, and the two volumes from 0 to 1. The
// forms ending in "Value" come from start-up, the plain ones from the sound board's sliders;
// both do the same.
inline constexpr engine::Msg<> MuteSoundVolume{"MuteSoundVolume"};
inline constexpr engine::Msg<> UnmuteSoundVolume{"UnmuteSoundVolume"};
inline constexpr engine::Msg<float> SetMusicVolume{"SetMusicVolume"};
inline constexpr engine::Msg<float> SetMusicVolumeValue{"SetMusicVolumeValue"};
inline constexpr engine::Msg<float> SetEffectVolume{"SetEffectVolume"};
inline constexpr engine::Msg<float> SetEffectVolumeValue{"SetEffectVolumeValue"};

// The audio controller's effects: each plays one clip on the effect player.
inline constexpr engine::Msg<> PlayTapSound{"PlayTapSound"};
inline constexpr engine::Msg<> PlaySystemButtonTapSound{"PlaySystemButtonTapSound"};
inline constexpr engine::Msg<> PlayGetItemSound{"PlayGetItemSound"};
inline constexpr engine::Msg<> PlayButtonTapSound{"PlayButtonTapSound"};
inline constexpr engine::Msg<> PlayUnlockKeySound{"PlayUnlockKeySound"};
inline constexpr engine::Msg<> PlayLockKeySound{"PlayLockKeySound"};
inline constexpr engine::Msg<> PlayBookTurnPageSound{"PlayBookTurnPageSound"};
inline constexpr engine::Msg<> PlayOpenMemoSound{"PlayOpenMemoSound"};
inline constexpr engine::Msg<> PlayOpenShikakeSound{"PlayOpenShikakeSound"};
inline constexpr engine::Msg<> PlayOpenDoorSound{"PlayOpenDoorSound"};
inline constexpr engine::Msg<> PlayOpenHikidashiSound{"PlayOpenHikidashiSound"};
inline constexpr engine::Msg<> PlayOpenHirakidoSound{"PlayOpenHirakidoSound"};
inline constexpr engine::Msg<> PlayOpenBoxSound{"PlayOpenBoxSound"};
inline constexpr engine::Msg<> PlayOpenShojiSound{"PlayOpenShojiSound"};
inline constexpr engine::Msg<> PlaySetPartsSound{"PlaySetPartsSound"};
inline constexpr engine::Msg<> PlaySwitchSound{"PlaySwitchSound"};
inline constexpr engine::Msg<> PlaySetItemSound{"PlaySetItemSound"};
inline constexpr engine::Msg<> PlayOpenHatchSound{"PlayOpenHatchSound"};
inline constexpr engine::Msg<> PlayHashigoSound{"PlayHashigoSound"};
inline constexpr engine::Msg<> PlayBurnMemoSound{"PlayBurnMemoSound"};
inline constexpr engine::Msg<> PlayPickelSound{"PlayPickelSound"};
inline constexpr engine::Msg<> PlayLampDialSound{"PlayLampDialSound"};
inline constexpr engine::Msg<> PlayBoltSound{"PlayBoltSound"};
inline constexpr engine::Msg<> PlayTorokkoSharinSound{"PlayTorokkoSharinSound"};
inline constexpr engine::Msg<> PlayOpenKinkoSound{"PlayOpenKinkoSound"};
inline constexpr engine::Msg<> PlayOpenLockerSound{"PlayOpenLockerSound"};
inline constexpr engine::Msg<> PlayOpenHondanaSlideSound{"PlayOpenHondanaSlideSound"};
inline constexpr engine::Msg<> PlayShovelSound{"PlayShovelSound"};
inline constexpr engine::Msg<> PlayOpenDoorShikakeSound{"PlayOpenDoorShikakeSound"};
inline constexpr engine::Msg<> PlaySetJewelLeafSound{"PlaySetJewelLeafSound"};
inline constexpr engine::Msg<> PlayOriruHashigoSound{"PlayOriruHashigoSound"};
inline constexpr engine::Msg<> PlayTurnPendantSound{"PlayTurnPendantSound"};
inline constexpr engine::Msg<> PlayTorokkoSound{"PlayTorokkoSound"};
inline constexpr engine::Msg<> PlayMekuruCurpetSound{"PlayMekuruCurpetSound"};
inline constexpr engine::Msg<> PlayOpenAtacheCaseSound{"PlayOpenAtacheCaseSound"};
inline constexpr engine::Msg<> PlayKanetsuKosekiSound{"PlayKanetsuKosekiSound"};
inline constexpr engine::Msg<> PlayKakoKosekiSound{"PlayKakoKosekiSound"};

// The alarm (tag "WarningSoundController")
inline constexpr engine::Msg<> PlayWarningSound{"PlayWarningSound"};
inline constexpr engine::Msg<> StopWarningSound{"StopWarningSound"};

// From the alarm to the room (tag "RoomController"): its alarm lights on and off.
inline constexpr engine::Msg<> StartKinkoAlert{"StartKinkoAlert"};
inline constexpr engine::Msg<> StopKinkoAlert{"StopKinkoAlert"};

}  // namespace game::msgs
