/*
 * Drives the interface shell by sending messages to the object tagged UIController, then reads the
 * outcome from the scene: what is shown, which boards exist, what was logged and which messages
 * reached which object. One fixture begins inside a running game, one begins on the title with a
 * chosen device language, and one begins on the title with content that has board templates. The
 * message record and the log keep growing during a test, so a check that counts entries clears
 * them first or allows for earlier ones. Tests that use screen 200 start a new game, set its event
 * flag and wait for the move to settle before they check anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/TypeInfo.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "game/core/Const.h"
#include "game/items/ItemRecords.h"
#include "game/ui/UIController.h"
#include "tests/game/flow/InPlay.h"

namespace game {
namespace {

using test::DriverOptions;
using test::GameDriver;

const std::string kTitle = "UICanvas/TitleUI";
const std::string kGame = "UICanvas/Game";
const std::string kClear = "UICanvas/Clear";
const std::string kLockImage = "UICanvas/Game/LockImage";

class UIShell : public test::InPlay {
 protected:
  bool MusicPlaying() {
    return game.Object("GameController/Music").GetComponent<engine::AudioSource>()->isPlaying();
  }
  // Counts by the exact receiver path, whatever the message is called, so a result of 0 means that
  // the object has been sent nothing since the record was last cleared.
  int MessagesTo(const std::string& path) {
    const auto& all = game.messages();
    return static_cast<int>(std::count_if(
        all.begin(), all.end(), [&](const test::SeenMessage& m) { return m.receiver == path; }));
  }
};

TEST_F(UIShell, OneViewAtATimeAndTheTitleClearsThePlay) {
  EXPECT_FALSE(game.Shown(kTitle));
  EXPECT_TRUE(game.Shown(kGame));
  EXPECT_FALSE(game.Shown(kClear));
  EXPECT_TRUE(MusicPlaying());

  // The play moves to another screen first, so that DispTitle has a visited screen, its layers and
  // a moved camera to undo.
  TapAreaAndSettle("ToCounter");
  game.SendToTag("UIController", "DispTitle");
  EXPECT_TRUE(game.Shown(kTitle));
  EXPECT_FALSE(game.Shown(kGame));
  EXPECT_FALSE(game.Shown(kClear));
  EXPECT_EQ(State().nowScreenNo, 0);
  EXPECT_TRUE(game.Object(test::kScreenLayers).children().empty());
  EXPECT_TRUE(CameraAtView(Const::CameraPos::TITLE));
  EXPECT_FALSE(MusicPlaying());
  // Back on the title the saved game is offered.
  EXPECT_TRUE(game.Shown(kTitle + "/TitleButtons/LoadButton"));
}

TEST_F(UIShell, LockIconShowsLockedAndHidesWithoutTellingTheIcon) {
  game.SendToTag("UIController", "DispLockImage", true);
  EXPECT_TRUE(game.Shown(kLockImage));
  EXPECT_EQ(game.Object(kLockImage).GetComponent<engine::Image>()->m_Sprite, "lock_closed");
  // Showing the icon includes one LockKey message to it, which is the contrast to hiding, where
  // the icon must receive nothing.
  EXPECT_EQ(game.CountReaching(kLockImage, "LockKey"), 1);

  game.SendToTag("UIController", "UnlockLockImageNoSound");
  EXPECT_EQ(game.Object(kLockImage).GetComponent<engine::Image>()->m_Sprite, "lock_open");

  // The LockKey from above is already on record. Without clearing it, the count of 0 below would
  // fail even when hiding sends nothing.
  game.ClearMessages();
  game.SendToTag("UIController", "DispLockImage", false);
  EXPECT_FALSE(game.Shown(kLockImage));
  EXPECT_EQ(MessagesTo(kLockImage), 0);

  // Every screen load hides it too.
  game.SendToTag("UIController", "DispLockImage", true);
  // The icon is visible at this point, so the check below passes only if the move to the counter
  // hides it.
  TapAreaAndSettle("ToCounter");
  EXPECT_FALSE(game.Shown(kLockImage));
}

TEST_F(UIShell, CinemaHidesTheMenuAndLocksUntilItEnds) {
  const std::string menu = "UICanvas/Game/MenuButtonGroup";
  game.SendToTag("UIController", "StartCinema");
  EXPECT_FALSE(game.Shown(menu));
  EXPECT_TRUE(game.Shown("UICanvas/Game/Cinema"));
  // The lock and the arrow are checked together: while onMoveLock is set the player must not be
  // offered a way to leave the screen, and EndCinema has to undo both.
  EXPECT_TRUE(State().onMoveLock);
  EXPECT_FALSE(game.Shown(test::kLeftButton));

  game.SendToTag("UIController", "EndCinema");
  EXPECT_TRUE(game.Shown(menu));
  EXPECT_FALSE(game.Shown("UICanvas/Game/Cinema"));
  EXPECT_FALSE(State().onMoveLock);
  EXPECT_TRUE(game.Shown(test::kLeftButton));
  EXPECT_TRUE(game.Shown(test::kRightButton));
}

TEST_F(UIShell, BoardOpenersWithoutTheirTemplateComplainOnceAndChangeNothing) {
  // Each message is paired with the template path its opener is given below. The two lists must
  // agree, because the log is searched for the paths named here.
  const std::vector<std::pair<const char*, const char*>> openers = {
      {"DispHintBoard", "Board/MissingHintBoard"},
      {"DispAnswerBoard", "Board/MissingAnswerBoard"},
      {"DispWatchAdsBoard", "Board/MissingWatchAdsBoard"},
      {"DispWatchAdsAnswerBoard", "Board/MissingWatchAdsAnswerBoard"},
      {"DispErrorAdsBoard", "Board/MissingErrorAdsBoard"},
  };
  // Every board is in the room's content: these openers are pointed at templates it lacks.
  auto* ui = game.world().FindWithTag("UIController")->GetComponent<UIController>();
  ui->m_HintBoard = "Board/MissingHintBoard";
  ui->m_AnswerBoard = "Board/MissingAnswerBoard";
  ui->m_WatchAdsBoard = "Board/MissingWatchAdsBoard";
  ui->m_WatchAdsAnswerBoard = "Board/MissingWatchAdsAnswerBoard";
  ui->m_ErrorAdsBoard = "Board/MissingErrorAdsBoard";
  // A full copy of the state, compared at the end, so a failed opener that alters any compared
  // field is noticed and not just one that opens a board.
  const GameState before = State();
  game.ClearLog();
  // Each opener is asked twice to show that the complaint is not repeated: ten messages must leave
  // five log lines.
  for (const auto& [message, board] : openers) {
    game.SendToTag("UIController", message);
    game.SendToTag("UIController", message);
  }
  game.Frames(2);

  ASSERT_EQ(game.log().size(), openers.size());
  for (const auto& [message, board] : openers) {
    const auto& log = game.log();
    // Named outside the lambda: clang 14 cannot capture a structured binding.
    const std::string quoted = std::string("\"") + board + "\"";
    // The quotes make the search match a whole template name. Together with the total of five
    // lines, one hit for each name leaves no room for an unrelated complaint.
    EXPECT_EQ(std::count_if(
                  log.begin(), log.end(),
                  [&](const std::string& line) { return line.find(quoted) != std::string::npos; }),
              1)
        << message;
  }
  EXPECT_TRUE(game.Object("UICanvas/Boards").children().empty());
  EXPECT_TRUE(game.Object("UICanvas/ItemBoards").children().empty());
  EXPECT_TRUE(game.Shown(kGame));
  EXPECT_EQ(State(), before);
}

struct BannerCase {
  const char* device;
  const char* picture;  // the one child shown, or nullptr when the banner is hidden
};

class TitleBanner : public ::testing::TestWithParam<BannerCase> {};

// The banner is checked twice, before and after the game language changes. For "en" this means
// that it stays hidden even though the game is switched to Japanese.
TEST_P(TitleBanner, ShowsThePictureOfTheDeviceScriptWhateverTheGameLanguage) {
  GameDriver game(DriverOptions{.language = GetParam().device});
  game.ToTitle();
  const std::string banner = kTitle + "/MessagingBanner";
  // A failed ASSERT inside a lambda returns from the lambda only, so the test body carries on with
  // its next step after a failure here.
  const auto check = [&] {
    ASSERT_EQ(game.Shown(banner), GetParam().picture != nullptr);
    if (!GetParam().picture) return;
    // The two other pictures are checked as well as the expected one. For "ko-KR", ImageKR must be
    // active while ImageJPN and ImageCH are not.
    for (const char* child : {"ImageJPN", "ImageKR", "ImageCH"})
      EXPECT_EQ(game.Object(banner + "/" + child).activeSelf(),
                std::string(child) == GetParam().picture)
          << child;
  };
  check();
  // The player picks another language in the game; the banner still follows the device.
  game.state().language = Const::Language::JAPANESE;
  game.SendToTag("UIController", "DispTitle");
  check();
}

// Longer tags sit beside the short ones to show that what follows the language does not change the
// picture: "ko" and "ko-KR" agree, and so do "zh-Hant-TW" and "zh-CN".
INSTANTIATE_TEST_SUITE_P(Devices, TitleBanner,
                         ::testing::Values(BannerCase{"ko", "ImageKR"},
                                           BannerCase{"ko-KR", "ImageKR"},
                                           BannerCase{"ja", "ImageJPN"},
                                           BannerCase{"zh-Hant-TW", "ImageCH"},
                                           BannerCase{"zh-CN", "ImageCH"},
                                           BannerCase{"en", nullptr}, BannerCase{"fr", nullptr}));

// ------------------------------------------------------------------ boards in the shell

class ShellBoards : public ::testing::Test {
 protected:
  // ESCAPE_TEST_FIXTURES has to be a string literal, since it is joined to the rest of the path at
  // compile time.
  ShellBoards() : game(DriverOptions{.content = ESCAPE_TEST_FIXTURES "/game/shell"}) {}
  void SetUp() override { game.ToTitle(); }
  // Gives null when no object carries the tag, which the tests use to check that a board is not
  // open.
  engine::GameObject* Tagged(const char* tag) { return game.world().FindWithTag(tag); }

  GameDriver game;
};

TEST_F(ShellBoards, AnswerBoardClosesAnOpenHintBoardFirstAndOpensOnlyOnce) {
  game.SendToTag("UIController", "DispHintBoard");
  game.SendToTag("UIController", "DispHintBoard");
  ASSERT_NE(Tagged("HintBoard"), nullptr);
  EXPECT_EQ(game.Object("UICanvas/Boards").children().size(), 1u) << "one hint board at a time";

  // Without its template the answer board is only logged, and the hint board stays open.
  UIController& ui = *game.world().FindWithTag("UIController")->GetComponent<UIController>();
  const std::string answer = ui.m_AnswerBoard;
  // The template is swapped for a missing one for a single request and put back afterwards. This
  // shows that the template is looked up before the hint board is told to close; otherwise a
  // failed request would leave the player with neither board.
  ui.m_AnswerBoard = "Board/AnswerBoardStillToCome";
  game.ClearMessages();
  game.SendToTag("UIController", "DispAnswerBoard");
  EXPECT_EQ(game.CountReaching("UICanvas/Boards/HintBoard", "CloseProc"), 0);
  EXPECT_EQ(Tagged("AnswerBoard"), nullptr);
  ui.m_AnswerBoard = answer;

  // Starts as true so that the check below fails if CloseProc never reaches the hint board,
  // instead of passing by default.
  bool answerOpenAtClose = true;
  int closes = 0;
  // The sink looks at the scene at the moment CloseProc is traced. Looking afterwards could show
  // that the hint board was closed, but not that this came before the answer board opened.
  game.world().SetTraceSink([&](const engine::MessageTrace& t) {
    if (t.message == "CloseProc" && t.receiver && t.receiver->CompareTag("HintBoard")) {
      ++closes;
      answerOpenAtClose = Tagged("AnswerBoard") != nullptr;
    }
  });
  game.SendToTag("UIController", "DispAnswerBoard");
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(answerOpenAtClose);
  ASSERT_NE(Tagged("AnswerBoard"), nullptr);
  EXPECT_EQ(Tagged("AnswerBoard")->parent(), &game.Object("UICanvas/Boards"));

  game.SendToTag("UIController", "DispAnswerBoard");
  EXPECT_EQ(closes, 1) << "a second answer board is not opened, so nothing is closed";
  EXPECT_EQ(game.world().FindAllWithTag("AnswerBoard").size(), 1u);
}

TEST_F(ShellBoards, ZoomBoardReplacesTheOpenOneAndGetsItsItem) {
  engine::GameObject& cameras = game.Object("Room/RoomController/ItemCameraGrp");
  // The cameras must be on beforehand, or finding them off once the board is open would prove
  // nothing.
  ASSERT_TRUE(cameras.activeSelf());
  game.SendToTag("UIController", "DispZoomItemBoard", ZoomItemInfo(Const::Item::PICKEL, 1));
  engine::GameObject* item = Tagged("ZoomItemBoard");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->name(), "ZoomItemBoard");
  EXPECT_EQ(item->parent(), &game.Object("UICanvas/ItemBoards"));
  EXPECT_FALSE(cameras.activeSelf());
  const auto dispItem =
      std::find_if(game.messages().begin(), game.messages().end(),
                   [](const test::SeenMessage& m) { return m.message == "DispItem"; });
  ASSERT_NE(dispItem, game.messages().end());
  EXPECT_EQ(dispItem->receiver, "UICanvas/ItemBoards/ZoomItemBoard");
  // The item and zoom level sent with the request must arrive unchanged at the new board: PICKEL
  // is 22, and the 1 is the second argument of ZoomItemInfo.
  EXPECT_EQ(dispItem->arg, "item=22 zoom=1");

  // A zoom board the content does not have yet is logged and leaves the open one alone.
  game.ClearLog();
  game.SendToTag("UIController", "DispZoomBookBoard");
  EXPECT_FALSE(item->destroyed());
  EXPECT_EQ(game.world().FindWithTag("ZoomItemBoard"), item);
  ASSERT_EQ(game.log().size(), 1u);
  EXPECT_NE(game.log().front().find("Board/ZoomBookBoard"), std::string::npos);

  game.SendToTag("UIController", "DispZoomMemoBoard");
  EXPECT_TRUE(item->destroyed());
  // The item and memo boards share the tag ZoomItemBoard and differ in name. The tag is therefore
  // what shows that one zoom board is open, and the name tells which one.
  const auto open = game.world().FindAllWithTag("ZoomItemBoard");
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open.front()->name(), "ZoomMemoBoard");
}

TEST_F(ShellBoards, ZoomAndHintModesHideThePlayAndBringItBack) {
  const std::string layer = "UICanvas/PanelWall/ScreenLayers/Screen200";
  game.SendToTag("UIController", "StartNewGame");
  game.state().eventInfo[22] = true;  // screen 200 stays, with its gimmick unit
  game.SendToTag("PanelWall", "OnScreenButton", 200);
  ASSERT_TRUE(game.Settle());

  game.SendToTag("UIController", "UnDispMenuButtonForZoomBoard");
  EXPECT_FALSE(game.Shown("UICanvas/Game/GameButtonGroup"));
  EXPECT_FALSE(game.Object(layer + "/Unit").activeSelf());
  // InnerUnit keeps its own active flag and vanishes only because its parent is off. Switching
  // inner units too would lose whatever state they had when the outer one is shown again.
  EXPECT_TRUE(game.Object(layer + "/Unit/InnerUnit").activeSelf()) << "only the layer's own units";
  EXPECT_TRUE(game.Shown(layer));
  // The menu is hidden by a separate message, yet the one DispMenuButtonForZoomBoard that follows
  // must bring back both button groups and the unit.
  game.SendToTag("UIController", "UnDispMenuButton");
  EXPECT_FALSE(game.Shown("UICanvas/Game/MenuButtonGroup"));
  game.SendToTag("UIController", "DispMenuButtonForZoomBoard");
  EXPECT_TRUE(game.Shown("UICanvas/Game/GameButtonGroup"));
  EXPECT_TRUE(game.Shown(layer + "/Unit"));
  EXPECT_TRUE(game.Shown("UICanvas/Game/MenuButtonGroup"));

  game.SendToTag("UIController", "DispHintUI");
  EXPECT_FALSE(game.Shown("UICanvas/Game"));
  // Reads the layer's own flag, so the check cannot pass merely because some parent is hidden.
  EXPECT_FALSE(game.Object(layer).activeSelf());
  game.SendToTag("UIController", "UnDispHintUI");
  EXPECT_TRUE(game.Shown("UICanvas/Game"));
  EXPECT_TRUE(game.Shown(layer));
}

// A gimmick unit that changes its layer when it is shown or hidden: it destroys itself, or it
// adds a unit beside itself.
class RestlessUnit : public engine::Component {
 public:
  // Stays false until addUnit has attached the component, so an OnEnable during attachment neither
  // destroys nor spawns anything.
  bool armed = false;
  bool goesWhenHidden = false;
  bool goesWhenShown = false;
  bool spawns = false;

  void OnEnable() override { React(goesWhenShown); }
  void OnDisable() override { React(goesWhenHidden); }

 private:
  // Runs inside the controller's change of the layer, so the list of children may shrink or grow
  // in the middle of that work. The spawned unit carries the same tag but no RestlessUnit, so it
  // does not spawn others in turn.
  void React(bool goes) {
    if (!armed) return;
    if (goes) world().Destroy(&gameObject());
    if (spawns) world().CreateObject("Spawned", gameObject().parent())->SetTag("UnitShikake");
  }
};

TEST_F(ShellBoards, GimmickUnitsMayDestroyThemselvesOrAddUnitsWhileShownOrHidden) {
  // Static storage keeps this description valid until after the fixture's game is torn down, which
  // happens once the test body has returned.
  static const engine::TypeInfo restless{.name = "RestlessUnit",
                                         .create = [] { return std::make_unique<RestlessUnit>(); }};
  const std::string layerPath = "UICanvas/PanelWall/ScreenLayers/Screen200";
  game.SendToTag("UIController", "StartNewGame");
  game.state().eventInfo[22] = true;  // screen 200 stays, with its gimmick unit
  game.SendToTag("PanelWall", "OnScreenButton", 200);
  ASSERT_TRUE(game.Settle());

  engine::GameObject& layer = game.Object(layerPath);
  // The cast is valid because the restless description creates a RestlessUnit. The unit's handle
  // is returned as well, so that destroyed() can still be asked once the unit has left the layer.
  const auto addUnit = [&](const char* name) {
    auto unit = game.world().CreateObject(name, &layer);
    unit->SetTag("UnitShikake");
    auto* c = static_cast<RestlessUnit*>(unit->AddComponent(restless));
    c->armed = true;
    return std::pair{unit, c};
  };
  auto [goesHidden, a] = addUnit("GoesWhenHidden");
  a->goesWhenHidden = true;
  auto [goesShown, b] = addUnit("GoesWhenShown");
  b->goesWhenShown = true;
  auto [spawner, c] = addUnit("Spawner");
  c->spawns = true;
  // Comes after the units that destroy themselves or spawn, so a walk that skips a child when the
  // list changes would leave this one in the wrong state.
  auto [plain, d] = addUnit("Plain");
  const auto spawned = [&layer] {
    return std::count_if(layer.children().begin(), layer.children().end(),
                         [](const auto& o) { return o->name() == "Spawned"; });
  };

  game.SendToTag("UIController", "UnDispMenuButtonForZoomBoard");
  EXPECT_TRUE(goesHidden->destroyed());
  EXPECT_FALSE(game.Object(layerPath + "/Unit").activeSelf());
  for (const auto* unit : {goesShown.get(), spawner.get(), plain.get()})
    EXPECT_FALSE(unit->activeSelf()) << unit->name();
  // The spawner has been hidden once, which gives one new unit. Showing it again below adds the
  // second.
  EXPECT_EQ(spawned(), 1);

  game.SendToTag("UIController", "DispMenuButtonForZoomBoard");
  EXPECT_TRUE(goesShown->destroyed());
  for (const auto* unit : {spawner.get(), plain.get()})
    EXPECT_TRUE(unit->activeSelf()) << unit->name();
  EXPECT_TRUE(game.Shown(layerPath + "/Unit"));
  EXPECT_EQ(spawned(), 2);
  EXPECT_EQ(layer.FindChild("GoesWhenHidden"), nullptr);
  EXPECT_EQ(layer.FindChild("GoesWhenShown"), nullptr);
  // No check follows: the frame only has to run to its end with the changed layer.
  game.Frames(1);
}

}  // namespace
}  // namespace game
