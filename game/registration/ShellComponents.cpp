/*
 * Puts the interface and advertising classes into the component registry, each under a string
 * equal to its class name. Several classes share a header, so the includes don't match the
 * registrations one for one, and an include may be needed though no line below repeats its name.
 */
#include "game/registration/Registration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/ads/AdBanner.h"
#include "game/ads/AdController.h"
#include "game/ads/AdInterstitial.h"
#include "game/ads/AdRewardedVideo.h"
#include "game/ads/WatchAdsBoard.h"
#include "game/ui/ClearView.h"
#include "game/ui/HowToPlayBoard.h"
#include "game/ui/LanguageBoard.h"
#include "game/ui/LinkButtons.h"
#include "game/ui/MenuBoard.h"
#include "game/ui/NewGameKakuninBoard.h"
#include "game/ui/ReviewManager.h"
#include "game/ui/ShareButton.h"
#include "game/ui/SoundBoard.h"
#include "game/ui/TextOrArabic.h"
#include "game/ui/UIController.h"

namespace game {

void RegisterShellComponents(engine::ComponentRegistry& r) {
  // Interface shell
  r.Register<UIController>("UIController");
  r.Register<MenuBoard>("MenuBoard");
  r.Register<SoundBoard>("SoundBoard");
  r.Register<MusicButton>("MusicButton");
  // MusicButton and MenuMusicButton are separate classes with separate names, and neither has an
  // include named after it.
  r.Register<MenuMusicButton>("MenuMusicButton");
  r.Register<LanguageBoard>("LanguageBoard");
  r.Register<LanguageButton>("LanguageButton");
  r.Register<NewGameKakuninBoard>("NewGameKakuninBoard");
  r.Register<HowToPlayButton>("HowToPlayButton");
  r.Register<HowToPlayBoard>("HowToPlayBoard");
  // The five help pages are five types, not one type with a page number, so a sixth page would
  // need a class and a line of its own.
  r.Register<HowToPlayPage1>("HowToPlayPage1");
  r.Register<HowToPlayPage2>("HowToPlayPage2");
  r.Register<HowToPlayPage3>("HowToPlayPage3");
  r.Register<HowToPlayPage4>("HowToPlayPage4");
  r.Register<HowToPlayPage5>("HowToPlayPage5");
  r.Register<SpecialThanksBoard>("SpecialThanksBoard");
  r.Register<SetThemeColor>("SetThemeColor");
  r.Register<ClearButtonObj>("ClearButtonObj");
  // ClearObj and ClearButtonObj differ by one word in the middle; check both the type and the
  // string when editing either.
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
  // Advertising
  r.Register<AdController>("AdController");
  r.Register<AdBanner>("AdBanner");
  r.Register<AdInterstitial>("AdInterstitial");
  r.Register<AdRewardedVideo>("AdRewardedVideo");
  r.Register<WatchAdsBoard>("WatchAdsBoard");
  // WatchAdsAnswerBoard is entered beside WatchAdsBoard as a type of its own. It and
  // ErrorMovieAdBoard come in through headers that bear other names.
  r.Register<WatchAdsAnswerBoard>("WatchAdsAnswerBoard");
  r.Register<ErrorMovieAdBoard>("ErrorMovieAdBoard");
}

}  // namespace game
