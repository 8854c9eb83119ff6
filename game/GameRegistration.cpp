#include "game/GameRegistration.h"

#include "engine/content/ContentLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/ads/AdBanner.h"
#include "game/ads/AdController.h"
#include "game/ads/AdInterstitial.h"
#include "game/ads/AdRewardedVideo.h"
#include "game/ads/WatchAdsBoard.h"
#include "game/audio/AudioMixerController.h"
#include "game/audio/SoundContentCheck.h"
#include "game/audio/WarningSoundController.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameplayController.h"
#include "game/core/NowLoading.h"
#include "game/core/SetCanvasScale.h"
#include "game/core/TitleButtons.h"
#include "game/devtools/TestSkipBoard.h"
#include "game/gimmicks/ArrangementUnits.h"
#include "game/gimmicks/ButtonUnits.h"
#include "game/gimmicks/CodeAnswerCheck.h"
#include "game/gimmicks/DialUnits.h"
#include "game/gimmicks/GimmickMarkers.h"
#include "game/gimmicks/LockImageObj.h"
#include "game/gimmicks/RoomLocks.h"
#include "game/gimmicks/SelectorUnits.h"
#include "game/gimmicks/ShikakeButton.h"
#include "game/gimmicks/WheelUnits.h"
#include "game/hints/AnswerBase.h"
#include "game/hints/HintBase.h"
#include "game/hints/HintBoard.h"
#include "game/hints/HintButton.h"
#include "game/hints/HintOrderCheck.h"
#include "game/hints/HintPage.h"
#include "game/hints/HintPageButtons.h"
#include "game/hints/SpecialAnswers.h"
#include "game/hints/SpecialHints.h"
#include "game/items/GetItemButton.h"
#include "game/items/ItemCell.h"
#include "game/items/ItemController.h"
#include "game/items/ItemImage.h"
#include "game/items/JewelLoupeBoard.h"
#include "game/items/SetItemButton.h"
#include "game/items/UseItemButton.h"
#include "game/items/UseKeyButton.h"
#include "game/items/ZoomBookBoard.h"
#include "game/items/ZoomItemBoard.h"
#include "game/items/ZoomItemCameraBoard.h"
#include "game/items/ZoomMemoBoard.h"
#include "game/items/ZoomMissionMemoBoard.h"
#include "game/navigation/AuthoredMessageCheck.h"
#include "game/navigation/PanelWall.h"
#include "game/navigation/ScreenButtons.h"
#include "game/navigation/ScreenController.h"
#include "game/navigation/ScreenLinkCheck.h"
#include "game/navigation/SetCameraPos.h"
#include "game/room/AnimeItemKey.h"
#include "game/room/CharaBird.h"
#include "game/room/FX_AutoDespawn.h"
#include "game/room/FX_TimeDespawn.h"
#include "game/room/HatchController.h"
#include "game/room/HikidashiController.h"
#include "game/room/HirakiController.h"
#include "game/room/Jyutan.h"
#include "game/room/KaitenController.h"
#include "game/room/KozanController.h"
#include "game/room/LastDoor.h"
#include "game/room/NekoButtonController.h"
#include "game/room/PoliceCar.h"
#include "game/room/RoomContentCheck.h"
#include "game/room/RoomController.h"
#include "game/room/ShojiController.h"
#include "game/room/TamaPuzzleButton.h"
#include "game/room/TokeiController.h"
#include "game/room/ToriNekoButton.h"
#include "game/room/screens/Screen131.h"
#include "game/room/screens/Screen210.h"
#include "game/room/screens/Screen215.h"
#include "game/room/screens/Screen220.h"
#include "game/room/screens/Screen310.h"
#include "game/room/screens/Screen323.h"
#include "game/room/screens/Screen410.h"
#include "game/room/screens/Screen520.h"
#include "game/room/screens/Screen550.h"
#include "game/room/screens/Screen570.h"
#include "game/room/screens/Screen591.h"
#include "game/room/screens/Screen700.h"
#include "game/room/screens/Screen720.h"
#include "game/room/screens/Screen721.h"
#include "game/room/screens/ScreenScriptCheck.h"
#include "game/ui/ClearView.h"
#include "game/ui/HowToPlayBoard.h"
#include "game/ui/LanguageBoard.h"
#include "game/ui/LinkButtons.h"
#include "game/ui/MenuBoard.h"
#include "game/ui/NewGameKakuninBoard.h"
#include "game/ui/OutsideLinks.h"
#include "game/ui/ReviewManager.h"
#include "game/ui/ShareButton.h"
#include "game/ui/SoundBoard.h"
#include "game/ui/TextOrArabic.h"
#include "game/ui/UIController.h"

namespace game {

void RegisterGameComponents(engine::ComponentRegistry& r) {
  // Game core
  r.Register<ApplicationController>("ApplicationController");
  r.Register<GameplayController>("GameplayController");
  r.Register<NowLoading>("NowLoading");
  r.Register<NowLoadingTitle>("NowLoadingTitle");
  r.Register<DontDestroyObject>("DontDestroyObject");
  r.Register<TitleButtonObj>("TitleButtonObj");
  r.Register<TitleUIObj>("TitleUIObj");
  r.Register<StartButton>("StartButton");
  r.Register<LoadGameButton>("LoadGameButton");
  r.Register<SetCanvasScale>("SetCanvasScale");
  // Screen navigation
  r.Register<ScreenController>("ScreenController");
  r.Register<Screen734>("Screen734");
  r.Register<PanelWall>("PanelWall");
  r.Register<ScreenButton>("ScreenButton");
  r.Register<SendMessageButton>("SendMessageButton");
  r.Register<BackButton>("BackButton");
  r.Register<DispButtonAreaButton>("DispButtonAreaButton");
  // Items
  r.Register<ItemController>("ItemController");
  r.Register<ItemCell>("ItemCell");
  r.Register<ItemImage>("ItemImage");
  r.Register<AutoDispItemImage>("AutoDispItemImage");
  r.Register<GetItemButton>("GetItemButton");
  r.Register<UseItemButton>("UseItemButton");
  r.Register<SetItemButton>("SetItemButton");
  r.Register<UseKeyButton>("UseKeyButton");
  r.Register<DispMemoButton>("DispMemoButton");
  r.Register<ZoomItemBoard>("ZoomItemBoard");
  r.Register<ZoomMemoBoard>("ZoomMemoBoard");
  r.Register<ZoomBookBoard>("ZoomBookBoard");
  r.Register<JewelLoupeBoard>("JewelLoupeBoard");
  r.Register<ZoomMissionMemoBoard>("ZoomMissionMemoBoard");
  r.Register<ZoomItemCameraBoard>("ZoomItemCameraBoard");
  // Interface shell
  r.Register<UIController>("UIController");
  r.Register<MenuBoard>("MenuBoard");
  r.Register<SoundBoard>("SoundBoard");
  r.Register<MusicButton>("MusicButton");
  r.Register<MenuMusicButton>("MenuMusicButton");
  r.Register<LanguageBoard>("LanguageBoard");
  r.Register<LanguageButton>("LanguageButton");
  r.Register<NewGameKakuninBoard>("NewGameKakuninBoard");
  r.Register<HowToPlayButton>("HowToPlayButton");
  r.Register<HowToPlayBoard>("HowToPlayBoard");
  r.Register<HowToPlayPage1>("HowToPlayPage1");
  r.Register<HowToPlayPage2>("HowToPlayPage2");
  r.Register<HowToPlayPage3>("HowToPlayPage3");
  r.Register<HowToPlayPage4>("HowToPlayPage4");
  r.Register<HowToPlayPage5>("HowToPlayPage5");
  r.Register<SpecialThanksBoard>("SpecialThanksBoard");
  r.Register<SetThemeColor>("SetThemeColor");
  r.Register<ClearButtonObj>("ClearButtonObj");
  r.Register<ClearObj>("ClearObj");
  r.Register<ClearStamp>("ClearStamp");
  r.Register<TextOrArabic>("TextOrArabic");
  r.Register<ReviewManager>("ReviewManager");
  r.Register<ShareButton>("ShareButton");
  r.Register<KanoruBannerButton>("KanoruBannerButton");
  r.Register<KanoruButton>("KanoruButton");
  r.Register<MyAdsBannerButton>("MyAdsBannerButton");
  r.Register<LineButton>("LineButton");
  r.Register<PrivacyPolicyButton>("PrivacyPolicyButton");
  r.Register<MenuButton>("MenuButton");
  // Developer tools
  r.Register<TestSkipBoard>("TestSkipBoard");
  r.Register<DebugSaveButton>("DebugSaveButton");
  r.Register<DebugLoadButton>("DebugLoadButton");
  r.Register<DebugColorForButton>("DebugColorForButton");
  r.Register<LockImageObj>("LockImageObj");
  // Sound
  r.Register<AudioMixerController>("AudioMixerController");
  r.Register<WarningSoundController>("WarningSoundController");
  // Gimmick units: rotary dials and levers
  r.Register<UnitShikakeDial3>("UnitShikakeDial3");
  r.Register<UnitShikakeDial4>("UnitShikakeDial4");
  r.Register<UnitShikakeDial5>("UnitShikakeDial5");
  r.Register<UnitShikakeDial6>("UnitShikakeDial6");
  r.Register<UnitShikakeTokei2>("UnitShikakeTokei2");
  r.Register<UnitShikakeKinkoDial>("UnitShikakeKinkoDial");
  r.Register<UnitShikakeCrankHandle>("UnitShikakeCrankHandle");
  r.Register<UnitShikakeSwitch5>("UnitShikakeSwitch5");
  r.Register<UnitShikakeSwitch6>("UnitShikakeSwitch6");
  // Gimmick units: push-button codes
  r.Register<UnitShikakeButtonOshi2UI>("UnitShikakeButtonOshi2UI");
  r.Register<UnitShikakeButtonOshi3>("UnitShikakeButtonOshi3");
  r.Register<UnitShikakeButtonOshi4>("UnitShikakeButtonOshi4");
  r.Register<UnitShikakeButtonOshi5>("UnitShikakeButtonOshi5");
  r.Register<UnitShikakeButtonOshi6>("UnitShikakeButtonOshi6");
  r.Register<UnitShikakeButtonOshi9>("UnitShikakeButtonOshi9");
  r.Register<UnitShikakeButtonOshiLR>("UnitShikakeButtonOshiLR");
  r.Register<UnitShikakeButtonOshiLRUD>("UnitShikakeButtonOshiLRUD");
  r.Register<UnitShikakeJunbanOshi5>("UnitShikakeJunbanOshi5");
  r.Register<UnitShikakeJunbanOshi6>("UnitShikakeJunbanOshi6");
  r.Register<UnitShikakeJunbanOshi8>("UnitShikakeJunbanOshi8");
  r.Register<UnitShikakeJunbanOshi9>("UnitShikakeJunbanOshi9");
  r.Register<UnitShikakeJunbanOshi10>("UnitShikakeJunbanOshi10");
  r.Register<UnitShikakeSwitchOshi15>("UnitShikakeSwitchOshi15");
  r.Register<UnitShikakeSwitchOshi18>("UnitShikakeSwitchOshi18");
  // Gimmick units: colour, slider, abacus and height selectors
  r.Register<UnitShikakeIroAwase3>("UnitShikakeIroAwase3");
  r.Register<UnitShikakeIroAwase6>("UnitShikakeIroAwase6");
  r.Register<UnitShikakeToggle5>("UnitShikakeToggle5");
  r.Register<UnitShikakeSoroban5x3>("UnitShikakeSoroban5x3");
  r.Register<UnitShikakeTakasa4>("UnitShikakeTakasa4");
  r.Register<UnitShikakeTakasa5>("UnitShikakeTakasa5");
  r.Register<UnitShikakeTakasaObj4>("UnitShikakeTakasaObj4");
  r.Register<UnitShikakeTakasaObj5>("UnitShikakeTakasaObj5");
  r.Register<ShikakeIroAwaseColor3>("ShikakeIroAwaseColor3");
  r.Register<ShikakeIroAwaseColor>("ShikakeIroAwaseColor");
  // Gimmick units: the room's own locks, the pressed look and the markers
  r.Register<ShikakeKinko>("ShikakeKinko");
  r.Register<ShikakeNekoDial>("ShikakeNekoDial");
  r.Register<ShikakeTakasaMado>("ShikakeTakasaMado");
  r.Register<ShikakeButton>("ShikakeButton");
  r.Register<ShikakeButtonOshiLR>("ShikakeButtonOshiLR");
  r.Register<ShikakeIroAwase>("ShikakeIroAwase");
  r.Register<ShikakeJyogeSwitch>("ShikakeJyogeSwitch");
  r.Register<ShikakeTakasaawase>("ShikakeTakasaawase");
  r.Register<ShikakeTokei>("ShikakeTokei");
  r.Register<ShikakeZukei>("ShikakeZukei");
  // Gimmick units: arrangement puzzles
  r.Register<UnitShikakeNarabikae4>("UnitShikakeNarabikae4");
  r.Register<UnitShikakeNarabikae5>("UnitShikakeNarabikae5");
  r.Register<UnitShikakePicturePuzzle3x4>("UnitShikakePicturePuzzle3x4");
  // Gimmick units: symbol wheels
  r.Register<UnitShikakeSuji3>("UnitShikakeSuji3");
  r.Register<UnitShikakeSuji4>("UnitShikakeSuji4");
  r.Register<UnitShikakeSuji5>("UnitShikakeSuji5");
  r.Register<UnitShikakeSuji6>("UnitShikakeSuji6");
  r.Register<UnitShikakeMoji4>("UnitShikakeMoji4");
  r.Register<UnitShikakeMoji5>("UnitShikakeMoji5");
  r.Register<UnitShikakeRomanSuji4>("UnitShikakeRomanSuji4");
  r.Register<UnitShikakeZukei3>("UnitShikakeZukei3");
  r.Register<UnitShikakeZukei4>("UnitShikakeZukei4");
  r.Register<UnitShikakeZukei5>("UnitShikakeZukei5");
  r.Register<UnitShikakeZukei2x2>("UnitShikakeZukei2x2");
  r.Register<UnitShikakeZukeiSuji2x2>("UnitShikakeZukeiSuji2x2");
  r.Register<UnitShikakeZukeiKaiten4>("UnitShikakeZukeiKaiten4");
  // Room scenario
  r.Register<room::HikidashiController>("HikidashiController");
  r.Register<room::HirakiController>("HirakiController");
  r.Register<room::ShojiController>("ShojiController");
  r.Register<room::AnimeItemKey>("AnimeItemKey");
  r.Register<room::Jyutan>("Jyutan");
  r.Register<room::KaitenController>("KaitenController");
  r.Register<room::TokeiController>("TokeiController");
  r.Register<room::NekoButtonController>("NekoButtonController");
  r.Register<room::ToriNekoButton>("ToriNekoButton");
  r.Register<room::TamaPuzzleButton>("TamaPuzzleButton");
  r.Register<room::FX_AutoDespawn>("FX_AutoDespawn");
  r.Register<room::FX_TimeDespawn>("FX_TimeDespawn");
  r.Register<room::HatchController>("HatchController");
  r.Register<room::KozanController>("KozanController");
  r.Register<room::CharaBird>("CharaBird");
  r.Register<room::PoliceCar>("PoliceCar");
  r.Register<room::LastDoor>("LastDoor");
  r.Register<room::RoomController>("RoomController");
  // Room scenario: the scripted screens
  r.Register<room::Screen131>("Screen131");
  r.Register<room::Screen210>("Screen210");
  r.Register<room::Screen215>("Screen215");
  r.Register<room::Screen220>("Screen220");
  r.Register<room::Screen310>("Screen310");
  r.Register<room::Screen323>("Screen323");
  r.Register<room::Screen410>("Screen410");
  r.Register<room::Screen520>("Screen520");
  r.Register<room::Screen550>("Screen550");
  r.Register<room::Screen570>("Screen570");
  r.Register<room::Screen591>("Screen591");
  r.Register<room::Screen700>("Screen700");
  r.Register<room::Screen720>("Screen720");
  r.Register<room::Screen721>("Screen721");
  // Hints and answers
  r.Register<HintBoard>("HintBoard");
  r.Register<AnswerBoard>("AnswerBoard");
  r.Register<HintBase>("HintBase");
  r.Register<AnswerBase>("AnswerBase");
  r.Register<HintPage>("HintPage");
  r.Register<HintPageAddObj>("HintPageAddObj");
  r.Register<AnswerJPN>("AnswerJPN");
  r.Register<HintButton>("HintButton");
  r.Register<HintRightButton>("HintRightButton");
  r.Register<HintLeftButton>("HintLeftButton");
  r.Register<HintCloseButton>("HintCloseButton");
  r.Register<HintAnswerButton>("HintAnswerButton");
  r.Register<HintTapImage>("HintTapImage");
  r.Register<Hint12>("Hint12");
  r.Register<Hint13>("Hint13");
  r.Register<Hint28>("Hint28");
  r.Register<Hint29>("Hint29");
  r.Register<Hint48>("Hint48");
  r.Register<Hint49>("Hint49");
  r.Register<Hint50>("Hint50");
  r.Register<Hint59>("Hint59");
  r.Register<Hint60>("Hint60");
  r.Register<Answer2>("Answer2");
  r.Register<Answer15>("Answer15");
  r.Register<Answer20>("Answer20");
  r.Register<Answer50>("Answer50");
  r.Register<Answer57>("Answer57");
  r.Register<Answer59>("Answer59");
  r.Register<Answer73>("Answer73");
  // Advertising
  r.Register<AdController>("AdController");
  r.Register<AdBanner>("AdBanner");
  r.Register<AdInterstitial>("AdInterstitial");
  r.Register<AdRewardedVideo>("AdRewardedVideo");
  r.Register<WatchAdsBoard>("WatchAdsBoard");
  r.Register<WatchAdsAnswerBoard>("WatchAdsAnswerBoard");
  r.Register<ErrorMovieAdBoard>("ErrorMovieAdBoard");
}

void RegisterContentChecks(engine::ContentLibrary& content) {
  content.AddDataValidator(SetCameraPos::kTableName, &SetCameraPos::Validate);
  content.AddDataValidator(RoomItemSize::kTableName, &RoomItemSize::Validate);
  content.AddDataValidator(std::string(links::kAsset), &ValidateLinks);
  AddScreenLinkChecks(content);
  AddAuthoredMessageCheck(content);
  AddSoundContentCheck(content);
  AddCodeAnswerCheck(content);
  content.AddTreeCheck(&room::CheckRoomTree);
  content.AddTreeCheck(&room::CheckScreenScripts);
  content.AddContentCheck(&CheckHintOrder);
}

}  // namespace game
