/*
 * Switches the game between its title, play and clear views and opens boards over them, mainly in
 * answer to the messages bound in Describe. DispTitle, DispGamePlay and ShowClearView each turn on
 * one of three root objects and turn off the other two. Boards are built from named templates by
 * OpenBoard; OpenZoomBoard first closes the zoom board already open. Flags such as onNewGame,
 * onMoveLock and the aspect flags live in the shared GameState. The end of the game runs as a
 * chain of coroutines and tweens, from DispGameClear through ShowClearView to FlashBack.
 */
#include "game/ui/UIController.h"

#include <memory>
#include <vector>

#include "engine/animation/ObjectTweens.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Math.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "game/audio/AudioMessages.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/CoreMessages.h"
#include "game/core/Language.h"
#include "game/core/StateQueries.h"
#include "game/core/Tags.h"
#include "game/hints/HintMessages.h"
#include "game/items/ItemController.h"
#include "game/items/ItemMessages.h"
#include "game/navigation/NavigationMessages.h"
#include "game/navigation/SetCameraPos.h"
#include "game/ui/UIMessages.h"

namespace game {
namespace {

// Replaces the whole local position, with z set to 0. An unset reference is skipped, so the layout
// code needs no tests of its own.
void Place(const engine::ObjectRef& ref, float x, float y) {
  if (ref) ref->localPosition = glm::vec3(x, y, 0.0f);
}
void Resize(engine::GameObject* o, float w, float h) {
  if (o) o->SetSize(glm::vec2(w, h));
}

}  // namespace

void UIController::Describe(engine::TypeBuilder<UIController>& b) {
  using U = UIController;
  b.Field("m_TitleUIObj", &U::m_TitleUIObj)
      .Field("m_GameObj", &U::m_GameObj)
      .Field("m_ClearObj", &U::m_ClearObj)
      .Field("m_TitleObj", &U::m_TitleObj)
      .Field("m_TitleLogoImageObj", &U::m_TitleLogoImageObj)
      .Field("m_TitleButtonObj", &U::m_TitleButtonObj)
      .Field("m_TitleMenuButtonObj", &U::m_TitleMenuButtonObj)
      .Field("m_MyAdsBannerButtonObj", &U::m_MyAdsBannerButtonObj)
      .Field("m_TitleKanoruBannerButtonObj", &U::m_TitleKanoruBannerButtonObj)
      .Field("m_GameButtonGroupObj", &U::m_GameButtonGroupObj)
      .Field("m_MenuButtonGroupObj", &U::m_MenuButtonGroupObj)
      .Field("m_MenuObj", &U::m_MenuObj)
      .Field("m_MenuButtonObj", &U::m_MenuButtonObj)
      .Field("m_MusicButtonObj", &U::m_MusicButtonObj)
      .Field("m_HintButtonObj", &U::m_HintButtonObj)
      .Field("m_MoveButtonObj", &U::m_MoveButtonObj)
      .Field("m_ItemObj", &U::m_ItemObj)
      .Field("m_PanelWallCanvasObj", &U::m_PanelWallCanvasObj)
      .Field("m_LockImageObj", &U::m_LockImageObj)
      .Field("m_CinemaObj", &U::m_CinemaObj)
      .Field("m_ClearButtonObj", &U::m_ClearButtonObj)
      .Field("m_ClearMyAdsBannerButtonObj", &U::m_ClearMyAdsBannerButtonObj)
      .Field("m_KanoruBannerButtonObj", &U::m_KanoruBannerButtonObj)
      .Field("m_LineObj", &U::m_LineObj)
      .Field("m_LineBannerObj", &U::m_LineBannerObj)
      .Field("m_DiaImageObj", &U::m_DiaImageObj)
      .Field("m_CompleteImageObj", &U::m_CompleteImageObj)
      .Field("m_FailImageObj", &U::m_FailImageObj)
      .Field("m_NormalImageObj", &U::m_NormalImageObj)
      .Field("canvasParent", &U::canvasParent)
      .Field("itemCanvasParent", &U::itemCanvasParent)
      .Field("m_MenuBoard", &U::m_MenuBoard)
      .Field("m_SoundBoard", &U::m_SoundBoard)
      .Field("m_LanguageBoard", &U::m_LanguageBoard)
      .Field("m_NewGameKakuninBoard", &U::m_NewGameKakuninBoard)
      .Field("m_HowToPlayBoard", &U::m_HowToPlayBoard)
      .Field("m_SpecialThanksBoard", &U::m_SpecialThanksBoard)
      .Field("m_HintBoard", &U::m_HintBoard)
      .Field("m_AnswerBoard", &U::m_AnswerBoard)
      .Field("m_WatchAdsBoard", &U::m_WatchAdsBoard)
      .Field("m_WatchAdsAnswerBoard", &U::m_WatchAdsAnswerBoard)
      .Field("m_ErrorAdsBoard", &U::m_ErrorAdsBoard)
      .Field("m_TestSkipBoard", &U::m_TestSkipBoard)
      .Field("m_ZoomItemBoard", &U::m_ZoomItemBoard)
      .Field("m_ZoomMemoBoard", &U::m_ZoomMemoBoard)
      .Field("m_ZoomBookBoard", &U::m_ZoomBookBoard)
      .Field("m_JewelLoupeBoard", &U::m_JewelLoupeBoard)
      .Field("m_ZoomMissionMemoBoard", &U::m_ZoomMissionMemoBoard);
  b.Handler(msgs::InitUI, &U::InitUI)
      .Handler(msgs::DispTitle, &U::DispTitle)
      .Handler(msgs::StartNewGame, &U::StartNewGame)
      .Handler(msgs::StartLoadGame, &U::StartLoadGame)
      .Handler(msgs::DispGamePlay, &U::DispGamePlay)
      .Handler(msgs::DispGameClear, &U::DispGameClear)
      .Handler(msgs::UnDispGamePlay, &U::UnDispGamePlay)
      .Handler(msgs::DispHintUI, &U::DispHintUI)
      .Handler(msgs::UnDispHintUI, &U::UnDispHintUI)
      .Handler(msgs::UnDispMenuButton, &U::UnDispMenuButton)
      .Handler(msgs::DispMenuButtonForZoomBoard, &U::DispMenuButtonForZoomBoard)
      .Handler(msgs::UnDispMenuButtonForZoomBoard, &U::UnDispMenuButtonForZoomBoard)
      .Handler(msgs::DispLockImage, &U::DispLockImage)
      .Handler(msgs::UnlockLockImage, &U::UnlockLockImage)
      .Handler(msgs::UnlockLockImageNoSound, &U::UnlockLockImageNoSound)
      .Handler(msgs::StartCinema, &U::StartCinema)
      .Handler(msgs::DispMenu, &U::DispMenu)
      .Handler(msgs::EndCinema, &U::EndCinema)
      .Handler(msgs::DispMenuBoard, &U::DispMenuBoard)
      .Handler(msgs::DispSoundBoard, &U::DispSoundBoard)
      .Handler(msgs::DispLanguageBoard, &U::DispLanguageBoard)
      .Handler(msgs::DispNewGameKakuninBoard, &U::DispNewGameKakuninBoard)
      .Handler(msgs::DispHowToPlayBoard, &U::DispHowToPlayBoard)
      .Handler(msgs::DispSpecialThanksBoard, &U::DispSpecialThanksBoard)
      .Handler(msgs::DispHintBoard, &U::DispHintBoard)
      .Handler(msgs::DispAnswerBoard, &U::DispAnswerBoard)
      .Handler(msgs::DispWatchAdsBoard, &U::DispWatchAdsBoard)
      .Handler(msgs::DispWatchAdsAnswerBoard, &U::DispWatchAdsAnswerBoard)
      .Handler(msgs::DispErrorAdsBoard, &U::DispErrorAdsBoard)
      .Handler(msgs::DispTestSkipBoard, &U::DispTestSkipBoard)
      .Handler(msgs::DispZoomItemBoard, &U::DispZoomItemBoard)
      .Handler(msgs::DispZoomMemoBoard, &U::DispZoomMemoBoard)
      .Handler(msgs::DispZoomBookBoard, &U::DispZoomBookBoard)
      .Handler(msgs::DispJewelLoupeBoard, &U::DispJewelLoupeBoard)
      .Handler(msgs::DispZoomMissionMemoBoard, &U::DispZoomMissionMemoBoard);
}

// ------------------------------------------------------------------ layout

void UIController::InitUI() {
  // With neither aspect flag set nothing moves, and the objects stay where they were. onAspect34
  // is tested first, so it wins if both are set. The values are absolute positions, not offsets,
  // so a second call gives the same layout as the first.
  const GameState& gs = ApplicationController::Shared();
  if (gs.onAspect34) {
    Place(m_MenuButtonObj, -310, 0);
    Place(m_MusicButtonObj, -210, 0);
    Place(m_HintButtonObj, 310, 0);
  } else if (gs.onAspect919) {
    Place(m_TitleObj, 0, 5);
    Place(m_TitleButtonObj, 0, -250);
    Place(m_TitleMenuButtonObj, 0, -350);
    Place(m_MyAdsBannerButtonObj, 0, 470);
    Place(m_TitleKanoruBannerButtonObj, 0, -500);
    Place(m_LineObj, 193, 371);
    Resize(m_TitleLogoImageObj.get(), 600, 600);
    Place(m_MenuObj, 0, 468);
    Place(m_LockImageObj, 0, 468);
    Place(m_MoveButtonObj, 0, -320);
    Place(m_ItemObj, 0, -428);
    Place(m_ClearMyAdsBannerButtonObj, 0, 470);
    Place(m_ClearButtonObj, 0, -340);
    Place(m_KanoruBannerButtonObj, 0, -500);
  }
}

// ------------------------------------------------------------------ views

void UIController::DispTitle() {
  // Goes back to the title from whichever view was showing. The wall, room and camera are dealt
  // with first, then the root objects are swapped, and the game controller gets MoveTitle last,
  // when the title is already active.
  GameState& gs = ApplicationController::Shared();
  // Resources are owned by the content library and stay loaded; there is nothing to release.
  SendToTag(tags::PanelWall, msgs::ClearScreen);
  SendToTag(tags::RoomController, msgs::SetRoom);
  SetCameraPos::PlaceCamera(world(), SetCameraPos::ScreenPos(world(), Const::CameraPos::TITLE));
  gs.nowScreenNo = 0;
  // Shown afresh even when it shows already (the developer's stage skip opens over it), so that
  // its buttons follow the save as it is now.
  engine::SetActive(m_TitleUIObj, false);
  engine::SetActive(m_TitleUIObj, true);
  engine::SetActive(m_GameObj, false);
  engine::SetActive(m_ClearObj, false);
  SendToAllTagged(tags::GameController, msgs::StopMusic);
  ShowLineBanner();
  SendToTag(tags::GameController, msgs::MoveTitle);
}

// Chooses the banner by the language of the device, not the one selected in the game: on a Korean
// device ImageKR shows even when the game is played in English. For the family Other the whole
// banner is hidden.
void UIController::ShowLineBanner() {
  if (!m_LineObj) return;
  const DeviceLanguageFamily family = DeviceFamily(world().device().systemLanguage);
  if (family == DeviceLanguageFamily::Other) {
    m_LineObj->SetActive(false);
    return;
  }
  m_LineObj->SetActive(true);
  // Sets a child on or off explicitly, so a picture left on by an earlier call is cleared. A child
  // that is not found is skipped.
  const auto pick = [this](const char* child, bool on) {
    if (engine::GameObject* c = m_LineObj->FindChild(child)) c->SetActive(on);
  };
  pick("ImageJPN", family == DeviceLanguageFamily::Japanese);
  pick("ImageKR", family == DeviceLanguageFamily::Korean);
  pick("ImageCH", family == DeviceLanguageFamily::Chinese);
}

void UIController::StartNewGame() {
  // Must be set before the message goes out, because DispGamePlay reads it to decide whether to
  // send SetRoom.
  ApplicationController::Shared().onNewGame = true;
  SendToTag(tags::UIController, msgs::DispGamePlay);
}

void UIController::StartLoadGame() {
  // Takes the same path as a new game with the flag off, so DispGamePlay leaves out SetRoom.
  ApplicationController::Shared().onNewGame = false;
  SendToTag(tags::UIController, msgs::DispGamePlay);
}

void UIController::DispGamePlay() {
  if (ApplicationController::Shared().onNewGame) SendToTag(tags::RoomController, msgs::SetRoom);
  engine::SetActive(m_TitleUIObj, false);
  engine::SetActive(m_GameObj, true);
  engine::SetActive(m_ClearObj, false);
  // Resets what an earlier game may have left behind: the menu buttons come back, and the lock
  // picture and cinema overlay go.
  engine::SetActive(m_MenuButtonGroupObj, true);
  engine::SetActive(m_LockImageObj, false);
  engine::SetActive(m_CinemaObj, false);
  // The item controller is told to initialise before the game controller is told to start; keep
  // this order.
  SendToTag(tags::ItemController, msgs::InitItemProc);
  SendToTag(tags::GameController, msgs::GameStart);
}

void UIController::UnDispGamePlay() {
  engine::SetActive(m_GameObj, false);
}

// ------------------------------------------------------------------ modes

void UIController::DispHintUI() {
  // Hides the play view and the wall's screen as a pair. UnDispHintUI has to follow to bring both
  // back.
  engine::SetActive(m_GameObj, false);
  SendToTag(tags::PanelWall, msgs::UnDispScreen);
}

void UIController::UnDispHintUI() {
  engine::SetActive(m_GameObj, true);
  SendToTag(tags::PanelWall, msgs::DispScreen);
}

void UIController::UnDispMenuButton() {
  engine::SetActive(m_MenuButtonGroupObj, false);
}

// Visits just the grandchildren of the wall canvas, which are the units inside each layer, and
// switches those tagged UnitShikake. Other objects at that depth keep their own state.
void UIController::ShowGimmickUnits(bool shown) {
  if (!m_PanelWallCanvasObj) return;
  // A unit's OnEnable or OnDisable may destroy objects or add children, so the walk goes over
  // copies that keep every object alive, and skips what was destroyed on the way.
  const std::vector<std::shared_ptr<engine::GameObject>> layers = m_PanelWallCanvasObj->children();
  for (const auto& layer : layers) {
    if (layer->destroyed()) continue;
    const std::vector<std::shared_ptr<engine::GameObject>> units = layer->children();
    // If switching the first unit destroys the second, the copied list still holds the second,
    // destroyed() reports it, and the loop passes over it.
    for (const auto& unit : units)
      if (!unit->destroyed() && unit->CompareTag(tags::UnitShikake)) unit->SetActive(shown);
  }
}

// Clears the view for a zoom board. Its counterpart is DispMenuButtonForZoomBoard, which turns the
// same button group and units on again.
void UIController::UnDispMenuButtonForZoomBoard() {
  engine::SetActive(m_GameButtonGroupObj, false);
  ShowGimmickUnits(false);
}

void UIController::DispMenuButtonForZoomBoard() {
  engine::SetActive(m_GameButtonGroupObj, true);
  ShowGimmickUnits(true);
  // UnDispZoomBoard's counterpart does more than undo it: UnDispMenuButton may have hidden the
  // menu group in the meantime, so that group is turned on again here too.
  if (m_MenuButtonGroupObj && !m_MenuButtonGroupObj->activeSelf())
    m_MenuButtonGroupObj->SetActive(true);
}

void UIController::DispLockImage(bool locked) {
  if (!m_LockImageObj) return;
  // True shows the lock and then sends it LockKey. False just hides it and sends no unlock
  // message.
  if (locked) {
    m_LockImageObj->SetActive(true);
    SendTo(m_LockImageObj.get(), msgs::LockKey);
  } else {
    m_LockImageObj->SetActive(false);
  }
}

void UIController::UnlockLockImage() {
  if (!m_LockImageObj) return;
  // A hidden lock is shown first, so that its answer to UnlockKey can be seen.
  if (!m_LockImageObj->activeSelf()) m_LockImageObj->SetActive(true);
  SendTo(m_LockImageObj.get(), msgs::UnlockKey);
}

void UIController::UnlockLockImageNoSound() {
  if (!m_LockImageObj) return;
  // Unlike UnlockLockImage, this does not turn on a hidden lock picture; the picture gets the
  // message in whatever state it is.
  SendTo(m_LockImageObj.get(), msgs::UnlockKeyNoSound);
}

// Takes away the menu buttons, move buttons and item slots before the cinema object appears.
// EndCinema restores all of them, while DispMenu alone leaves the move buttons hidden.
void UIController::StartCinema() {
  engine::SetActive(m_MenuButtonGroupObj, false);
  SendToTag(tags::PanelWall, msgs::UnDispMoveButton);
  SendToTag(tags::ItemController, msgs::SetActiveItemSlot, false);
  engine::SetActive(m_CinemaObj, true);
}

void UIController::DispMenu() {
  engine::SetActive(m_MenuButtonGroupObj, true);
  SendToTag(tags::ItemController, msgs::SetActiveItemSlot, true);
  engine::SetActive(m_CinemaObj, false);
}

void UIController::EndCinema() {
  DispMenu();
  SendToTag(tags::PanelWall, msgs::DispMoveButton);
  // Released last, once the menu, item slots and move buttons have been asked back. StartCinema
  // does not set this lock; it is cleared here whoever set it.
  ApplicationController::Shared().onMoveLock = false;
}

// ------------------------------------------------------------------ boards

engine::GameObject* UIController::OpenBoard(const std::string& name,
                                            const engine::ObjectRef& container) {
  // Returns null when the container reference is empty or nothing was built, so a caller that goes
  // on to use the board has to test the result. A board that was built sits at the origin of its
  // container.
  engine::GameObject* parent = container.get();
  if (!parent) return nullptr;
  engine::GameObject* board = world().Instantiate(name, parent);
  if (board) board->localPosition = glm::vec3(0.0f);
  return board;
}

// Turns off the item cameras and destroys the zoom board found by its tag. Either step is skipped
// when its object is not there, so the call does no harm with nothing open. The open board is not
// kept in a field; the tag is the one way it is found here.
void UIController::CloseZoomBoards() {
  if (engine::GameObject* room = world().FindWithTag(tags::RoomController))
    if (engine::GameObject* cameras = room->FindChild("ItemCameraGrp")) cameras->SetActive(false);
  if (engine::GameObject* open = world().FindWithTag(tags::ZoomItemBoard)) world().Destroy(open);
}

engine::GameObject* UIController::OpenZoomBoard(const std::string& name) {
  // A board whose template is missing is only logged: the open one stays as it was.
  if (world().content().HasTemplate(name)) CloseZoomBoards();
  // Zoom boards go under itemCanvasParent, not under the canvasParent that the hint and answer
  // boards use.
  return OpenBoard(name, itemCanvasParent);
}

// Both tests have to come before OpenZoomBoard, because that call closes the board already open.
// The record itself travels to the new board in the DispItem message, and is sent only if a board
// was really built.
void UIController::DispZoomItemBoard(const ZoomItemInfo& info) {
  // A wrong record is logged once and opens nothing: the board that is open stays.
  if (!ItemController::CheckItemNo(world(), info.itemNo, "DispZoomItemBoard")) return;
  if (info.zoomType != Const::ZoomItemType::GET_ITEM &&
      info.zoomType != Const::ZoomItemType::ZOOM_ITEM) {
    world().log().Once(engine::LogLevel::Warning,
                       "DispZoomItemBoard: unknown zoom reason " + std::to_string(info.zoomType));
    return;
  }
  if (engine::GameObject* board = OpenZoomBoard(m_ZoomItemBoard))
    SendTo(board, msgs::DispItem, info);
}

void UIController::DispHintBoard() {
  // Keeps a repeated request from stacking a second hint board on the first.
  if (world().FindWithTag(tags::HintBoard)) return;
  OpenBoard(m_HintBoard, canvasParent);
}

void UIController::DispAnswerBoard() {
  // The same guard as for the hint board. The hint board is then asked to close itself through
  // CloseProc, not destroyed from here.
  if (world().FindWithTag(tags::AnswerBoard)) return;
  // The hint board closes only for an answer board that can be built.
  if (world().content().HasTemplate(m_AnswerBoard))
    if (engine::GameObject* hint = world().FindWithTag(tags::HintBoard))
      SendTo(hint, msgs::CloseProc);
  OpenBoard(m_AnswerBoard, canvasParent);
}

// ------------------------------------------------------------------ end of game

void UIController::DispGameClear() {
  // Returns as soon as the sequence has started; the clear view appears later, after the delay and
  // the fade to white.
  StartCoroutine(GameClearSequence());
}

// Waits kFlashDelay, then fades the white picture in over kFlashOutSeconds. When the tween
// completes, the wall is cleared and the clear view is set up behind the full white, and FlashBack
// later fades the white out. The coroutine itself ends once the tween has been started; OnComplete
// carries the sequence on.
engine::Co UIController::GameClearSequence() {
  // Saved before the first wait, so the save does not depend on the player staying through the
  // flash.
  ApplicationController::Shared().SaveEventInfoProc(world().store(), 0);
  engine::SetActive(m_TitleUIObj, false);
  SendToTag(tags::GameController, msgs::MoveGameCler);
  co_await engine::WaitSeconds{kFlashDelay};
  engine::GameObject* fade = world().FindWithTag(tags::FadeObj);
  engine::GameObject* flash = fade ? fade->FindChild("EscapeFlashImage") : nullptr;
  // Kept in a member because FlashBack, started from the tween's callback, needs the same object
  // after this coroutine has finished.
  flashImageObj = engine::ObjectRef(flash);
  auto* image = flash ? flash->GetComponent<engine::Image>() : nullptr;
  if (!image) {
    // Without the flash picture the clear view still follows, at the same moment.
    co_await engine::WaitSeconds{kFlashOutSeconds};
    SendToTag(tags::PanelWall, msgs::ClearScreen);
    ShowClearView();
    co_return;
  }
  flash->SetActive(true);
  // Starts fully transparent, so the fade begins from nothing even if an earlier run left another
  // colour on the picture.
  image->m_Color = engine::Color::White(0.0f);
  engine::NewTweenOn(*flash)
      .Append(engine::ColorTweener(*image, engine::Color::White(1.0f), kFlashOutSeconds))
      .OnComplete([this] {
        SendToTag(tags::PanelWall, msgs::ClearScreen);
        ShowClearView();
        StartCoroutine(FlashBack());
      });
}

engine::Co UIController::FlashBack() {
  co_await engine::WaitSeconds{kFlashHoldSeconds};
  // Fetched and tested again after the wait instead of being carried across it; with no picture
  // there is nothing to fade.
  engine::GameObject* flash = flashImageObj.get();
  auto* image = flash ? flash->GetComponent<engine::Image>() : nullptr;
  if (!image) co_return;
  // The object is turned off only when the fade is complete, so no transparent picture stays
  // active over the clear view.
  engine::NewTweenOn(*flash)
      .Append(engine::ColorTweener(*image, engine::Color::White(0.0f), kFlashInSeconds))
      .OnComplete([flash] { flash->SetActive(false); });
}

// The reference is taken by value on purpose: the copy lives in the coroutine's frame, while a
// reference parameter could dangle by the time the wait ends.
engine::Co UIController::ShowLater(engine::ObjectRef picture) {
  co_await engine::WaitSeconds{kResultDelay};
  engine::SetActive(picture, true);
}

void UIController::ShowClearView() {
  // Swaps the root objects, fits the layout to the aspect flags and the device language, then
  // chooses the camera and the result pictures from events 27 and 77.
  const GameState& gs = ApplicationController::Shared();
  engine::SetActive(m_TitleUIObj, false);
  engine::SetActive(m_GameObj, false);
  engine::SetActive(m_ClearObj, true);

  engine::GameObject* congrats = m_ClearObj ? m_ClearObj->FindChild("CongratsImage") : nullptr;
  if (congrats && gs.onAspect34) {
    congrats->localPosition = glm::vec3(0, 41, 0);
    Resize(congrats, 800, 800);
  } else if (congrats && gs.onAspect919) {
    congrats->localPosition = glm::vec3(0, 95, 0);
    Resize(congrats, 680, 680);
  }

  // With the banner shown, the clear button goes to y -183, or to -272 under onAspect919, where
  // the banner itself sits at -399. Without the banner the button keeps its place, which is -340
  // if InitUI took its onAspect919 branch.
  if (DeviceFamily(world().device().systemLanguage) != DeviceLanguageFamily::Other) {
    engine::SetActive(m_LineBannerObj, true);
    if (gs.onAspect919) {
      Place(m_LineBannerObj, 0, -399);
      Place(m_ClearButtonObj, 0, -272);
    } else {
      Place(m_ClearButtonObj, 0, -183);
    }
  } else {
    engine::SetActive(m_LineBannerObj, false);
  }

  const bool tookDiamond = IsEventOn(gs, 27);
  const bool leftFake = IsEventOn(gs, 77);
  // CLEAR needs event 27 on and event 77 off. Both on, or 27 off, gives CLEAR2.
  const int view = tookDiamond && !leftFake ? Const::CameraPos::CLEAR : Const::CameraPos::CLEAR2;
  SetCameraPos::PlaceCamera(world(), SetCameraPos::ScreenPos(world(), view));
  SendToTag(tags::RoomController, msgs::SetClearObject);

  // The branches below only turn pictures on, so one left from an earlier ending has to be turned
  // off first.
  for (auto* p : {&m_DiaImageObj, &m_CompleteImageObj, &m_FailImageObj, &m_NormalImageObj})
    engine::SetActive(*p, false);
  // Both events on shows the diamond at once and m_CompleteImageObj after kResultDelay. Event 27
  // off gives m_NormalImageObj whatever event 77 says, and 27 on with 77 off gives m_FailImageObj.
  if (tookDiamond && leftFake) {
    if (engine::GameObject* dia = m_DiaImageObj.get()) {
      // Position, a turn of -40 degrees and the size are set before the picture is turned on, so
      // it appears already in place.
      dia->localPosition = glm::vec3(0, -98, 0);
      dia->SetLocalEulerAngles(glm::vec3(0, 0, -40));
      Resize(dia, 200, 200);
      dia->SetActive(true);
    }
    StartCoroutine(ShowLater(m_CompleteImageObj));
  } else if (!tookDiamond) {
    StartCoroutine(ShowLater(m_NormalImageObj));
  } else {
    StartCoroutine(ShowLater(m_FailImageObj));
  }
}

// ------------------------------------------------------------------ menu button

void MenuButton::Describe(engine::TypeBuilder<MenuButton>& b) {
  b.Handler(taps::OnMenuButton, &MenuButton::OnMenuButton);
}

void MenuButton::OnMenuButton() {
  // A locked move state drops the tap without a sound. Otherwise the button just sends a request,
  // and the object tagged UIController opens the board.
  if (ApplicationController::Shared().onMoveLock || m_OnButton) return;
  SendToTag(tags::AudioMixerController, msgs::PlaySystemButtonTapSound);
  SendToTag(tags::UIController, msgs::DispMenuBoard);
}

}  // namespace game
