#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/EngineComponents.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "game/GameRegistration.h"
#include "game/core/Const.h"
#include "game/room/Jyutan.h"
#include "game/room/KozanController.h"
#include "game/room/screens/Screen720.h"
#include "tests/game/flow/GameDriver.h"

namespace game::room {
namespace {

namespace Item = Const::Item;
namespace ItemInfo = Const::ItemInfo;
namespace Kozan = Const::Kozan;

const std::string kLayers = "UICanvas/PanelWall/ScreenLayers/";

// What the room looks like when a screen is tapped.
struct Given {
  std::vector<int> events;
  std::vector<std::pair<int, int>> items;  // item, state
  int light = Kozan::AKARUI;
  bool carpetOpen = false;
};
std::pair<int, int> Sel(int item) {
  return {item, ItemInfo::SELECT_ITEM};
}

// A new game on the fixture's room: the room root, the objects the scripts address by tag and
// the fourteen scripted screens, each with its tap areas bound to its handlers.
class ScriptedScreen {
 public:
  ScriptedScreen() : game(test::DriverOptions{.content = ESCAPE_TEST_FIXTURES "/room-screens"}) {
    game.ToTitle();
    game.SendToTag("UIController", "StartNewGame");
    EXPECT_TRUE(game.Settle()) << "the new game never reached screen 100";
  }

  void Set(const Given& given) {
    GameState& gs = game.state();
    for (const int e : given.events) gs.eventInfo[static_cast<std::size_t>(e)] = true;
    for (const auto& [item, itemState] : given.items)
      gs.itemInfo[static_cast<std::size_t>(item)] = itemState;
    Kozan().m_LightStatus = given.light;
    game.Object("Room/Carpet").GetComponent<Jyutan>()->onOpenJyutan = given.carpetOpen;
  }
  void Arrive(int screen) {
    game.SendToTag("PanelWall", "OnScreenButton", screen);
    game.Frames(1);
  }
  // Taps the area and says what came of it: the events raised (+) and cleared (-), then what
  // went to the room and the item bar, in order, up to the first screen move (after it the next
  // screen speaks).
  std::string Tap(int screen, const std::string& area) {
    game.ClearMessages();
    const auto before = game.state().eventInfo;
    EXPECT_TRUE(game.Tap(Layer(screen) + "/" + area).pressed) << area;
    std::string out;
    const auto& after = game.state().eventInfo;
    for (std::size_t e = 0; e < after.size(); ++e)
      if (after[e] != before[e]) out += (after[e] ? "+" : "-") + std::to_string(e) + " ";
    out += "|";
    for (const auto& m : game.messages()) {
      const std::string to = m.receiver.substr(m.receiver.rfind('/') + 1);
      const bool wanted = m.message == "GetItem" || m.message == "DeleteItem" ||
                          m.message == "PutItem" || m.message == "OnScreenButton" ||
                          m.message == "DispJewelLoupeBoard" || m.receiver.starts_with("Room/") ||
                          to == "WarningSoundController";
      if (!wanted) continue;
      out += " " + to + ":" + m.message + (m.arg.empty() ? "" : " " + m.arg);
      if (m.message == "OnScreenButton") break;
    }
    return out;
  }

  static std::string Layer(int screen) { return kLayers + "Screen" + std::to_string(screen); }
  KozanController& Kozan() {
    return *game.Object("Room/KozanController").GetComponent<KozanController>();
  }
  engine::Graphic& BlackLight(int screen) {
    return *game.Object(Layer(screen) + "/BlackLightImage").GetComponent<engine::Graphic>();
  }
  std::string StoredEvent(int e) {
    return game.store()
        .GetString(Const::StoreKey::EventInfo)
        .substr(static_cast<std::size_t>(e), 1);
  }

  test::GameDriver game;
};

struct Rule {
  const char* name;
  int screen;
  const char* area;
  Given given;
  std::string does;
};
std::ostream& operator<<(std::ostream& os, const Rule& r) {
  return os << r.name;
}

class ScreenRules : public ::testing::TestWithParam<Rule> {};

TEST_P(ScreenRules, FirstRuleThatAppliesIsCarriedOut) {
  const Rule& rule = GetParam();
  ScriptedScreen room;
  room.Set(rule.given);
  room.Arrive(rule.screen);
  EXPECT_EQ(room.Tap(rule.screen, rule.area), rule.does);
}

// clang-format off
const Rule kRules[] = {
    // The pedestals: each ornament once, on its own pedestal; the fourth in any order unlocks.
    {"PedestalNothingSelected", 131, "Pedestal", {}, "|"},
    {"PedestalThirdOfFour", 131, "Pedestal", {{52, 53}, {Sel(Item::TORI_OKIMONO_3)}},
     "+54 | ItemController:DeleteItem 13 RoomController:SetItemToriOkimono3"},
    {"PedestalFourthUnlocks", 131, "Pedestal", {{52, 53, 54}, {Sel(Item::TORI_OKIMONO_4)}},
     "+55 +72 | ItemController:DeleteItem 14 RoomController:SetItemToriOkimono4 "
     "PanelWall:OnScreenButton 132"},
    {"PedestalFirstOrnamentLast", 131, "Pedestal", {{53, 54, 55}, {Sel(Item::TORI_OKIMONO_1)}},
     "+52 +72 | ItemController:DeleteItem 11 RoomController:SetItemToriOkimono1 "
     "PanelWall:OnScreenButton 132"},
    {"PedestalAlreadyHoldsIt", 131, "Pedestal", {{52}, {Sel(Item::TORI_OKIMONO_1)}}, "|"},
    // The bird cage and inside it.
    {"CageOpen", 210, "Cage", {{7}}, "| PanelWall:OnScreenButton 215"},
    {"CageShut", 210, "Cage", {}, "| PanelWall:OnScreenButton 212"},
    {"NestOrnamentFirst", 215, "Nest", {{8}}, "+44 | ItemController:GetItem 11"},
    {"NestPerchNext", 215, "Nest", {{44}}, "+8 | ItemController:GetItem 3"},
    {"NestJewelBrought", 215, "Nest", {{44, 8, 12}}, "| PanelWall:OnScreenButton 216"},
    {"NestJewelTaken", 215, "Nest", {{44, 8, 12, 13}}, "|"},
    // The carpet and the shelf.
    {"CarpetFlat", 220, "Carpet", {}, "+49 | Carpet:OpenJyutan"},
    {"CarpetTurnedBack", 220, "Carpet", {.carpetOpen = true}, "| PanelWall:OnScreenButton 221"},
    {"ShelfDoorShut", 310, "Shelf", {}, "+22 | ShelfDoor:OpenHiraki"},
    {"ShelfSafeShut", 310, "Shelf", {{22}}, "| PanelWall:OnScreenButton 321"},
    {"ShelfSafeOpen", 310, "Shelf", {{22, 25}}, "| PanelWall:OnScreenButton 323"},
    // The diamond stand: loupe, take, take the fake back, put the diamond back, place the fake.
    {"DiamondThroughLoupe", 323, "Diamond", {{}, {Sel(Item::JEWEL_LOUPE)}},
     "| UIController:DispJewelLoupeBoard"},
    {"DiamondTaken", 323, "Diamond", {},
     "+27 | RoomController:KinkoDiaNashi ItemController:GetItem 21 "
     "WarningSoundController:PlayWarningSound"},
    {"DiamondTakenEvenWithFakeSelected", 323, "Diamond", {{}, {Sel(Item::NISEMONO_KOSEKI)}},
     "+27 | RoomController:KinkoDiaNashi ItemController:GetItem 21 "
     "WarningSoundController:PlayWarningSound"},
    {"FakeTakenBackBeforeDiamondGoesIn", 323, "Diamond", {{27, 77}, {Sel(Item::BIG_DIAMOND)}},
     "-77 | RoomController:KinkoDiaNashi ItemController:GetItem 20 "
     "WarningSoundController:PlayWarningSound"},
    {"DiamondPutBack", 323, "Diamond", {{27}, {Sel(Item::BIG_DIAMOND)}},
     "-27 | ItemController:PutItem 21 RoomController:SetBigDiamond"},
    {"FakePlaced", 323, "Diamond", {{27}, {Sel(Item::NISEMONO_KOSEKI)}},
     "+77 | ItemController:DeleteItem 20 RoomController:SetBigDiamondNisemono"},
    {"StandEmptyNothingSelected", 323, "Diamond", {{27}}, "|"},
    // The place of the chair.
    {"ChairBirdFlown", 410, "Chair", {{12, 11}, {Sel(Item::ISU)}}, "|"},
    {"ChairPlaced", 410, "Chair", {{11}}, "| PanelWall:OnScreenButton 455"},
    {"ChairPlacedAndSeen", 410, "Chair", {{11, 83}}, "| PanelWall:OnScreenButton 451"},
    {"ChairSelected", 410, "Chair", {{}, {Sel(Item::ISU)}}, "| RoomController:SetIsu"},
    {"ChairMark", 410, "Chair", {}, "| PanelWall:OnScreenButton 490"},
    // The mine cart.
    {"CartWheel", 520, "Wheel", {{}, {Sel(Item::TOROKKO_SHARIN)}},
     "+37 | ItemController:DeleteItem 16 RoomController:SetTorokkoSharin"},
    {"CartBoltBeforeWheel", 520, "Wheel", {{}, {Sel(Item::BOLT_SUPANA)}}, "|"},
    {"CartBolt", 520, "Wheel", {{37}, {Sel(Item::BOLT_SUPANA)}},
     "+38 | ItemController:DeleteItem 17 PanelWall:OnScreenButton 521"},
    {"CartWheelOnNothingSelected", 520, "Wheel", {{37}}, "|"},
    {"CartMended", 520, "Wheel", {{37, 38, 39}, {Sel(Item::BOLT_SUPANA)}}, "|"},
    // The bolt and spanner are spent but the driving was cut off (the game was left while it
    // played): without a replay the bolt would never count as driven home.
    {"CartBoltDrivingCutOffPlaysAgain", 520, "Wheel", {{37, 38}}, "| PanelWall:OnScreenButton 521"},
    // The tunnel desk.
    {"DeskBrokenChair", 550, "Desk", {}, "+9 | ItemController:GetItem 4"},
    {"DeskEmpty", 550, "Desk", {{9}}, "| PanelWall:OnScreenButton 560"},
    // The working stand: what lies on it is taken first.
    {"StandJewel3", 570, "Stand", {{42}}, "+80 | ItemController:GetItem 25 "
     "RoomController:UnDispGetItemJewel3Kanetsumae"},
    {"StandJewel3BeforePeriOre", 570, "Stand", {{42}, {Sel(Item::KOSEKI_PERI)}},
     "+80 | ItemController:GetItem 25 RoomController:UnDispGetItemJewel3Kanetsumae"},
    {"StandJewel4", 570, "Stand", {{42, 80, 84}}, "+85 | ItemController:GetItem 9 "
     "RoomController:UnDispGetItemJewel4"},
    {"StandRockTakenBack", 570, "Stand", {{}, {{Item::ROCK, ItemInfo::PUT_ITEM}}},
     "| ItemController:GetItem 28 RoomController:UnDispKakoDaiRock"},
    {"StandOre", 570, "Stand", {{}, {Sel(Item::KOSEKI)}},
     "+42 | ItemController:DeleteItem 18 PanelWall:OnScreenButton 571"},
    {"StandPeriOre", 570, "Stand", {{42, 80}, {Sel(Item::KOSEKI_PERI)}},
     "+84 | ItemController:DeleteItem 29 PanelWall:OnScreenButton 576"},
    {"StandRock", 570, "Stand", {{}, {Sel(Item::ROCK)}},
     "| ItemController:PutItem 28 PanelWall:OnScreenButton 572"},
    {"StandNothingSelected", 570, "Stand", {{42, 80}}, "|"},
    // The furnace: a heated jewel in it is taken first.
    {"FurnaceJewel3", 591, "Furnace", {{81}, {Sel(Item::JEWEL_2)}}, "+43 | ItemController:GetItem 8"},
    {"FurnaceJewel2Heated", 591, "Furnace", {{81, 43, 63}}, "+82 | ItemController:GetItem 23"},
    {"FurnaceHeatsJewel3", 591, "Furnace", {{}, {Sel(Item::JEWEL_3_KANETSUMAE)}},
     "+81 | ItemController:DeleteItem 25 PanelWall:OnScreenButton 573"},
    {"FurnaceHeatsJewel2", 591, "Furnace", {{81, 43}, {Sel(Item::JEWEL_2)}},
     "+63 | ItemController:DeleteItem 7 PanelWall:OnScreenButton 592"},
    {"FurnaceBurnsRock", 591, "Furnace", {{}, {Sel(Item::ROCK)}},
     "| ItemController:DeleteItem 28 PanelWall:OnScreenButton 596"},
    {"FurnaceEmptyNothingSelected", 591, "Furnace", {{81, 43, 63, 82}}, "|"},
    // The mine: the hidden ore once the glow has been seen, a rock while none is about.
    {"GlowingSpotPickaxe", 700, "GlowingSpot", {{60}, {Sel(Item::PICKEL)}},
     "| PanelWall:OnScreenButton 740"},
    {"GlowingSpotBeforeGlow", 700, "GlowingSpot", {{}, {Sel(Item::PICKEL)}}, "|"},
    {"GlowingSpotOreTaken", 700, "GlowingSpot", {{60, 61}, {Sel(Item::PICKEL)}}, "|"},
    {"GlowingSpotNoPickaxe", 700, "GlowingSpot", {{60}}, "|"},
    {"RockPickaxe", 700, "Rock1", {{}, {Sel(Item::PICKEL)}}, "| PanelWall:OnScreenButton 750"},
    {"RockAfterOneWasBurnt", 700, "Rock2", {{}, {Sel(Item::PICKEL), {Item::ROCK, ItemInfo::DELETE_ITEM}}},
     "| PanelWall:OnScreenButton 750"},
    {"RockHeld", 700, "Rock2", {{}, {Sel(Item::PICKEL), {Item::ROCK, ItemInfo::GET_ITEM}}}, "|"},
    {"RockOnStand", 700, "Rock1", {{}, {Sel(Item::PICKEL), {Item::ROCK, ItemInfo::PUT_ITEM}}}, "|"},
    {"RockNoPickaxe", 700, "Rock1", {}, "|"},
    // The lamp and the spot to dig.
    {"SpotDug", 720, "Spot", {{74}}, "| PanelWall:OnScreenButton 721"},
    {"SpotToDig", 720, "Spot", {}, "| PanelWall:OnScreenButton 725"},
    {"LampWithoutKey", 720, "Lamp", {.light = Kozan::KURAI}, "| PanelWall:OnScreenButton 730"},
    {"LampLitGoesDark", 720, "Lamp", {{59}}, "| KozanController:SetKozanLight"},
    {"LampGlowingGoesLit", 720, "Lamp", {{59}, {}, Kozan::HAKKO}, "| KozanController:SetKozanLight"},
    {"LampDarkTurnsBlackLight", 720, "Lamp", {{59}, {}, Kozan::KURAI},
     "| KozanController:DispKozanLampHakko"},
    // The treasure chest.
    {"ChestShut", 721, "Chest", {}, "+75 | ChestLid:OpenHiraki"},
    {"ChestFake", 721, "Chest", {{75}}, "+76 | ItemController:GetItem 20"},
    {"ChestEmpty", 721, "Chest", {{75, 76}}, "|"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, ScreenRules, ::testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

// The safe stand both ways round: taken, fake placed, fake taken back, diamond put back. Each
// clearing is in the store at once, as a raise is, so a relaunch keeps the choice made.
TEST(Screen323, TheExchangeGoesBothWaysAndEveryClearingIsSaved) {
  ScriptedScreen room;
  room.Arrive(323);
  auto& items = room.game.state().itemInfo;
  const auto tap = [&] { return room.Tap(323, "Diamond"); };

  EXPECT_EQ(tap().substr(0, 5), "+27 |");
  items[Item::NISEMONO_KOSEKI] = ItemInfo::SELECT_ITEM;
  EXPECT_EQ(tap().substr(0, 5), "+77 |");
  EXPECT_EQ(room.StoredEvent(27) + room.StoredEvent(77), "11");

  items[Item::NISEMONO_KOSEKI] = ItemInfo::NO_ITEM;
  items[Item::BIG_DIAMOND] = ItemInfo::SELECT_ITEM;
  EXPECT_EQ(tap(),
            "-77 | RoomController:KinkoDiaNashi ItemController:GetItem 20 "
            "WarningSoundController:PlayWarningSound")
      << "the fake is taken back before the selected diamond can go in";
  EXPECT_EQ(room.StoredEvent(77), "0");

  EXPECT_EQ(tap(), "-27 | ItemController:PutItem 21 RoomController:SetBigDiamond");
  EXPECT_EQ(room.StoredEvent(27) + room.StoredEvent(77), "00");
}

TEST(Screen591, TakingAHeatedJewelHidesItInTheFurnaceAndAMissingPieceIsOnlyLogged) {
  ScriptedScreen room;
  room.Set({{81, 63}});
  room.Arrive(591);
  room.Tap(591, "Furnace");
  EXPECT_FALSE(
      room.game.Object("Room/RoomController/NoBakeStaticObj/get_item_jewel3").activeSelf());
  EXPECT_TRUE(room.game.Shown("Room/RoomController/NoBakeStaticObj/get_item_jewel2_heat"));

  room.game.world().Destroy(
      &room.game.Object("Room/RoomController/NoBakeStaticObj/get_item_jewel2_heat"));
  room.game.Frames(1);
  room.game.ClearLog();
  EXPECT_EQ(room.Tap(591, "Furnace"), "+82 | ItemController:GetItem 23");
  room.game.state().eventInfo[82] = false;
  room.Tap(591, "Furnace");
  const auto& log = room.game.log();
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& line) {
                            return line.find("Screen591.m_GetItemJewel2HeatObj") !=
                                   std::string::npos;
                          }),
            1);
}

// The black-light picture of the mine's two scripted screens follows the lighting when the
// screen is created; screen 720 tints it too.
TEST(MineScreens, TheBlackLightPictureIsShownExactlyWhileTheMineGlows) {
  for (const int screen : {700, 720}) {
    for (const int light : {Kozan::AKARUI, Kozan::KURAI, Kozan::HAKKO}) {
      SCOPED_TRACE("screen " + std::to_string(screen) + " light " + std::to_string(light));
      ScriptedScreen room;
      room.Set({.light = light});
      room.Arrive(screen);
      EXPECT_EQ(room.game.Shown(ScriptedScreen::Layer(screen) + "/BlackLightImage"),
                light == Kozan::HAKKO);
      if (screen == 720) {
        EXPECT_EQ(room.BlackLight(720).m_Color, Screen720::kBlackLight);
      }
    }
  }
}

TEST(Screen720, TheLampGlowingGoesBackToLitWithoutTheBlackLightFade) {
  ScriptedScreen room;
  room.Set({{59}, {}, Kozan::HAKKO});
  room.Arrive(720);
  ASSERT_TRUE(room.game.Shown(ScriptedScreen::Layer(720) + "/BlackLightImage"));
  room.Tap(720, "Lamp");
  EXPECT_FALSE(room.game.Shown(ScriptedScreen::Layer(720) + "/BlackLightImage"));
  room.game.Advance(2.5f);
  EXPECT_EQ(room.Kozan().m_LightStatus, Kozan::AKARUI);
  EXPECT_EQ(room.game.CountReaching("Room/KozanController", "SetKozanLight"), 1);
  EXPECT_EQ(room.game.CountReaching("Room/KozanController", "DispKozanLampHakko"), 0);
}

// In the dark the lamp becomes a black light: a cinema, the picture fading in over 2.5 s, then
// the mine fades to glowing. A second tap meanwhile (the mine still reads dark) must not start
// a second glow, which would end the first glow's cinema on the screen it moves to.
TEST(Screen720, TheBlackLightFadesInOnceAndThenTheMineGlows) {
  ScriptedScreen room;
  room.Set({{59}, {}, Kozan::KURAI});
  room.Arrive(720);
  room.Tap(720, "Lamp");
  EXPECT_EQ(room.game.CountReaching("UICanvas/UIController", "StartCinema"), 1);
  EXPECT_TRUE(room.game.Shown(ScriptedScreen::Layer(720) + "/BlackLightImage"));
  EXPECT_EQ(room.BlackLight(720).m_Color.a, 0.0f);

  room.game.Advance(1.0f);
  EXPECT_EQ(room.Tap(720, "Lamp"), "|") << "a tap while the black light fades in";
  room.game.Advance(1.45f);
  EXPECT_EQ(room.game.CountReaching("Room/KozanController", "SetKozanLight"), 0);
  room.game.Advance(0.1f);
  EXPECT_EQ(room.game.CountReaching("Room/KozanController", "SetKozanLight"), 1);
  EXPECT_EQ(room.BlackLight(720).m_Color, Screen720::kBlackLight);

  room.game.Advance(2.1f);  // the mine's own fade to glowing
  EXPECT_EQ(room.Kozan().m_LightStatus, Kozan::HAKKO);
  EXPECT_TRUE(room.game.state().eventInfo[60]);
  EXPECT_EQ(room.game.state().nowScreenNo, 733);
  EXPECT_EQ(room.game.CountReaching("Room/KozanController", "SetKozanLight"), 1);
  EXPECT_EQ(room.game.CountDelivered("EndCinema"), 0) << "the first glow's cinema goes on to 733";
}

TEST(ScreenScriptCheck, NamesAScriptOffItsScreenAndABlackLightItCannotShowOrTint) {
  engine::ComponentRegistry registry;
  engine::RegisterEngineComponents(registry);
  RegisterGameComponents(registry);
  engine::ContentLibrary content(ESCAPE_TEST_FIXTURES "/room-screens/checks");
  RegisterContentChecks(content);
  std::vector<std::string> lines;
  for (const auto& e : content.Check(registry))
    if (e.field.starts_with("Screen7")) lines.push_back(e.ToString());
  std::sort(lines.begin(), lines.end());
  const std::string f = "checks/templates/Screen/";
  EXPECT_EQ(lines, (std::vector<std::string>{
                       f + "Screen701.json: Screen701: Screen700.m_BlackLightImageObj: needs a "
                           "child \"BlackLightImage\", the picture shown while the mine glows",
                       f + "Screen701.json: Screen701: Screen700: the script of screen 700 is on "
                           "\"Screen701\"; it belongs on the template of its own screen",
                       f + "Screen720.json: Screen720/BlackLightImage: "
                           "Screen720.m_BlackLightImageObj: needs an Image or another graphic, "
                           "whose colour the black light fades",
                   }));
}

}  // namespace
}  // namespace game::room
