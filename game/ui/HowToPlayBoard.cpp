/*
 * Runs the how-to-play button, its board of five pages and the credits board. Button handlers
 * share one pattern: m_OnButton locks out further taps, a sound and a punch play, and the action
 * runs when the punch ends. The demo pages supply a start state and a list of timed steps, which
 * the common DispPage turns into an endless loop. Missing tap marks are tolerated, with waits
 * standing in for their moves.
 */
#include "game/ui/HowToPlayBoard.h"

#include "engine/animation/ObjectTweens.h"
#include "engine/scene/World.h"
#include "engine/tween/IntervalTweener.h"
#include "engine/ui/Graphic.h"
#include "game/audio/AudioMessages.h"
#include "game/core/ApplicationController.h"
#include "game/core/CoreMessages.h"
#include "game/core/Tags.h"
#include "game/items/ItemMessages.h"
#include "game/navigation/NavigationMessages.h"
#include "game/ui/BoardHelpers.h"
#include "game/ui/OutsideLinks.h"
#include "game/ui/UIMessages.h"

namespace game {
namespace {

// Sets the position relative to the parent and resets depth to zero; an empty reference is
// ignored.
void Place(const engine::ObjectRef& ref, float x, float y) {
  if (ref) ref->localPosition = glm::vec3(x, y, 0.0f);
}

// A move of the tap mark; with no mark, a wait as long.
engine::TweenerPtr MoveTo(const engine::ObjectRef& mark, float x, float y, float seconds) {
  if (engine::GameObject* m = mark.get())
    return engine::LocalMoveTweener(*m, glm::vec3(x, y, 0.0f), seconds);
  // Keeps the length of the sequence, so the callbacks after this step fire at the same times with
  // or without a mark.
  return std::make_unique<engine::IntervalTweener>(seconds);
}

engine::TweenerPtr MoveXTo(const engine::ObjectRef& mark, float x, float seconds) {
  if (engine::GameObject* m = mark.get())
    return engine::LocalMoveTweener(*m, glm::vec3(x, m->localPosition.y, 0.0f), seconds);
  return std::make_unique<engine::IntervalTweener>(seconds);
}

}  // namespace

// ------------------------------------------------------------------ button

void HowToPlayButton::Describe(engine::TypeBuilder<HowToPlayButton>& b) {
  b.Handler(taps::OnHowToPlayButton, &HowToPlayButton::OnHowToPlayButton);
}

void HowToPlayButton::OnHowToPlayButton() {
  if (m_OnButton) return;
  m_OnButton = true;
  SendToTag(tags::AudioMixerController, msgs::PlayTapSound);
  PunchThen(engine::ObjectRef(gameObject().FindChild("Image")), kBoardPunchSeconds, [this] {
    SendToTag(tags::UIController, msgs::DispHowToPlayBoard);
    // Released once the board has been asked for, so the button works again for a later visit.
    m_OnButton = false;
  });
}

// ------------------------------------------------------------------ board

void HowToPlayBoard::Describe(engine::TypeBuilder<HowToPlayBoard>& b) {
  using H = HowToPlayBoard;
  b.Field("m_Page1Obj", &H::m_Page1Obj)
      .Field("m_Page2Obj", &H::m_Page2Obj)
      .Field("m_Page3Obj", &H::m_Page3Obj)
      .Field("m_Page4Obj", &H::m_Page4Obj)
      .Field("m_Page5Obj", &H::m_Page5Obj)
      .Field("m_LeftButtonObj", &H::m_LeftButtonObj)
      .Field("m_RightButtonObj", &H::m_RightButtonObj)
      .Field("m_LeftButtonImageObj", &H::m_LeftButtonImageObj)
      .Field("m_RightButtonImageObj", &H::m_RightButtonImageObj)
      .Field("m_CloseImageObj", &H::m_CloseImageObj);
  b.Handler(taps::OnLeftButton, &H::OnLeftButton)
      .Handler(taps::OnRightButton, &H::OnRightButton)
      .Handler(taps::OnCloseButton, &H::OnCloseButton);
}

void HowToPlayBoard::Start() {
  // Only the 3:4 layout moves the arrows; other screens keep the positions they were built with.
  if (ApplicationController::Shared().onAspect34) {
    Place(m_LeftButtonObj, -310, -340);
    Place(m_RightButtonObj, 310, -340);
  }
  m_PageNo = 0;
  // Filled in page order, as Turn uses m_PageNo as the index. Turn also divides by the table's
  // size, so this must have run before a page is turned. No page is switched on here: page 1 is
  // expected to be showing already.
  m_PageObjTable = {m_Page1Obj, m_Page2Obj, m_Page3Obj, m_Page4Obj, m_Page5Obj};
}

// Shared by both arrows, with step -1 or +1. The page changes only when the punch ends, and the
// lock holds until then, so quick taps cannot queue up several turns.
void HowToPlayBoard::Turn(int step, const engine::ObjectRef& image) {
  if (m_OnButton) return;
  m_OnButton = true;
  SendToTag(tags::AudioMixerController, msgs::PlaySystemButtonTapSound);
  PunchThen(image, kQuickPunchSeconds, [this, step] {
    const int pages = static_cast<int>(m_PageObjTable.size());
    engine::SetActive(m_PageObjTable[static_cast<std::size_t>(m_PageNo)], false);
    // Adding the page count keeps the left step from going negative. With five pages, left from
    // page 0 gives (0 - 1 + 5) % 5 = 4, and right from page 4 gives (4 + 1 + 5) % 5 = 0.
    m_PageNo = (m_PageNo + step + pages) % pages;
    engine::SetActive(m_PageObjTable[static_cast<std::size_t>(m_PageNo)], true);
    m_OnButton = false;
  });
}

void HowToPlayBoard::OnLeftButton() {
  Turn(-1, m_LeftButtonImageObj);
}

void HowToPlayBoard::OnRightButton() {
  Turn(+1, m_RightButtonImageObj);
}

void HowToPlayBoard::OnCloseButton() {
  if (m_OnButton) return;
  // Never released, because the board is destroyed when the punch ends.
  m_OnButton = true;
  SendToTag(tags::AudioMixerController, msgs::PlaySystemButtonTapSound);
  PunchThen(m_CloseImageObj, kBoardPunchSeconds, [this] { world().Destroy(&gameObject()); });
}

// ------------------------------------------------------------------ pages

void HowToPlayPage::DispPage() {
  if (ApplicationController::Shared().onAspect34) Place(m_PageMarkObj, -340, 390);
  ShowTextOrArabic(m_LocalizeObj, m_LocalizeARObj);
}

void HowToPlayPage1::Describe(engine::TypeBuilder<HowToPlayPage1>& b) {
  DescribePage(b);
  b.Field("m_TapImage", &HowToPlayPage1::m_TapImage)
      .Field("m_TapSprite", &HowToPlayPage1::m_TapSprite)
      .Field("m_TapOffSprite", &HowToPlayPage1::m_TapOffSprite);
}

void HowToPlayPage1::DispPage() {
  HowToPlayPage::DispPage();
  // Timer, flag and sprite are reset together, so the blink starts with a full "off" phase each
  // time the page is displayed.
  m_Timer = 0.0f;
  m_OnTap = false;
  if (auto* image = m_TapImage ? m_TapImage->GetComponent<engine::Image>() : nullptr)
    image->m_Sprite = m_TapOffSprite;
}

void HowToPlayPage1::Update() {
  m_Timer += world().deltaTime();
  // The small tolerance lets a sum of frame times that falls just short through rounding still
  // count as a full period.
  if (m_Timer < kBlinkSeconds - 1e-4f) return;
  // Subtracting the period instead of zeroing the timer carries the excess over, so the blink does
  // not drift. After a very long frame the sprite still flips only once per update.
  m_Timer -= kBlinkSeconds;
  m_OnTap = !m_OnTap;
  if (auto* image = m_TapImage ? m_TapImage->GetComponent<engine::Image>() : nullptr)
    image->m_Sprite = m_OnTap ? m_TapSprite : m_TapOffSprite;
}

void HowToPlayDemoPage::DispPage() {
  HowToPlayPage::DispPage();
  // A demo from an earlier display is stopped first, or two loops would move the same mark and
  // switch the same pictures.
  demo_.Kill();
  StartState();
  engine::Tween& tween = engine::NewTweenOn(gameObject());
  Build(tween);
  // The closing callback undoes what the steps changed, so every round begins from the same
  // picture. It belongs after Build, as the last step of the sequence.
  tween.AppendCallback([this] { StartState(); }).SetLoops(-1);
  // Kept so that the next display can stop this loop, which has no end of its own.
  demo_ = world().tweens().Ref(tween);
}

void HowToPlayPage2::Describe(engine::TypeBuilder<HowToPlayPage2>& b) {
  DescribePage(b);
  b.Field("m_TapImageObj", &HowToPlayPage2::m_TapImageObj)
      .Field("m_SelectImageObj", &HowToPlayPage2::m_SelectImageObj)
      .Field("m_DoorObj", &HowToPlayPage2::m_DoorObj)
      .Field("m_OpenDoorObj", &HowToPlayPage2::m_OpenDoorObj);
}

// Must reset everything Build changes: it runs before the first round and again at the end of each
// one.
void HowToPlayPage2::StartState() {
  Place(m_TapImageObj, 0, -70);
  engine::SetActive(m_SelectImageObj, false);
  engine::SetActive(m_DoorObj, true);
  engine::SetActive(m_OpenDoorObj, false);
}

// One round lasts 6 seconds: the item is marked selected at 2.5, the door opens at 4, and a last
// move to the place where the mark already stands holds the picture for 2 more.
void HowToPlayPage2::Build(engine::Tween& t) {
  t.AppendInterval(1.0f)
      .Append(MoveTo(m_TapImageObj, -16, -275, 1.5f))
      .AppendCallback([this] { engine::SetActive(m_SelectImageObj, true); })
      .Append(MoveTo(m_TapImageObj, 0, -70, 1.5f))
      .AppendCallback([this] {
        // The two door pictures are switched in one callback, so they change together.
        engine::SetActive(m_DoorObj, false);
        engine::SetActive(m_OpenDoorObj, true);
      })
      .Append(MoveTo(m_TapImageObj, 0, -70, 2.0f));
}

void HowToPlayPage3::Describe(engine::TypeBuilder<HowToPlayPage3>& b) {
  DescribePage(b);
  b.Field("m_TapImageObj", &HowToPlayPage3::m_TapImageObj)
      .Field("m_SelectImageObj", &HowToPlayPage3::m_SelectImageObj)
      .Field("m_ScaleUpObj", &HowToPlayPage3::m_ScaleUpObj);
}

void HowToPlayPage3::StartState() {
  Place(m_TapImageObj, 0, -70);
  engine::SetActive(m_SelectImageObj, false);
  engine::SetActive(m_ScaleUpObj, false);
}

// Selection shows at 2.5 seconds and the enlarged view at 4, with the mark resting on the item in
// between. The final 2 seconds leave time to see the result before the loop resets it.
void HowToPlayPage3::Build(engine::Tween& t) {
  t.AppendInterval(1.0f)
      .Append(MoveTo(m_TapImageObj, -16, -275, 1.5f))
      .AppendCallback([this] { engine::SetActive(m_SelectImageObj, true); })
      .AppendInterval(1.5f)
      .AppendCallback([this] { engine::SetActive(m_ScaleUpObj, true); })
      .AppendInterval(2.0f);
}

void HowToPlayPage4::Describe(engine::TypeBuilder<HowToPlayPage4>& b) {
  DescribePage(b);
  b.Field("m_TapImageObj", &HowToPlayPage4::m_TapImageObj)
      .Field("m_SelectImage1Obj", &HowToPlayPage4::m_SelectImage1Obj)
      .Field("m_SelectImage2Obj", &HowToPlayPage4::m_SelectImage2Obj)
      .Field("m_ScaleUpObj", &HowToPlayPage4::m_ScaleUpObj)
      .Field("m_ScaleUpItemImageObj", &HowToPlayPage4::m_ScaleUpItemImageObj)
      .Field("m_ScaleUpJoinItemImageObj", &HowToPlayPage4::m_ScaleUpJoinItemImageObj);
}

void HowToPlayPage4::StartState() {
  Place(m_TapImageObj, 0, -90);
  engine::SetActive(m_SelectImage1Obj, false);
  engine::SetActive(m_SelectImage2Obj, false);
  engine::SetActive(m_ScaleUpObj, false);
  // The single item is the starting picture inside the enlarged view; it can be set while that
  // view is still hidden.
  engine::SetActive(m_ScaleUpItemImageObj, true);
  engine::SetActive(m_ScaleUpJoinItemImageObj, false);
}

// One round lasts 10 seconds. The first item is selected at 2.5 and enlarged at 3.5, the second is
// selected at 5.5, and at 8 the joined item replaces the single one, staying for 2 seconds.
void HowToPlayPage4::Build(engine::Tween& t) {
  t.AppendInterval(1.0f)
      .Append(MoveTo(m_TapImageObj, -90, -275, 1.5f))
      .AppendCallback([this] { engine::SetActive(m_SelectImage1Obj, true); })
      .AppendInterval(1.0f)
      .AppendCallback([this] { engine::SetActive(m_ScaleUpObj, true); })
      .AppendInterval(0.5f)
      .Append(MoveXTo(m_TapImageObj, -26, 1.5f))
      .AppendCallback([this] { engine::SetActive(m_SelectImage2Obj, true); })
      .AppendInterval(1.0f)
      .Append(MoveTo(m_TapImageObj, 0, -90, 1.5f))
      .AppendCallback([this] {
        engine::SetActive(m_ScaleUpItemImageObj, false);
        engine::SetActive(m_ScaleUpJoinItemImageObj, true);
      })
      .AppendInterval(2.0f);
}

// ------------------------------------------------------------------ credits

void SpecialThanksBoard::Describe(engine::TypeBuilder<SpecialThanksBoard>& b) {
  b.Handler(taps::OnCloseButton, &SpecialThanksBoard::OnCloseButton)
      .Handler(taps::OnLinkBGMButton, &SpecialThanksBoard::OnLinkBGMButton);
}

void SpecialThanksBoard::OnCloseButton() {
  if (m_OnButton) return;
  m_OnButton = true;
  SendToTag(tags::AudioMixerController, msgs::PlaySystemButtonTapSound);
  PunchThen(engine::ObjectRef(gameObject().FindChild("CloseButton/CloseImage")), kBoardPunchSeconds,
            [this] { world().Destroy(&gameObject()); });
}

void SpecialThanksBoard::OnLinkBGMButton() {
  // Respects the lock but does not take it: the link is ignored while the board is closing, and
  // otherwise can be opened repeatedly.
  if (m_OnButton) return;
  OpenLink(world(), links::MusicSource);
}

// Replaces whatever colour the image was set up with by the shared theme colour; an object without
// an image is left as it is.
void SetThemeColor::Start() {
  if (auto* image = gameObject().GetComponent<engine::Image>())
    image->m_Color = Const::ThemeColor::COLOR;
}

}  // namespace game
