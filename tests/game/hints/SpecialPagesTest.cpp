#include <gtest/gtest.h>

#include "game/core/Const.h"
#include "game/hints/HintBoard.h"
#include "game/hints/SpecialAnswers.h"
#include "game/hints/SpecialHints.h"
#include "game/room/CharaBird.h"
#include "game/room/Jyutan.h"
#include "game/room/KozanController.h"
#include "tests/game/hints/HintPlay.h"

namespace game::test {
namespace {

// A turn about the vertical axis, in degrees, for comparison with an object's local rotation.
glm::quat Y(float degrees) {
  return glm::quat(glm::radians(glm::vec3(0, degrees, 0)));
}
float ZAngle(const engine::GameObject& o) {
  return o.localEulerAngles().z;
}

class AnswerPlay : public HintPlay {
 protected:
  // Opens answer `no` as if its hint had been the last one opened.
  void OpenAnswerNo(int no) {
    // The answer board takes its number from hintNo, so this must be set before the board opens.
    State().hintNo = no;
    OpenAnswer();
    ASSERT_NE(Pages("AnswerBoard"), nullptr) << "answer " << no;
  }
  void Right(int times = 1) {
    // Each tap waits out the button's punch before the next, since a tap made during a page turn
    // is ignored.
    for (int i = 0; i < times; ++i) TapPageButton("HintRightButton", "AnswerBoard");
  }
  void Left(int times = 1) {
    for (int i = 0; i < times; ++i) TapPageButton("HintLeftButton", "AnswerBoard");
  }
  void Close() { TapPageButton("HintCloseButton", "AnswerBoard"); }
};

TEST_F(AnswerPlay, OpeningAnAnswerClosesTheHintAndKeepsTheGameScreensCamera) {
  OnlyUnsolved(1);
  const CameraPose game0 = Camera();
  OpenHint();
  // Turns a page first, so that the camera is on a hint page's pose when the answer opens. The
  // answer board must keep the pose from before the hint, or closing it would strand the player
  // there.
  TapPageButton("HintRightButton");
  OpenAnswer();
  EXPECT_EQ(Board("HintBoard"), nullptr);
  auto* board = Board("AnswerBoard")->GetComponent<AnswerBoard>();
  EXPECT_EQ(board->m_CameraPos, game0.position);
  EXPECT_EQ(board->m_CameraFOV, game0.fov);
  Close();
  EXPECT_EQ(Board("AnswerBoard"), nullptr);
  EXPECT_EQ(Camera(), game0);
  EXPECT_FALSE(State().onMoveLock);
}

TEST_F(AnswerPlay, AnAnswerViewIsRecordedEveryTimeAndMarkedSeenOnce) {
  OpenAnswerNo(1);
  Close();
  OpenAnswerNo(1);
  EXPECT_EQ(analytics->Count("answer_watch", "answer_no", 1), 2);
  EXPECT_EQ(analytics->Count("answer_watch_hukusu", "answer_no", 1), 1);
  // One character per answer, counted from 0, so answer 1 sets the second.
  EXPECT_EQ(game.store().GetString("AnswerInfo", "").substr(0, 3), "010");
}

TEST_F(AnswerPlay, ClosingAnAnswerRestoresItsDoorsBeforeTheBoardGoes) {
  OpenAnswerNo(1);
  // Drops the messages of opening and paging, so the restore counted below can come from closing
  // alone.
  game.ClearMessages();
  Close();
  EXPECT_EQ(game.CountReaching(kRoom + "Door1", "RestoreStateHiraki"), 1);
}

TEST_F(AnswerPlay, TheJapaneseOnlyPartShowsOnlyInJapanese) {
  for (int language : {Const::Language::JAPANESE, Const::Language::ENGLISH}) {
    State().language = language;
    OpenAnswerNo(1);
    EXPECT_EQ(game.Shown(Pages("AnswerBoard")->gameObject().Path() + "/Page1/JapaneseOnly"),
              language == Const::Language::JAPANESE);
    Close();
  }
}

TEST_F(AnswerPlay, Answer73PagedToTheSixthPageAndBackLeavesExactlyButtonFiveLit) {
  const engine::Color before = ColorOf("door/door_shikake_button4");
  OpenAnswerNo(73);
  const auto& a = Page<Answer73>("AnswerBoard");
  // Gives the numbers of the buttons that now have the answer's lit color, in rising order, so one
  // comparison shows both which are lit and which are not.
  const auto lit = [&] {
    std::vector<int> on;
    for (int b = 1; b <= 6; ++b)
      if (ColorOf("door/door_shikake_button" + std::to_string(b)) == a.m_OnColor) on.push_back(b);
    return on;
  };
  EXPECT_TRUE(lit().empty());
  Right(6);
  EXPECT_EQ(lit(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // From page 6 back to page 1, where only the first button of the solution, number 5, is lit.
  // Paging back has to unlight the others.
  Left(5);
  EXPECT_EQ(lit(), std::vector<int>{5});
  Left();
  EXPECT_TRUE(lit().empty()) << "page 0 shows the start state again";
  Close();
  EXPECT_EQ(ColorOf("door/door_shikake_button4"), before);
}

TEST_F(AnswerPlay, Answer20ShowsThisGamesDialSolution) {
  State().shikakeNekoDial = {1, 3, 2, 2, 3, 1};
  const float before = ZAngle(Room("dial_box/dial_hako_dial2"));
  OpenAnswerNo(20);
  Right(5);
  // Each dial stands at 45 degrees times its number in the solution: 1 gives 45, 2 gives 90 and 3
  // gives 135.
  const float expected[] = {45, 135, 90, 90, 135, 45};
  for (int d = 1; d <= 6; ++d)
    EXPECT_NEAR(ZAngle(Room("dial_box/dial_hako_dial" + std::to_string(d))), expected[d - 1], 1e-3)
        << "dial " << d;
  Left(5);
  EXPECT_NEAR(ZAngle(Room("dial_box/dial_hako_dial1")), 0, 1e-3) << "page 0: all at 0";
  Close();
  EXPECT_NEAR(ZAngle(Room("dial_box/dial_hako_dial2")), before, 1e-3);

  // A second solution shows that the angle is read from the game state and not fixed: the first
  // dial is now 3, so 3 x 45 = 135.
  State().shikakeNekoDial = {3, 1, 1, 1, 1, 1};
  OpenAnswerNo(20);
  Right();
  EXPECT_NEAR(ZAngle(Room("dial_box/dial_hako_dial1")), 135, 1e-3) << "another game, another angle";
}

TEST_F(AnswerPlay, Answer15LightsTheRowsAndPageZeroIsWhiteAgain) {
  const engine::Color red = engine::Color::FromRGBA8(233, 76, 76, 255);
  const engine::Color before = ColorOf("mado_buttonGRP/mado_button2_3");
  OpenAnswerNo(15);
  EXPECT_EQ(ColorOf("mado_buttonGRP/mado_button1_1"), engine::Color::White());
  Right(3);
  EXPECT_EQ(ColorOf("mado_buttonGRP/mado_button1_1"), red);
  EXPECT_EQ(ColorOf("mado_buttonGRP/mado_button2_4"), red);
  // Page 3 has lit as far as 2_4, and 3_1 has not had its turn yet.
  EXPECT_EQ(ColorOf("mado_buttonGRP/mado_button3_1"), engine::Color::White());
  Left(3);
  EXPECT_EQ(ColorOf("mado_buttonGRP/mado_button1_1"), engine::Color::White());
  EXPECT_EQ(ColorOf("mado_buttonGRP/mado_button2_4"), engine::Color::White());
  Close();
  // White is the answer's own start color. Closing must return the color the room had before,
  // whatever that was.
  EXPECT_EQ(ColorOf("mado_buttonGRP/mado_button2_3"), before);
}

TEST_F(AnswerPlay, Answer57TurnsTheStandsAndPageZeroShowsThemAsTheyWere) {
  engine::GameObject& stand1 = Room("tori/tori_okimono_daiza1");
  engine::GameObject& stand4 = Room("tori/tori_okimono_daiza4");
  const glm::quat before1 = stand1.localRotation, before4 = stand4.localRotation;
  OpenAnswerNo(57);
  // Page 0 leaves the stands as the player had them, unlike answers 15 and 20, whose page 0 sets a
  // start state of its own.
  EXPECT_EQ(stand1.localRotation, before1);
  Right(7);
  // A quaternion and its negative are the same rotation, so the absolute value of the dot product
  // is compared with 1.
  EXPECT_NEAR(std::abs(glm::dot(stand4.localRotation, Y(180))), 1.0f, 1e-5f);
  Left(7);
  EXPECT_EQ(stand1.localRotation, before1);
  // Closes from a middle page, where some stands may be turned, so the restore cannot rely on
  // having paged back to 0.
  Right(3);
  Close();
  EXPECT_EQ(stand1.localRotation, before1);
  EXPECT_EQ(stand4.localRotation, before4);
}

TEST_F(AnswerPlay, Answer2PushesTheBooksToTheirSolvedDepthsAndBack) {
  engine::GameObject& book = Room("hondana/hondana_book3");
  const glm::vec3 before = book.localPosition;
  OpenAnswerNo(2);
  EXPECT_FLOAT_EQ(book.localPosition.z, -2.260404f);
  // Only the depth along z is set; the book keeps its place on the shelf.
  EXPECT_EQ(book.localPosition.x, before.x);
  Close();
  EXPECT_EQ(book.localPosition, before);
}

// The pendant goes back exactly, whatever pages were shown and wherever the board closes.
TEST_F(AnswerPlay, ThePendantGoesBackExactlyFromHint48AndAnswer50) {
  engine::GameObject& pendant = Room("pendanto");
  const glm::quat before = pendant.localRotation;
  for (int closeOn : {0, 1, 2}) {
    OnlyUnsolved(48);
    OpenHint();
    for (int i = 0; i < closeOn; ++i) TapPageButton("HintRightButton");
    if (closeOn == 2) {
      EXPECT_NEAR(std::abs(glm::dot(pendant.localRotation, Y(180))), 1.0f, 1e-5f);
    }
    TapPageButton("HintCloseButton");
    // Compared exactly, so the saved rotation has to be put back. Turning the pendant back by an
    // angle could leave a rounding error.
    EXPECT_EQ(pendant.localRotation, before) << "closed on page " << closeOn;
  }
  // Answer 50 has the pendant half turned from its first page, so opening and closing are enough
  // to test the restore.
  OpenAnswerNo(50);
  EXPECT_NEAR(std::abs(glm::dot(pendant.localRotation, Y(180))), 1.0f, 1e-5f);
  Close();
  EXPECT_EQ(pendant.localRotation, before);
}

TEST_F(AnswerPlay, Hint28ShowsOnlyPageFourOnceTheDiamondIsTakenAndNotReplaced) {
  struct Case {
    bool taken;
    int diamondState;
    int first;
    bool arrows;
  };
  // Page 4 comes up alone when event 27 is set and the diamond is in hand. Not yet taken, or
  // already put in place, the hint starts at page 0 with its arrows.
  const Case cases[] = {
      {false, Const::ItemInfo::NO_ITEM, 0, true},
      {true, Const::ItemInfo::GET_ITEM, 4, false},
      {true, Const::ItemInfo::PUT_ITEM, 0, true},
  };
  for (const Case& c : cases) {
    OnlyUnsolved(28);
    // Set after OnlyUnsolved, which clears every event it does not name and would wipe this one.
    State().eventInfo[27] = c.taken;
    State().itemInfo[Const::Item::BIG_DIAMOND] = c.diamondState;
    OpenHint();
    const auto& hint = Page<Hint28>();
    EXPECT_EQ(hint.m_PageNo, c.first);
    EXPECT_EQ(ButtonShown("HintRightButton"), c.arrows);
    EXPECT_FALSE(ButtonShown("HintLeftButton"));
    // A lone page counts as the last, so the answer button shows exactly when the arrows do not.
    EXPECT_EQ(ButtonShown("HintAnswerButton"), !c.arrows);
    TapPageButton("HintCloseButton");
  }
}

TEST_F(AnswerPlay, TheSparklesAndTheCarpetComeBackFromTheirOwnersFlags) {
  Flags("RoomController").flags["m_OnEFF_ShinyStarPear"] = 1;
  Flags("CharaBird").flags["m_OnEffShinyStar"] = 0;
  Flags("Jyutan").flags["onOpenJyutan"] = 1;
  OnlyUnsolved(49);
  OpenHint();
  // Cleared after opening because the first page of hint 49 itself sends CloseStatusJyutanForHelp,
  // which would spoil the zero expected below.
  game.ClearMessages();
  TapPageButton("HintCloseButton");
  EXPECT_EQ(game.CountReaching("Room/RoomController", "DispEffShinyStarPearlForHint"), 1);
  EXPECT_EQ(game.CountReaching(kRoom + "Bird", "UnDispEffJewelForHint"), 1);
  EXPECT_EQ(game.CountReaching(kRoom + "Jyutan", "OpenStatusJyutanForHelp"), 1);
  EXPECT_EQ(game.CountReaching(kRoom + "Jyutan", "CloseStatusJyutanForHelp"), 0);
}

// Opened on a hint the board would not choose (the developer's override), as the tracks' hint is
// when the carpet lies flat again after a relaunch: every page lifts it, and closing puts back
// the carpet the player left.
TEST_F(AnswerPlay, TheCarpetIsLiftedOnEveryPageAndPutBackAsItWas) {
  for (const int open : {0, 1}) {
    SCOPED_TRACE(open);
    Flags("Jyutan").flags["onOpenJyutan"] = open;
    game.ClearMessages();
    // Forces hint 56 whatever the events and the screen would choose.
    State().developerHintNo = 56;
    OpenHint();
    // Page throws when the open page is of another type, so this also checks which class the
    // template uses.
    EXPECT_NO_THROW(Page<HintOverCarpet>());
    EXPECT_EQ(State().hintNo, 56);
    EXPECT_EQ(game.CountReaching(kRoom + "Jyutan", "OpenStatusJyutanForHelp"), 1);
    TapPageButton("HintRightButton");
    EXPECT_EQ(game.CountReaching(kRoom + "Jyutan", "CloseStatusJyutanForHelp"), 0);
    TapPageButton("HintCloseButton");
    // The counts run from before the opening, which sent one open message. Closing adds a second
    // if the carpet was open (2 open, 0 close), or one close message if it was flat (1 and 1).
    EXPECT_EQ(game.CountReaching(kRoom + "Jyutan", "OpenStatusJyutanForHelp"), 1 + open);
    EXPECT_EQ(game.CountReaching(kRoom + "Jyutan", "CloseStatusJyutanForHelp"), 1 - open);
    // The override went with the board: the next opening chooses again.
    EXPECT_EQ(State().developerHintNo, -1);
  }
}

TEST_F(AnswerPlay, TheLampFlamesFollowTheMinesLight) {
  for (int light : {Const::Kozan::AKARUI, Const::Kozan::KURAI}) {
    Flags("KozanController").flags["m_LightStatus"] = light;
    OnlyUnsolved(60);
    // Cleared before opening, so both counts cover the full visit. A lit mine must get no message
    // to put the flames out, neither from the page nor from closing.
    game.ClearMessages();
    OpenHint();
    EXPECT_EQ(game.CountReaching(kRoom + "Kozan", "DispEffLampFlame"),
              light == Const::Kozan::AKARUI ? 1 : 0);
    TapPageButton("HintCloseButton");
    EXPECT_EQ(game.CountReaching(kRoom + "Kozan", "UnDispEffLampFlame"),
              light == Const::Kozan::AKARUI ? 0 : 1);
  }
}

// The room's own bird, carpet and mine answer for the flags they keep, so a page reads each
// from the component itself (the room controller's sparkle is its own case).
TEST_F(AnswerPlay, PagesReadTheFlagsFromTheBirdTheCarpetAndTheMine) {
  auto& bird = *World().AddComponent<room::CharaBird>(Room("Bird"));
  auto& carpet = *World().AddComponent<room::Jyutan>(Room("Jyutan"));
  auto& mine = *World().AddComponent<room::KozanController>(Room("Kozan"));
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on);
    bird.m_OnEffShinyStar = on;
    carpet.onOpenJyutan = on;
    OnlyUnsolved(49);
    OpenHint();
    // Again after the opening, so that the page's own staging is not mistaken for the restore.
    game.ClearMessages();
    TapPageButton("HintCloseButton");
    EXPECT_EQ(game.CountReaching(kRoom + "Bird", "DispEffJewelForHint"), on ? 1 : 0);
    EXPECT_EQ(game.CountReaching(kRoom + "Bird", "UnDispEffJewelForHint"), on ? 0 : 1);
    EXPECT_EQ(game.CountReaching(kRoom + "Jyutan", "OpenStatusJyutanForHelp"), on ? 1 : 0);
  }
  // HAKKO is a third state of the light and must be treated like KURAI here: the flames belong to
  // AKARUI alone.
  for (const int light : {Const::Kozan::AKARUI, Const::Kozan::KURAI, Const::Kozan::HAKKO}) {
    SCOPED_TRACE(light);
    mine.m_LightStatus = light;
    OnlyUnsolved(60);
    game.ClearMessages();
    OpenHint();
    EXPECT_EQ(game.CountReaching(kRoom + "Kozan", "DispEffLampFlame"),
              light == Const::Kozan::AKARUI ? 1 : 0);
    TapPageButton("HintCloseButton");
  }
}

TEST_F(AnswerPlay, HintPagesStageTheirSparklesCarpetAndLoupeByPage) {
  OnlyUnsolved(12);
  OpenHint();
  game.ClearMessages();
  TapPageButton("HintRightButton");
  EXPECT_EQ(game.CountReaching("Room/RoomController", "DispEffShinyStarPearlForHint"), 1);
  EXPECT_EQ(game.CountReaching(kRoom + "Bird", "UnDispEffJewelForHint"), 1);
  TapPageButton("HintRightButton");
  // The messages were not cleared since page 0, so a count of 1 also shows that the page before
  // did not send this.
  EXPECT_EQ(game.CountReaching(kRoom + "Bird", "DispEffJewelForHint"), 1);
  TapPageButton("HintCloseButton");

  OnlyUnsolved(29);
  OpenHint();
  // The path is taken from the open page, because the loupe is part of the hint's template and not
  // of the room.
  const std::string loupe = Pages()->gameObject().Path() + "/LoupeObj";
  EXPECT_FALSE(game.Shown(loupe));
  TapPageButton("HintRightButton");
  TapPageButton("HintRightButton");
  TapPageButton("HintRightButton");
  EXPECT_TRUE(game.Shown(loupe));
  TapPageButton("HintCloseButton");

  OnlyUnsolved(49);
  // Cleared before opening this time, since the close message to be counted is sent by the first
  // page.
  game.ClearMessages();
  OpenHint();
  EXPECT_EQ(game.CountReaching(kRoom + "Jyutan", "CloseStatusJyutanForHelp"), 1);
  TapPageButton("HintRightButton");
  TapPageButton("HintRightButton");
  EXPECT_EQ(game.CountReaching(kRoom + "Jyutan", "OpenStatusJyutanForHelp"), 1);
}

}  // namespace
}  // namespace game::test
