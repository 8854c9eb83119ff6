/*
 * Takes the mine's lighting round its cycle of AKARUI, KURAI and HAKKO and checks what goes with
 * each state: surface colours, glow overlay, black light, flame and star. SetKozanLight starts a 2
 * s fade to the next state, and m_LightStatus changes only when the fade ends. StartInitProc
 * returns to AKARUI from any state, and the fixture sends it so that each test begins there.
 * Message counts add up over a whole test.
 */
#include "game/room/KozanController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/effects/EffectPool.h"
#include "engine/scene/GameObject.h"
#include "game/core/Const.h"
#include "game/room/RoomParts.h"
#include "tests/game/room/RoomHarness.h"

namespace game::room {
namespace {

using test::RoomHarness;
using Strings = std::vector<std::string>;
using K = KozanController;
namespace Kozan = Const::Kozan;

class KozanTest : public ::testing::Test {
 protected:
  KozanTest() {
    room.Frames(1);
    kozan = room.Get<KozanController>("Kozan");
    pool = engine::EffectPool::Named(room.world, "Effect");
    room.Send("Kozan", "StartInitProc");
  }
  // Every surface shows the colours of the state (the glow overlay only where it has one).
  void ExpectColours(int state) {
    for (int s = 0; s < K::kSurfaceCount; ++s) {
      // TargetColor gives no value where a surface has no colour of its own in that state; such a
      // surface is skipped here.
      if (const auto colour = K::TargetColor(static_cast<K::Surface>(s), state)) {
        EXPECT_EQ(PartColor(kozan->surface(static_cast<K::Surface>(s))), *colour)
            << "surface " << s << " in state " << state;
      }
    }
  }
  bool Overlay() { return kozan->surface(K::kGlowOverlay)->activeSelf(); }
  bool BlackLight() { return room.Find("NoBakeStaticObj/kozan_lamp_hakko")->activeSelf(); }
  int Flames() { return pool->SpawnedCount("EFF_Lamp_Flame"); }
  int Stars() { return pool->SpawnedCount("EFFKozanJewelStar"); }
  // One step round the cycle, played to the end of its 2 s fade.
  void Step() {
    room.Send("Kozan", "SetKozanLight");
    room.Frames(120);
  }

  RoomHarness room{"Fixtures/Room"};
  KozanController* kozan = nullptr;
  engine::EffectPool* pool = nullptr;
};

TEST_F(KozanTest, GoesRoundLitDarkGlowingLitAndTheFirstGlowMovesToScreen733) {
  EXPECT_EQ(kozan->m_LightStatus, Kozan::AKARUI);
  ExpectColours(Kozan::AKARUI);
  EXPECT_EQ(Flames(), 1);
  EXPECT_FALSE(Overlay());

  room.Send("Kozan", "SetKozanLight");
  // The flame goes out as the fade begins, 120 frames before the state itself changes.
  EXPECT_EQ(Flames(), 0);
  room.Frames(119);
  EXPECT_EQ(kozan->m_LightStatus, Kozan::AKARUI);  // a fade changes the state when it ends
  room.Frames(1);
  EXPECT_EQ(kozan->m_LightStatus, Kozan::KURAI);
  ExpectColours(Kozan::KURAI);
  EXPECT_EQ(room.Sent("EndCinema").size(), 1u);

  room.Send("Kozan", "SetKozanLight");
  // The overlay is switched on at the start of the fade but fully transparent, so the glow can
  // grow from nothing.
  EXPECT_TRUE(Overlay());
  EXPECT_TRUE(BlackLight());
  EXPECT_EQ(PartColor(kozan->surface(K::kGlowOverlay)), engine::Color::White(0.0f));
  room.Frames(120);
  EXPECT_EQ(kozan->m_LightStatus, Kozan::HAKKO);
  ExpectColours(Kozan::HAKKO);
  EXPECT_EQ(Stars(), 1);
  // The first glow sets event 60 and stores it, and the same glow sends the single move to screen
  // 733.
  EXPECT_TRUE(room.state().eventInfo[60]);
  EXPECT_EQ(room.store.GetString(Const::StoreKey::EventInfo).substr(60, 1), "1");
  EXPECT_EQ(room.Sent("OnScreenButton").size(), 1u);
  // The text goes on with the frame number, so only the 13 characters of "PanelWall 733" are
  // compared.
  EXPECT_EQ(room.Sent("OnScreenButton").front().substr(0, 13), "PanelWall 733");
  EXPECT_EQ(room.Sent("EndCinema").size(), 1u);  // the first glow leaves the cinema on

  Step();
  EXPECT_EQ(kozan->m_LightStatus, Kozan::AKARUI);
  ExpectColours(Kozan::AKARUI);
  EXPECT_FALSE(Overlay());
  EXPECT_FALSE(BlackLight());
  EXPECT_EQ(Stars(), 0);
  EXPECT_EQ(Flames(), 1);
  EXPECT_EQ(room.Sent("EndCinema").size(), 2u);

  // A later glow ends its cinema and stays on the screen.
  Step();
  Step();
  EXPECT_EQ(kozan->m_LightStatus, Kozan::HAKKO);
  // Five fades have run and each sent StartCinema, but only four sent EndCinema: the first glow is
  // the one that did not.
  EXPECT_EQ(room.Sent("EndCinema").size(), 4u);
  EXPECT_EQ(room.Sent("OnScreenButton").size(), 1u);
  EXPECT_EQ(room.Sent("StartCinema").size(), 5u);
}

TEST_F(KozanTest, SetUpAlwaysRestoresLitWithOneFlameAndNoStar) {
  Step();
  Step();
  ASSERT_EQ(kozan->m_LightStatus, Kozan::HAKKO);
  // Sent twice so that a set-up that added a flame without removing the old one would show up as a
  // count of 2.
  room.Send("Kozan", "StartInitProc");
  room.Send("Kozan", "StartInitProc");
  EXPECT_EQ(kozan->m_LightStatus, Kozan::AKARUI);
  EXPECT_EQ(KozanController::LightStatus(room.world), Kozan::AKARUI);
  ExpectColours(Kozan::AKARUI);
  EXPECT_EQ(Flames(), 1);
  EXPECT_EQ(Stars(), 0);
  EXPECT_FALSE(Overlay());
  EXPECT_FALSE(BlackLight());
}

TEST_F(KozanTest, OnceThePeriOreIsOutTheGlowShowsNoStar) {
  room.state().eventInfo[61] = true;
  // The state is written directly and DispSetKozan shows it at once, with no fade, so the overlay
  // is already opaque.
  kozan->m_LightStatus = Kozan::HAKKO;
  room.Send("Kozan", "DispSetKozan");
  ExpectColours(Kozan::HAKKO);
  EXPECT_TRUE(Overlay());
  EXPECT_EQ(PartColor(kozan->surface(K::kGlowOverlay)), engine::Color::White());
  EXPECT_EQ(Flames(), 0);
  EXPECT_EQ(Stars(), 0);
  // With event 61 cleared the star may appear again, and asking for it twice must still leave just
  // one.
  room.state().eventInfo[61] = false;
  room.Send("Kozan", "DispEffKozanJewelStar");
  room.Send("Kozan", "DispEffKozanJewelStar");
  EXPECT_EQ(Stars(), 1);
}

}  // namespace
}  // namespace game::room
