/*
 * Declares the component that switches what the interface shows, plus a small one for the menu
 * button. The public methods mirror the messages in UIMessages.h, with the same names and
 * arguments, so a sender can drive the interface by tag and message without holding a pointer to
 * it. Board openers funnel into two private helpers that turn a template name into a GameObject,
 * one for ordinary boards and one for zoom boards. The steps that take time, such as the clear
 * sequence, the flash and the delayed picture, return engine::Co instead of finishing within the
 * call.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"
#include "game/items/ItemRecords.h"

namespace game {

// Owns the three views of the interface (title, game, clear), the modes other components
// switch (menu, cinema, hint, zoom board), the lock icon, the end-of-game sequence, the layout
// for 3:4 and tall screens, and the opening of every board.
class UIController : public engine::Component {
 public:
  engine::ObjectRef m_TitleUIObj, m_GameObj, m_ClearObj;
  engine::ObjectRef m_TitleObj, m_TitleLogoImageObj, m_TitleButtonObj, m_TitleMenuButtonObj;
  engine::ObjectRef m_MyAdsBannerButtonObj, m_TitleKanoruBannerButtonObj;
  engine::ObjectRef m_GameButtonGroupObj, m_MenuButtonGroupObj;
  engine::ObjectRef m_MenuObj, m_MenuButtonObj, m_MusicButtonObj, m_HintButtonObj;
  engine::ObjectRef m_MoveButtonObj, m_ItemObj, m_PanelWallCanvasObj;
  engine::ObjectRef m_LockImageObj, m_CinemaObj;
  engine::ObjectRef m_ClearButtonObj, m_ClearMyAdsBannerButtonObj, m_KanoruBannerButtonObj;
  engine::ObjectRef m_LineObj, m_LineBannerObj;
  engine::ObjectRef m_DiaImageObj, m_CompleteImageObj, m_FailImageObj, m_NormalImageObj;
  // canvasParent is the container that the inline openers below hand to OpenBoard.
  engine::ObjectRef canvasParent, itemCanvasParent;
  // Board templates by name.
  std::string m_MenuBoard = "Board/MenuBoard";
  // These strings are ordinary members, not constants, so the values here are defaults: an opener
  // uses whatever its member holds at the moment of the call.
  std::string m_SoundBoard = "Board/SoundBoard";
  std::string m_LanguageBoard = "Board/LanguageBoard";
  std::string m_NewGameKakuninBoard = "Board/NewGameKakuninBoard";
  std::string m_HowToPlayBoard = "Board/HowToPlayBoard";
  std::string m_SpecialThanksBoard = "Board/SpecialThanksBoard";
  std::string m_HintBoard = "Board/HintBoard";
  std::string m_AnswerBoard = "Board/AnswerBoard";
  std::string m_WatchAdsBoard = "Board/WatchAdsBoard";
  std::string m_WatchAdsAnswerBoard = "Board/WatchAdsAnswerBoard";
  std::string m_ErrorAdsBoard = "Board/ErrorAdsBoard";
  std::string m_TestSkipBoard = "Board/TestSkipBoard";
  std::string m_ZoomItemBoard = "Board/ZoomItemBoard";
  std::string m_ZoomMemoBoard = "Board/ZoomMemoBoard";
  std::string m_ZoomBookBoard = "Board/ZoomBookBoard";
  std::string m_JewelLoupeBoard = "Board/JewelLoupeBoard";
  std::string m_ZoomMissionMemoBoard = "Board/ZoomMissionMemoBoard";

  engine::ObjectRef flashImageObj;

  static void Describe(engine::TypeBuilder<UIController>& b);

  void InitUI();
  void DispTitle();
  void StartNewGame();
  void StartLoadGame();
  void DispGamePlay();
  void DispGameClear();
  void UnDispGamePlay();
  void DispHintUI();
  void UnDispHintUI();
  void UnDispMenuButton();
  void DispMenuButtonForZoomBoard();
  void UnDispMenuButtonForZoomBoard();
  void DispLockImage(bool locked);
  void UnlockLockImage();
  void UnlockLockImageNoSound();
  void StartCinema();
  void DispMenu();
  void EndCinema();

  // The openers take no argument because their messages are Msg<> and carry none; the choice of
  // board lies entirely in which method is called.
  void DispMenuBoard() { OpenBoard(m_MenuBoard, canvasParent); }
  void DispSoundBoard() { OpenBoard(m_SoundBoard, canvasParent); }
  void DispLanguageBoard() { OpenBoard(m_LanguageBoard, canvasParent); }
  void DispNewGameKakuninBoard() { OpenBoard(m_NewGameKakuninBoard, canvasParent); }
  void DispHowToPlayBoard() { OpenBoard(m_HowToPlayBoard, canvasParent); }
  void DispSpecialThanksBoard() { OpenBoard(m_SpecialThanksBoard, canvasParent); }
  void DispHintBoard();
  void DispAnswerBoard();
  void DispWatchAdsBoard() { OpenBoard(m_WatchAdsBoard, canvasParent); }
  void DispWatchAdsAnswerBoard() { OpenBoard(m_WatchAdsAnswerBoard, canvasParent); }
  void DispErrorAdsBoard() { OpenBoard(m_ErrorAdsBoard, canvasParent); }
  void DispTestSkipBoard() { OpenBoard(m_TestSkipBoard, canvasParent); }
  // The one opener with a payload: the message is Msg<ZoomItemInfo>, so a change to this parameter
  // must be matched there.
  void DispZoomItemBoard(const ZoomItemInfo& info);
  // Zoom boards go through OpenZoomBoard, which takes no container, so the caller has no parent to
  // choose.
  void DispZoomMemoBoard() { OpenZoomBoard(m_ZoomMemoBoard); }
  void DispZoomBookBoard() { OpenZoomBoard(m_ZoomBookBoard); }
  void DispJewelLoupeBoard() { OpenZoomBoard(m_JewelLoupeBoard); }
  void DispZoomMissionMemoBoard() { OpenZoomBoard(m_ZoomMissionMemoBoard); }

  // The four flash values add up to 0.5 + 2.5 + 1.0 + 1.5 = 5.5, longer than the 3.0 of
  // kResultDelay, so check both totals when changing one.
  static constexpr float kFlashDelay = 0.5f;
  static constexpr float kFlashOutSeconds = 2.5f;
  static constexpr float kFlashHoldSeconds = 1.0f;
  static constexpr float kFlashInSeconds = 1.5f;
  static constexpr float kResultDelay = 3.0f;

 private:
  // Returns the board's object so that a caller can go on to fill it in; the one-line openers
  // above ignore the result.
  engine::GameObject* OpenBoard(const std::string& name, const engine::ObjectRef& container);
  engine::GameObject* OpenZoomBoard(const std::string& name);
  void CloseZoomBoards();
  void ShowGimmickUnits(bool shown);
  void ShowLineBanner();
  void ShowClearView();
  engine::Co GameClearSequence();
  engine::Co FlashBack();
  // The reference is taken by value so that the coroutine keeps its own copy: a reference
  // parameter could dangle once the caller has returned and the wait is still running.
  engine::Co ShowLater(engine::ObjectRef picture);
};

// The menu button of the game view.
class MenuButton : public engine::Component {
 public:
  bool m_OnButton = false;
  static void Describe(engine::TypeBuilder<MenuButton>& b);
  // Takes no argument because a tap delivers none (taps::OnMenuButton is a Msg<>).
  void OnMenuButton();
};

}  // namespace game
