/*
 * Exercises the hint board from the choice of a hint to the closing of the board. The choice is
 * tested directly, with an invented order list and game state. The other tests play the hint
 * fixture: they leave one event of its order list unsolved, open the board by message, tap its
 * page buttons and count the messages that reach the room. Those counts run on until they are
 * cleared, so where a test clears them decides which step it measures. A parameterized suite at
 * the end repeats the opening at two screen sizes.
 */
#include <gtest/gtest.h>

#include "game/core/Const.h"
#include "game/hints/HintBase.h"
#include "game/hints/HintBoard.h"
#include "game/hints/HintPageButtons.h"
#include "tests/game/hints/HintPlay.h"

namespace game::test {
namespace {

TEST(HintChoice, TheOrderListThenTheScreenRules) {
  const std::vector<int> order{10, 14, 17, 57, 60};
  struct Case {
    const char* what;
    std::vector<int> events;
    int screen;
    int hint;
  };
  // A screen rule is tried before the order list and falls through when its own hints are solved
  // or its condition is unmet. On screen 460 with 6, 10, 14 and 17 to 20 solved, the rule has
  // nothing left, so the list is searched: 10, 14 and 17 are done and 57 is the answer. A result
  // of 0 means no hint.
  const Case cases[] = {
      {"the first unsolved entry", {10}, 100, 14},
      {"every entry solved", {10, 14, 17, 57, 60}, 100, 0},
      {"the game cleared with the fake left", {0, 77}, 100, 0},
      {"the game cleared, the fake not left", {0}, 100, 10},
      {"140 before the order", {}, 140, 14},
      {"140 with 14 solved", {14}, 140, 15},
      {"140 with both solved", {14, 15}, 140, 10},
      {"421 gives the first of 48, 49, 50", {48}, 421, 49},
      {"460 needs event 6", {17, 18}, 460, 10},
      {"460 with 6, 17 and 18", {6, 17, 18}, 460, 19},
      {"460 with 17 to 20 solved: the order decides", {6, 10, 14, 17, 18, 19, 20}, 460, 57},
      {"135 needs event 72", {}, 135, 10},
      {"135 with 72 and 57 open", {72}, 135, 57},
      {"135 with 57 solved: the order decides", {10, 14, 17, 72, 57}, 135, 60},
      {"a rule applies after the game is cleared", {0, 77, 6}, 460, 17},
  };
  for (const Case& c : cases) {
    // A new state for each case, so that no solved event carries over into the next one.
    GameState gs;
    for (int e : c.events) gs.eventInfo[static_cast<std::size_t>(e)] = true;
    EXPECT_EQ(HintBoard::ChooseHint(order, c.screen, gs), c.hint) << c.what;
  }
  GameState gs;
  // Neither -1 nor 100 may be used as an index into the events, which run from 0 to 99. Both are
  // passed over, and 42 is the first usable entry.
  EXPECT_EQ(HintBoard::ChooseHint({-1, 100, 42}, 100, gs), 42) << "entries that name no event";
}

class HintBoardPlay : public HintPlay {};

TEST_F(HintBoardPlay, AHintViewIsRecordedEveryTimeAndMarkedSeenOnce) {
  OnlyUnsolved(2);
  OpenHint();
  ASSERT_NE(Board("HintBoard"), nullptr);
  EXPECT_EQ(State().hintNo, 2);
  // The saved string holds one character per hint, counted from 0, so hint 2 sets the third.
  EXPECT_EQ(game.store().GetString("HintInfo", "").substr(0, 4), "0010");
  Board("HintBoard");
  game.SendToTag("HintBoard", "CloseProc");
  game.Frames(1);
  // A second view must not write the flags again.
  game.store().DeleteKey("HintInfo");
  OpenHint();
  // hint_watch grows with both openings, hint_watch_hukusu with just one of the two.
  EXPECT_EQ(analytics->Count("hint_watch", "hint_no", 2), 2);
  EXPECT_EQ(analytics->Count("hint_watch_hukusu", "hint_no", 2), 1);
  EXPECT_FALSE(game.store().HasKey("HintInfo"));
}

TEST_F(HintBoardPlay, PagesMoveTheCameraStageTheRoomAndSendTheirMessages) {
  OnlyUnsolved(1);
  const CameraPose before = Camera();
  // Cleared before the board opens, so the counts below include what the first page sends as it
  // appears.
  game.ClearMessages();
  OpenHint();
  auto& hint = Page<HintBase>();
  EXPECT_EQ(game.CountDelivered("DispHintUI"), 1);
  EXPECT_EQ(game.CountReaching("Room/RoomController", "HintStarted"), 1);
  EXPECT_EQ(game.CountReaching(kRoom + "Drawer1a", "OpenStateHikidashi"), 1);
  EXPECT_EQ(game.CountReaching(kRoom + "Jyutan", "PageOneShown"), 1);
  EXPECT_NE(Camera(), before);
  EXPECT_FALSE(ButtonShown("HintLeftButton"));
  EXPECT_TRUE(ButtonShown("HintRightButton"));
  EXPECT_FALSE(ButtonShown("HintAnswerButton"));
  EXPECT_FALSE(State().eventInfo[90]);

  TapPageButton("HintRightButton");
  // m_PageNo counts from 0 but the page objects count from 1: this is the second page, and Page1,
  // checked below, is the first.
  EXPECT_EQ(hint.m_PageNo, 1);
  EXPECT_TRUE(State().eventInfo[90]) << "saved when page 2 shows";
  EXPECT_EQ(game.CountReaching(kRoom + "Door1", "OpenStateHiraki"), 1);
  EXPECT_EQ(game.CountReaching(kRoom + "shelf/lamp", "LightUp"), 1);
  EXPECT_TRUE(game.Shown(hint.gameObject().Path() + "/HintItemBG"));
  EXPECT_FALSE(game.Shown(hint.gameObject().Path() + "/Page1"));

  TapPageButton("HintRightButton");
  // The last page has nothing to its right, so the arrow gives way to the answer button.
  EXPECT_FALSE(ButtonShown("HintRightButton"));
  EXPECT_TRUE(ButtonShown("HintAnswerButton"));
  EXPECT_FALSE(game.Shown(hint.gameObject().Path() + "/HintItemBG"));
}

TEST_F(HintBoardPlay, ClosingPutsBackTheCameraTheFixturesAndTheLockWhateverThePage) {
  // Closes once from each of the three pages, because how much there is to restore depends on how
  // far the player paged.
  for (int pages : {0, 1, 2}) {
    OnlyUnsolved(1);
    const CameraPose before = Camera();
    const bool lock = State().onMoveLock;
    OpenHint();
    for (int i = 0; i < pages; ++i) TapPageButton("HintRightButton");
    // Cleared after paging, so that the counts belong to the closing alone.
    game.ClearMessages();
    TapPageButton("HintCloseButton");
    EXPECT_EQ(Board("HintBoard"), nullptr) << pages;
    EXPECT_EQ(Camera(), before) << "closed on page " << pages;
    EXPECT_EQ(State().onMoveLock, lock);
    // Group 1 is flagged; group 2 and door 1 are restored only once a page moved them.
    EXPECT_EQ(game.CountReaching(kRoom + "Drawer1a", "RestoreStateHikidashi"), 1);
    EXPECT_EQ(game.CountReaching(kRoom + "Drawer1b", "RestoreStateHikidashi"), 1);
    EXPECT_EQ(game.CountReaching(kRoom + "Door1", "RestoreStateHiraki"), pages >= 1 ? 1 : 0);
    EXPECT_EQ(game.CountReaching(kRoom + "Drawer2", "RestoreStateHikidashi"), pages >= 2 ? 1 : 0);
    EXPECT_EQ(game.CountReaching("Room/RoomController", "HintEnded"), 1);
    EXPECT_EQ(game.CountDelivered("UnDispHintUI"), 1);
  }
}

TEST_F(HintBoardPlay, TapsDuringAPageTurnAreIgnored) {
  OnlyUnsolved(1);
  OpenHint();
  auto& hint = Page<HintBase>();
  const std::string right = hint.gameObject().Path() + "/HintRightButton";
  ASSERT_TRUE(game.Tap(right).pressed);
  // The second tap lands before the first one's punch has ended. Had it counted, the board would
  // be on page 2 after the wait.
  game.Tap(right);
  game.Advance(0.3f);
  EXPECT_EQ(hint.m_PageNo, 1);
}

// The lock a closing board hands back: the one it found, unless the move that held it ended
// while the board was open.
TEST_F(HintBoardPlay, ClosingNeverHandsBackALockTheMoveHasReleased) {
  struct Case {
    const char* what;
    bool glide;
    bool lockedAfter;
  };
  const Case cases[] = {
      {"a glide under way ends under the board", true, false},
      {"a lock held throughout stays held", false, true},
  };
  for (const Case& c : cases) {
    OnlyUnsolved(1);
    if (c.glide) {
      // A real move takes the lock and frees it when the glide ends, which happens within the 1.5
      // s the board stays open.
      game.SendToTag("PanelWall", "OnScreenButton", 100);
      game.Frames(1);
    } else {
      // Set by hand, with no move behind it, so nothing releases it while the board is open and
      // closing must hand it back.
      State().onMoveLock = true;
    }
    ASSERT_TRUE(State().onMoveLock) << c.what;
    OpenHint();
    game.Advance(1.5f);
    TapPageButton("HintCloseButton");
    EXPECT_EQ(Board("HintBoard"), nullptr) << c.what;
    EXPECT_EQ(State().onMoveLock, c.lockedAfter) << c.what;
    // Frees the lock that the second case leaves set, so that the cases do not depend on their
    // order.
    State().onMoveLock = false;
  }
}

TEST_F(HintBoardPlay, TheHintButtonOpensNothingOnceAMoveBeganWhileItPunched) {
  const std::string button = "UICanvas/Game/GameButtonGroup/HintButton";
  // Either board counts as a reaction to the button, because a tap may lead to the ad offer
  // instead of the hint.
  const auto boardOpen = [this] {
    return Board("HintBoard") != nullptr ||
           World().FindByPath(std::string(kBoards) + "WatchAdsBoard") != nullptr;
  };
  OnlyUnsolved(1);
  game.Advance(0.6f);
  ASSERT_TRUE(game.Tap(button).pressed);
  game.SendToTag("PanelWall", "OnScreenButton", 100);  // a move, before the punch has ended
  game.Advance(0.3f);
  EXPECT_FALSE(boardOpen());
  // With the 0.3 s above, this outlasts the glide, so the second tap meets a free input.
  game.Advance(1.0f);
  EXPECT_FALSE(State().onMoveLock) << "the glide has ended and freed the input";
  ASSERT_TRUE(game.Tap(button).pressed);
  game.Advance(0.3f);
  EXPECT_TRUE(boardOpen()) << "the button works again";
}

TEST_F(HintBoardPlay, AOnePageHintShowsNoArrowsAndOffersTheAnswerAtOnce) {
  // Hint 2 has a single page, which is first and last at once: no left arrow as the first, no
  // right arrow and an answer button as the last.
  OnlyUnsolved(2);
  OpenHint();
  EXPECT_FALSE(ButtonShown("HintRightButton"));
  EXPECT_FALSE(ButtonShown("HintLeftButton"));
  EXPECT_TRUE(ButtonShown("HintAnswerButton"));
}

TEST_F(HintBoardPlay, PagesThatKeepTheCameraLeaveItWhereItWas) {
  // Hint 3 turns pages without a camera pose of its own, and the pose is compared exactly, so even
  // a tiny drift fails.
  OnlyUnsolved(3);
  const CameraPose before = Camera();
  OpenHint();
  TapPageButton("HintRightButton");
  EXPECT_EQ(Camera(), before);
}

TEST_F(HintBoardPlay, AHintWithoutATemplateIsLoggedOnceAndTheBoardClosesCleanly) {
  // With no event solved, the rule for screen 140 picks hint 14 ahead of the order list.
  Events({});
  State().nowScreenNo = 140;  // hint 14 has no template in the fixture
  const CameraPose before = Camera();
  // Opened twice because the board must close itself each time, while the log line is written just
  // the first time.
  for (int i = 0; i < 2; ++i) {
    game.ClearMessages();
    OpenHint();
    EXPECT_EQ(Board("HintBoard"), nullptr);
    EXPECT_EQ(game.CountDelivered("UnDispHintUI"), 1);
    EXPECT_FALSE(State().onMoveLock);
    EXPECT_EQ(Camera(), before);
  }
  EXPECT_EQ(LogLines("Hint/Hint14"), 1);
  EXPECT_FALSE(State().hintInfo[14]) << "a hint never shown is not marked seen";
}

TEST_F(HintBoardPlay, TheRightArrowBeckonsWhileShownAndStopsWhenHidden) {
  OnlyUnsolved(1);
  OpenHint();
  engine::GameObject& arrow = *Pages()->gameObject().FindChild("HintRightButton");
  engine::GameObject& image = *arrow.FindChild("RightImageObj/Image");
  EXPECT_FLOAT_EQ(image.localPosition.x, -10.0f);
  game.Advance(0.25f);
  const float midway = image.localPosition.x;
  EXPECT_GT(midway, -10.0f);
  EXPECT_LT(midway, 10.0f);
  // Half a second later the image is back at the same point, as a sweep that restarts from -10
  // every 0.5 s would be.
  game.Advance(0.5f);
  EXPECT_NEAR(image.localPosition.x, midway, 1e-3f) << "it starts again from the left";
  TapPageButton("HintRightButton");
  // The second turn reaches the last page, where the arrow is hidden and its movement must stop
  // with it.
  TapPageButton("HintRightButton");
  ASSERT_FALSE(arrow.activeSelf());
  const float stopped = image.localPosition.x;
  game.Advance(0.2f);
  EXPECT_EQ(image.localPosition.x, stopped);
}

TEST_F(HintBoardPlay, TheTapMarkBlinksEveryPointSevenSeconds) {
  OnlyUnsolved(1);
  OpenHint();
  engine::GameObject& page = *Pages()->gameObject().FindChild("Page1");
  engine::GameObject* mark = World().CreateObject("TapMark", &page).get();
  auto* image = World().AddComponent<engine::Image>(*mark);
  auto* blink = World().AddComponent<HintTapImage>(*mark);
  blink->m_TapSprite = "on";
  blink->m_TapOffSprite = "off";
  // The sprites were assigned after the component was added, so switching the object off and on
  // starts the blink afresh with them in place.
  mark->SetActive(false);
  mark->SetActive(true);
  EXPECT_EQ(image->m_Sprite, "off");
  // The sprite changes at 0.7 s and 1.4 s. The checks fall at 0.65 s (still off), 0.75 s (on) and
  // 1.45 s (off again).
  game.Advance(0.65f);
  EXPECT_EQ(image->m_Sprite, "off");
  game.Advance(0.1f);
  EXPECT_EQ(image->m_Sprite, "on");
  game.Advance(0.7f);
  EXPECT_EQ(image->m_Sprite, "off");
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// Where the page buttons go: hints place theirs by screen shape, answers only on 3:4 screens
// (elsewhere the template's place, x = 270 in the fixture, stays).
struct ButtonPlace {
  int width, height;
  // Expected x positions. The left button has no field because it mirrors the right one.
  float hintRight, hintAnswer, answerRight;
};

class ButtonPlacePlay : public HintPlay, public ::testing::WithParamInterface<ButtonPlace> {
 protected:
  // The base builds the whole game in its constructor, so the screen size has to be passed here;
  // SetUp would be too late.
  ButtonPlacePlay() : HintPlay({}, false, GetParam().width, GetParam().height) {}
  float X(const char* tag, const char* button) {
    return Pages(tag)->gameObject().FindChild(button)->localPosition.x;
  }
};

TEST_P(ButtonPlacePlay, ByScreenShape) {
  OnlyUnsolved(1);
  OpenHint();
  EXPECT_EQ(X("HintBoard", "HintRightButton"), GetParam().hintRight);
  EXPECT_EQ(X("HintBoard", "HintLeftButton"), -GetParam().hintRight);
  EXPECT_EQ(X("HintBoard", "HintAnswerButton"), GetParam().hintAnswer);
  OpenAnswer();
  EXPECT_EQ(X("AnswerBoard", "HintRightButton"), GetParam().answerRight);
}

// 1536 by 2048 is 3:4, where hints and answers both use 310. At 1080 by 1920 the hint buttons move
// to 260 and 250, while the answer keeps 270.
INSTANTIATE_TEST_SUITE_P(Hints, ButtonPlacePlay,
                         ::testing::Values(ButtonPlace{1536, 2048, 310, 310, 310},
                                           ButtonPlace{1080, 1920, 260, 250, 270}));

}  // namespace
}  // namespace game::test
