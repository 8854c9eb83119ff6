#pragma once

#include "engine/scene/Message.h"
#include "game/items/ItemRecords.h"

// The messages the interface shell handles, and those it sends to parts of the game that have
// no messages header of their own yet (the lock icon, the room). The item bar
// and the zoom boards take theirs from game/items/ItemMessages.h.
namespace game::msgs {

// UIController: views and modes
inline constexpr engine::Msg<> InitUI{"InitUI"};
inline constexpr engine::Msg<> DispTitle{"DispTitle"};
inline constexpr engine::Msg<> StartNewGame{"StartNewGame"};
inline constexpr engine::Msg<> StartLoadGame{"StartLoadGame"};
inline constexpr engine::Msg<> DispGamePlay{"DispGamePlay"};
inline constexpr engine::Msg<> DispGameClear{"DispGameClear"};
inline constexpr engine::Msg<> UnDispGamePlay{"UnDispGamePlay"};
inline constexpr engine::Msg<> DispHintUI{"DispHintUI"};
inline constexpr engine::Msg<> UnDispHintUI{"UnDispHintUI"};
inline constexpr engine::Msg<> UnDispMenuButton{"UnDispMenuButton"};
inline constexpr engine::Msg<> DispMenuButtonForZoomBoard{"DispMenuButtonForZoomBoard"};
inline constexpr engine::Msg<> UnDispMenuButtonForZoomBoard{"UnDispMenuButtonForZoomBoard"};
inline constexpr engine::Msg<> StartCinema{"StartCinema"};
inline constexpr engine::Msg<> DispMenu{"DispMenu"};
inline constexpr engine::Msg<> EndCinema{"EndCinema"};

// UIController: the lock icon; true shows it locked, false hides it.
inline constexpr engine::Msg<bool> DispLockImage{"DispLockImage"};
inline constexpr engine::Msg<> UnlockLockImage{"UnlockLockImage"};
inline constexpr engine::Msg<> UnlockLockImageNoSound{"UnlockLockImageNoSound"};

// UIController: the board openers
inline constexpr engine::Msg<> DispMenuBoard{"DispMenuBoard"};
inline constexpr engine::Msg<> DispSoundBoard{"DispSoundBoard"};
inline constexpr engine::Msg<> DispLanguageBoard{"DispLanguageBoard"};
inline constexpr engine::Msg<> DispNewGameKakuninBoard{"DispNewGameKakuninBoard"};
inline constexpr engine::Msg<> DispHowToPlayBoard{"DispHowToPlayBoard"};
inline constexpr engine::Msg<> DispSpecialThanksBoard{"DispSpecialThanksBoard"};
inline constexpr engine::Msg<> DispHintBoard{"DispHintBoard"};
inline constexpr engine::Msg<> DispAnswerBoard{"DispAnswerBoard"};
inline constexpr engine::Msg<> DispWatchAdsBoard{"DispWatchAdsBoard"};
inline constexpr engine::Msg<> DispWatchAdsAnswerBoard{"DispWatchAdsAnswerBoard"};
inline constexpr engine::Msg<> DispErrorAdsBoard{"DispErrorAdsBoard"};
inline constexpr engine::Msg<> DispTestSkipBoard{"DispTestSkipBoard"};
inline constexpr engine::Msg<ZoomItemInfo> DispZoomItemBoard{"DispZoomItemBoard"};
inline constexpr engine::Msg<> DispZoomMemoBoard{"DispZoomMemoBoard"};
inline constexpr engine::Msg<> DispZoomBookBoard{"DispZoomBookBoard"};
inline constexpr engine::Msg<> DispJewelLoupeBoard{"DispJewelLoupeBoard"};
inline constexpr engine::Msg<> DispZoomMissionMemoBoard{"DispZoomMissionMemoBoard"};

// The menu board: destroys itself (the developer load button sends it).
inline constexpr engine::Msg<> DestroyBoard{"DestroyBoard"};
// The menu bar's music button (tag "MenuMusicButton"): shows the picture of the sound switch.
inline constexpr engine::Msg<> SetButtonImage{"SetButtonImage"};

// LockImageObj
inline constexpr engine::Msg<> LockKey{"LockKey"};
inline constexpr engine::Msg<> UnlockKey{"UnlockKey"};
inline constexpr engine::Msg<> UnlockKeyNoSound{"UnlockKeyNoSound"};

// The room (tag "RoomController"): rebuilds the room from the saved events, and stages the
// clear view.
inline constexpr engine::Msg<> SetRoom{"SetRoom"};
inline constexpr engine::Msg<> SetClearObject{"SetClearObject"};

}  // namespace game::msgs

// The handlers that interface buttons deliver to (a Button's m_Handler); a tap carries no
// argument.
namespace game::taps {

inline constexpr engine::Msg<> OnMenuButton{"OnMenuButton"};
// Menu board
inline constexpr engine::Msg<> OnGoTitleButton{"OnGoTitleButton"};
inline constexpr engine::Msg<> OnHowToPlayButton{"OnHowToPlayButton"};
inline constexpr engine::Msg<> OnLanguageButton{"OnLanguageButton"};
inline constexpr engine::Msg<> OnPrivacyPolicyButton{"OnPrivacyPolicyButton"};
inline constexpr engine::Msg<> OnSpecialThanksButton{"OnSpecialThanksButton"};
inline constexpr engine::Msg<> OnTestSkipButton{"OnTestSkipButton"};
// Sound switch and sound board; the sliders deliver their value.
inline constexpr engine::Msg<> OnMusicButton{"OnMusicButton"};
inline constexpr engine::Msg<float> OnValueChangeMusicSlider{"OnValueChangeMusicSlider"};
inline constexpr engine::Msg<float> OnValueChangeSoundSlider{"OnValueChangeSoundSlider"};
// New-game confirmation
inline constexpr engine::Msg<> OnCheckButton{"OnCheckButton"};
// How to play and credits
inline constexpr engine::Msg<> OnLinkBGMButton{"OnLinkBGMButton"};
// Clear view and outside links
inline constexpr engine::Msg<> OnReviewButton{"OnReviewButton"};
inline constexpr engine::Msg<> OnShareButton{"OnShareButton"};
inline constexpr engine::Msg<> OnKanoruBannerButton{"OnKanoruBannerButton"};
inline constexpr engine::Msg<> OnKanoruButton{"OnKanoruButton"};
inline constexpr engine::Msg<> OnMyAdsBannerButton{"OnMyAdsBannerButton"};
inline constexpr engine::Msg<> OnLineButton{"OnLineButton"};

}  // namespace game::taps
