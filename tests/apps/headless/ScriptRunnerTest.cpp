/*
 * Plays scripts against a running fixture room and checks what they press, print and report.
 * Script text is parsed, run by a ScriptRunner on a GameSession, and ends either in a failure with
 * line, command and reason or in none. The message trace and the print commands write to the same
 * stream, so the tests read both from there and empty it between steps. Game state and store can
 * also be changed directly through the session, which sets up values for the expectations without
 * playing up to them. A second fixture repeats the room on a half-size screen to check scaled
 * coordinates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "apps/headless/GameSession.h"
#include "apps/headless/ScriptRunner.h"
#include "apps/headless/StoreHandle.h"
#include "apps/headless/TapAim.h"
#include "engine/ui/Slider.h"
#include "game/core/GameState.h"

namespace headless {
namespace {

// The fixture room (engine components only) on a memory store, traced with dropped messages so
// that a press shows up: no component of the room takes the buttons' messages.
class RoomPlay : public ::testing::Test {
 protected:
  // The default device gives the 1080x1920 screen on which the coordinates in the expected
  // messages are based. A derived fixture can pass another one.
  explicit RoomPlay(engine::Device device = engine::Device{})
      : store_(StoreHandle::InMemory()),
        session_(Launch(device), store_, TraceMode::All, out_, log_),
        runner_(session_, out_) {}

  // Static, since it is called while the members are still being constructed.
  static game::LaunchOptions Launch(engine::Device device) {
    return game::LaunchOptions{ESCAPE_TEST_FIXTURES "/headless/room", std::move(device), 1};
  }

  // Runs a script that must be valid; the failure reason, or "" when it ran through.
  std::string Play(const std::string& text) {
    // An EXPECT does not stop here, so after a parse error the remaining commands would still run.
    // Session and runner live as long as the test, so a later Play continues where the earlier one
    // ended.
    const Script script = ParseScript(text);
    EXPECT_TRUE(script.errors.empty()) << text;
    const auto failure = runner_.Run(script);
    return failure ? failure->reason : "";
  }

  // Emptying the stream lets the next check see just what was written after this call.
  std::string TakeOutput() {
    std::string text = out_.str();
    out_.str("");
    return text;
  }

  // Members are constructed in the order of declaration, whatever the initialiser list says. The
  // session is given the store and both streams, and the runner is given the session, so each has
  // to stand below what it receives.
  std::ostringstream out_;
  std::ostringstream log_;
  StoreHandle store_;
  GameSession session_;
  ScriptRunner runner_;
};

TEST_F(RoomPlay, TapLandsOnlyWhereAFingerCould) {
  // The messages are compared whole. A tap aims at the centre of the object: for OffscreenButton
  // that is x = 1440 on a screen 1080 wide, so it fails before anything is pressed. The remaining
  // failures come from what lies at that point: another object on top, no button, nothing that can
  // be hit, or a button that cannot react. A name given with "//" must fit exactly one shown
  // object, so the two Twins are refused rather than one being picked.
  const struct {
    const char* path;
    const char* failure;  // empty: the tap lands
  } cases[] = {
      {"Canvas/OpenButton", ""},
      {"//OpenButton", ""},
      // The hidden "Once" inside the panel does not count.
      {"//Once", ""},
      {"Canvas/Nowhere", "no object at Canvas/Nowhere"},
      {"Canvas/HiddenButton", "Canvas/HiddenButton is hidden"},
      {"//HiddenButton", "no shown object is named HiddenButton"},
      {"//Twin", "2 shown objects are named Twin: Canvas/Twin, Canvas/Twin"},
      {"Stage/Prop", "Stage/Prop is not on a canvas"},
      {"Canvas/OffscreenButton",
       "Canvas/OffscreenButton is off the screen: its centre is at (1440.0, 960.0) on a "
       "1080x1920 screen"},
      {"Canvas/CoveredButton", "Canvas/CoveredButton is covered by Canvas/Cover at (540.0, 960.0)"},
      // The badge drawn over the label takes the finger (it still presses the button).
      {"Canvas/OpenButton/Label",
       "Canvas/OpenButton/Label is covered by Canvas/OpenButton/Badge at (540.0, 560.0)"},
      {"Canvas/Picture", "no button takes a tap on Canvas/Picture at (890.0, 760.0)"},
      {"Canvas/Caption", "nothing can be hit at (540.0, 1360.0), the centre of Canvas/Caption"},
      {"Canvas/LockedButton", "the button Canvas/LockedButton is not interactable"},
      {"Canvas/SilentButton", "the button Canvas/SilentButton has no handler"},
  };
  for (const auto& c : cases) EXPECT_EQ(Play(std::string("tap ") + c.path), c.failure) << c.path;
}

TEST_F(RoomPlay, TapPressesThenRunsOneFrame) {
  EXPECT_EQ(Play("wait 0.5\ntap //OpenButton\ntap //Once"), "");
  // Half a second is 30 frames and each tap adds one, hence 32. The presses therefore carry the
  // times 30/60 = 0.500 and 31/60 = 0.517.
  EXPECT_EQ(session_.world().clock().frame, 32u);
  // Each press is delivered before its frame, at the time the previous frame ended.
  EXPECT_EQ(TakeOutput(),
            "0.500\tdoor\tOnOpen\t\tdropped: no handler\n"
            "0.517\tCanvas/Once\tOnOnce\t\tdropped: no handler\n");
}

// The target is checked before the press, so a refused tap leaves neither a trace line nor a moved
// clock.
TEST_F(RoomPlay, FailedTapPressesNothingAndRunsNoFrame) {
  EXPECT_NE(Play("tap Canvas/CoveredButton"), "");
  EXPECT_EQ(session_.world().clock().frame, 0u);
  EXPECT_EQ(TakeOutput(), "");
}

TEST_F(RoomPlay, WaitRunsRoundedFramesOfTheSimulatedClock) {
  // The waits are rounded one by one and then add up: 0 frames, 0.6 rounded to 1, and 90, together
  // 91.
  EXPECT_EQ(Play("wait 0\nwait 0.01\nwait 1.5"), "");
  EXPECT_EQ(session_.world().clock().frame, 91u);
  // A tolerance is needed because 1/60 has no exact binary form.
  EXPECT_NEAR(session_.world().time(), 91.0 / 60.0, 1e-5);
}

TEST_F(RoomPlay, PrintStateWritesTheRecordInItsFixedFormat) {
  // A reference into the session, so what is written here is what "print state" reads.
  game::GameState& state = session_.state();
  state.nowScreenNo = 104;
  state.beforeScreenNo = 100;
  state.onMoveLock = true;
  state.eventInfo[0] = state.eventInfo[99] = true;
  state.itemInfo[1] = 2;
  state.itemInfo[39] = 9;
  state.itemInfo[2] = 12;  // no stored state looks like this; it must not pass for a digit
  // Slots 0 and 19 are set and the others left alone; these print as 99, the value that "expect
  // slot 1 99" also finds in an untouched slot.
  state.itemTBL[0] = 4;
  state.itemTBL[19] = 0;
  state.hintInfo[5] = true;
  state.answerInfo[6] = true;
  EXPECT_EQ(Play("print state"), "");

  // The record prints one character per entry without separators, so a string of zeros as long as
  // the array, changed at the same indexes, is the expected text: 100 events, 40 items, 100 hints,
  // 100 answers.
  std::string events(100, '0');
  events[0] = events[99] = '1';
  std::string items(40, '0');
  items[1] = '2';
  items[2] = '?';
  items[39] = '9';
  std::string hints(100, '0');
  hints[5] = '1';
  std::string answers(100, '0');
  answers[6] = '1';
  EXPECT_EQ(TakeOutput(),
            "screen 104 100\n"
            "lock 1\n"
            "events " +
                events +
                "\n"
                "items " +
                items +
                "\n"
                "slots 4 99 99 99 99 99 99 99 99 99 99 99 99 99 99 99 99 99 99 0\n"
                "hints " +
                hints +
                "\n"
                "answers " +
                answers + "\n");
}

TEST_F(RoomPlay, ExpectationsCheckTheRecordTheSceneAndTheStore) {
  game::GameState& state = session_.state();
  state.nowScreenNo = 100;
  state.eventInfo[3] = true;
  state.itemInfo[5] = 2;
  state.itemTBL[0] = 4;
  state.onMoveLock = true;
  // Count and Name are not keys of the game's own record, so for them no particular type is
  // demanded, unlike SoundOn and EventInfo below.
  session_.store().SetInt("Count", 7);
  session_.store().SetString("Name", "two words");
  // Keys of the game record holding what the game would read as missing, and one that fits.
  session_.store().SetString("SoundOn", "1");
  session_.store().SetInt("EventInfo", 0);
  session_.store().SetInt("Item3", 5);

  // For SoundOn the type is judged before the value, so a matching "1" still fails when stored as
  // a string; "absent" fails for a stored key of either type. "expect hidden //Once" fails
  // although the copy inside the panel is hidden, because one shown object of that name is enough.
  // Texts are compared exactly, which is why Title needs its two spaces.
  const struct {
    const char* line;
    const char* failure;  // empty: the expectation holds
  } cases[] = {
      {"expect screen 100", ""},
      {"expect screen 101", "the screen is 100, expected 101"},
      {"expect event 3 on", ""},
      {"expect event 4 off", ""},
      {"expect event 3 off", "event 3 is on"},
      {"expect event 4 on", "event 4 is off"},
      {"expect item 5 2", ""},
      {"expect item 5 1", "item 5 is 2, expected 1"},
      {"expect slot 0 4", ""},
      {"expect slot 1 99", ""},
      {"expect slot 0 99", "slot 0 is 4, expected 99"},
      {"expect lock 1", ""},
      {"expect lock 0", "the move lock is 1"},
      {"expect store Count 7", ""},
      {"expect store Name two words", ""},
      {"expect store Other absent", ""},
      {"expect store Count 8", "Count is 7, expected 8"},
      {"expect store Other 1", "Other is not stored"},
      {"expect store SoundOn 1", "SoundOn holds a string, but the game keeps an int there"},
      {"expect store EventInfo 0", "EventInfo holds an int, but the game keeps a string there"},
      {"expect store Item3 5", ""},
      {"expect store SoundOn absent", "SoundOn is stored (1), expected absent"},
      {"expect shown Canvas/OpenButton", ""},
      {"expect shown //OpenButton", ""},
      {"expect hidden Canvas/HiddenButton", ""},
      // Inside a hidden panel: hidden though active itself.
      {"expect hidden Canvas/Panel/Once", ""},
      {"expect hidden //HiddenButton", ""},
      {"expect hidden //NoSuchThing", ""},
      {"expect shown Canvas/HiddenButton", "Canvas/HiddenButton is hidden"},
      {"expect shown //HiddenButton", "no shown object is named HiddenButton"},
      {"expect shown //Twin", "2 shown objects are named Twin: Canvas/Twin, Canvas/Twin"},
      {"expect hidden Canvas/OpenButton", "Canvas/OpenButton is shown"},
      {"expect hidden //Once", "Canvas/Once is shown"},
      // A path that names nothing is not shown.
      {"expect hidden Canvas/Nowhere", ""},
      {"expect shown Canvas/Nowhere", "no object at Canvas/Nowhere"},
      {"expect text Canvas/Title Fixture  Room", ""},
      {"expect text //Greeting Hello, room", ""},
      {"expect text Canvas/OpenButton/Label Open", ""},
      {"expect text Canvas/Title Fixture Room",
       "Canvas/Title shows \"Fixture  Room\", expected \"Fixture Room\""},
      {"expect text Canvas/Cover x", "Canvas/Cover has no Text"},
      {"expect text //Nothing x", "no shown object is named Nothing"},
  };
  for (const auto& c : cases) EXPECT_EQ(Play(c.line), c.failure) << c.line;
}

TEST_F(RoomPlay, RunStopsAtTheFirstFailureWithItsLine) {
  const Script script = ParseScript("print store\n\nexpect screen 3  # wrong\nprint store\n");
  session_.store().SetInt("Count", 1);
  const auto failure = runner_.Run(script);
  // Guards the reads through failure below.
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->line, 3);
  EXPECT_EQ(failure->command, "expect screen 3");
  EXPECT_EQ(failure->reason, "the screen is 0, expected 3");
  // A single line of output shows that the first "print store" ran and the one after the failure
  // did not.
  EXPECT_EQ(TakeOutput(), "Count = 1\n");
}

TEST_F(RoomPlay, RestartRelaunchesOnTheSameStore) {
  session_.store().SetInt("Count", 7);
  // Screen and event are changed in memory alone and Count in the store, so the restart must lose
  // the first two and keep the third.
  session_.state().nowScreenNo = 104;
  session_.state().eventInfo[3] = true;
  // The wait moves the clock to frame 60, so that frame 0 afterwards can come only from a new
  // world.
  EXPECT_EQ(Play("wait 1\nrestart"), "");
  EXPECT_EQ(session_.world().clock().frame, 0u);
  EXPECT_EQ(Play("expect screen 0\nexpect event 3 off\nexpect store Count 7"), "");
  // The relaunched world is traced as well.
  EXPECT_EQ(Play("tap //OpenButton"), "");
  // The press happens before the new world has run a frame, hence the time 0.000.
  EXPECT_EQ(TakeOutput(), "0.000\tdoor\tOnOpen\t\tdropped: no handler\n");
}

TEST_F(RoomPlay, PrintTreeShowsShownObjectsWithTagsAndComponents) {
  // Children are indented by two spaces. A hidden object named as the root is printed and marked,
  // but the Once inside Panel is not listed.
  EXPECT_EQ(Play("print tree Canvas/OpenButton\nprint tree Canvas/Panel\nprint tree Stage"), "");
  EXPECT_EQ(TakeOutput(),
            "OpenButton #door [Image, Button]\n"
            "  Label [Text \"Open\"]\n"
            "  Badge [Image]\n"
            "Panel [Image] (hidden)\n"
            "Stage\n"
            "  Prop\n");
  EXPECT_EQ(Play("print tree"), "");
  const std::string tree = TakeOutput();
  // rfind with position 0 matches at the very start alone, which makes it a "begins with" check.
  EXPECT_EQ(tree.rfind("Canvas [Canvas]\n  Background [Image]\n", 0), 0u);
  EXPECT_NE(tree.find("  LockedButton [Image, Button (not interactable)]\n"), std::string::npos);
  EXPECT_EQ(tree.find("HiddenButton"), std::string::npos);
  // Without a path the tree leaves hidden objects out altogether, instead of marking them as it
  // does for a named root.
  EXPECT_EQ(tree.find("Panel"), std::string::npos);
  EXPECT_EQ(Play("print tree Canvas/Nowhere"), "no object at Canvas/Nowhere");
}

TEST_F(RoomPlay, DragMovesTheSliderInTenStepsAFrameApart) {
  // Ten steps cover 0.25 to 0.75, so each adds 0.05: the first reaches 0.3 and the tenth 0.75.
  EXPECT_EQ(Play("drag Canvas/Volume 0.25 0.75"), "");
  // The press at the slider's own value changes nothing; every step after it is one message.
  const std::string out = TakeOutput();
  // The press takes the frame at time 0, so the first step falls at 1/60 = 0.017 and the tenth at
  // 10/60 = 0.167.
  EXPECT_EQ(out.rfind("0.017\tCanvas/Volume\tOnVolume\t0.3\tdropped: no handler\n", 0), 0u) << out;
  EXPECT_NE(out.find("0.167\tCanvas/Volume\tOnVolume\t0.75\tdropped: no handler\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 10);
  // One frame for the press and one for each of the ten steps.
  EXPECT_EQ(session_.world().clock().frame, 11u);
  const engine::GameObject* volume = session_.world().FindByPath("Canvas/Volume");
  EXPECT_FLOAT_EQ(volume->GetComponent<engine::Slider>()->value(), 0.75f);
  // The handle stands at three quarters of the 400-unit width, measured from the centre.
  EXPECT_FLOAT_EQ(volume->FindChild("Handle")->localPosition.x, 100.0f);
}

TEST_F(RoomPlay, DragLandsOnlyOnAShownSlider) {
  const struct {
    const char* script;
    const char* failure;
  } cases[] = {
      {"drag Canvas/OpenButton 0 1",
       "no slider takes a finger on Canvas/OpenButton at (390.0, 560.0)"},
      {"drag Canvas/HiddenButton 0 1", "Canvas/HiddenButton is hidden"},
      {"drag Canvas/Nowhere 0 1", "no object at Canvas/Nowhere"},
  };
  for (const auto& c : cases) EXPECT_EQ(Play(c.script), c.failure) << c.script;
  // As with taps, a refused drag runs no frame.
  EXPECT_EQ(session_.world().clock().frame, 0u);
  // The developer's board is not there for a player.
  EXPECT_EQ(Play("stage 3"), "the stage skip board needs --debug");
}

// The same room on a smaller screen: the canvas scales, and what a finger reaches with it.
class SmallScreenPlay : public RoomPlay {
 protected:
  // Half of 1080x1920 in both directions, so positions known from the larger screen are simply
  // halved.
  SmallScreenPlay() : RoomPlay(engine::Device{540, 960, "en", false}) {}
};

TEST_F(SmallScreenPlay, TapAimsAtTheScaledCentre) {
  // Asks for the aim without pressing, which makes the computed point itself visible.
  const TapAim aim = AimTap(session_.world(), *session_.world().FindByPath("Canvas/OpenButton"));
  EXPECT_TRUE(aim.lands()) << aim.failure;
  // The centre (540, 560) of the large screen becomes (270, 280). In the same way 1440 becomes 720
  // for OffscreenButton, still beyond the width of 540.
  EXPECT_FLOAT_EQ(aim.point.x, 270.0f);
  EXPECT_FLOAT_EQ(aim.point.y, 280.0f);
  EXPECT_EQ(Play("tap Canvas/OffscreenButton"),
            "Canvas/OffscreenButton is off the screen: its centre is at (720.0, 480.0) on a "
            "540x960 screen");
}

}  // namespace
}  // namespace headless
