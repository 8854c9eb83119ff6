#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "engine/ui/Graphic.h"
#include "game/hints/HintFlags.h"
#include "game/hints/HintPageSet.h"
#include "tests/game/flow/GameDriver.h"

namespace game::test {

inline const std::string kHintFixture = ESCAPE_TEST_FIXTURES "/hints";
inline const std::string kRoom = "Room/RoomController/";
inline const std::string kBoards = "UICanvas/Boards/";

// A stand-in for the room's owners of the flags the hints read back (the room controller's and
// the bird's sparkles, the carpet, the mine's light): tests put one on the tagged object.
class FlagStandIn : public engine::Component, public HintFlagSource {
 public:
  std::map<std::string, int, std::less<>> flags;
  static void Describe(engine::TypeBuilder<FlagStandIn>&) {}
  std::optional<int> HintFlag(std::string_view name) const override {
    const auto it = flags.find(name);
    if (it == flags.end()) return std::nullopt;
    return it->second;
  }
};

// The main camera's pose, compared exactly.
struct CameraPose {
  glm::vec3 position;
  glm::quat rotation;
  float fov;
  friend bool operator==(const CameraPose&, const CameraPose&) = default;
};

// A new game on the hint fixture, settled on screen 100, with a simulated ad network that
// fills and an in-memory analytics record.
class HintPlay : public ::testing::Test {
 protected:
  explicit HintPlay(engine::SimulatedAdSettings ads = {}, bool developmentBuild = false,
                    int width = 1080, int height = 1920)
      : network(std::make_shared<engine::SimulatedAdNetwork>(ads)),
        analytics(std::make_shared<engine::MemoryAnalytics>()),
        game(DriverOptions{
            .content = kHintFixture,
            .screenWidth = width,
            .screenHeight = height,
            .developmentBuild = developmentBuild,
            .registerMore =
                [](engine::ComponentRegistry& r) { r.Register<FlagStandIn>("FlagStandIn"); },
            .ads = network,
            .analytics = analytics}) {}

  void SetUp() override {
    game.ToTitle();
    game.StartNewGame();
  }

  GameState& State() { return game.state(); }
  engine::World& World() { return game.world(); }

  // Sets the events given, and clears every other.
  void Events(std::initializer_list<int> on) {
    State().eventInfo.fill(false);
    for (int e : on) State().eventInfo[static_cast<std::size_t>(e)] = true;
  }
  // The events of the fixture's order list all raised but `open`.
  void OnlyUnsolved(int open) {
    Events({1, 2, 3, 12, 13, 28, 29, 48, 49, 50, 59, 60});
    State().eventInfo[static_cast<std::size_t>(open)] = false;
  }

  // Opens the hint board as the UI controller does, and runs its Starts.
  void OpenHint() {
    game.SendToTag("UIController", "DispHintBoard");
    game.Frames(1);
  }
  void OpenAnswer() {
    game.SendToTag("UIController", "DispAnswerBoard");
    game.Frames(1);
  }
  engine::GameObject* Board(const char* tag) { return World().FindWithTag(tag); }
  // The hint or answer on its open board.
  HintPageSet* Pages(const char* tag = "HintBoard") {
    engine::GameObject* board = Board(tag);
    if (!board) return nullptr;
    for (const auto& child : board->children())
      if (auto* p = child->GetComponent<HintPageSet>()) return p;
    return nullptr;
  }
  template <class T>
  T& Page(const char* tag = "HintBoard") {
    auto* p = dynamic_cast<T*>(Pages(tag));
    if (!p) throw std::runtime_error("no such page on the board");
    return *p;
  }
  // A tap on a page button, as its Button delivers it, then the punch of 0.1 s.
  void TapPageButton(const char* button, const char* tag = "HintBoard") {
    engine::GameObject* b = Pages(tag)->gameObject().FindChild(button);
    ASSERT_NE(b, nullptr) << button;
    ASSERT_TRUE(b->activeInHierarchy()) << button << " is hidden";
    const std::string path = b->Path();
    ASSERT_TRUE(game.Tap(path).pressed) << path;
    game.Advance(0.15f);
  }
  bool ButtonShown(const char* button, const char* tag = "HintBoard") {
    engine::GameObject* b = Pages(tag)->gameObject().FindChild(button);
    return b && b->activeInHierarchy();
  }

  CameraPose Camera() {
    engine::Camera* c = engine::Camera::Main(World());
    return {c->gameObject().localPosition, c->gameObject().localRotation, c->m_FieldOfView};
  }
  engine::GameObject& Room(const std::string& path) { return game.Object(kRoom + path); }
  engine::Color ColorOf(const std::string& path) {
    return Room(path).GetComponent<engine::MeshRenderer>()->material().color;
  }
  FlagStandIn& Flags(const char* tag) {
    engine::GameObject* o = World().FindWithTag(tag);
    if (auto* f = o->GetComponent<FlagStandIn>()) return *f;
    return *World().AddComponent<FlagStandIn>(*o);
  }
  int LogLines(const std::string& text) const {
    return static_cast<int>(std::count_if(game.log().begin(), game.log().end(), [&](const auto& l) {
      return l.find(text) != std::string::npos;
    }));
  }

  std::shared_ptr<engine::SimulatedAdNetwork> network;
  std::shared_ptr<engine::MemoryAnalytics> analytics;
  GameDriver game;
};

}  // namespace game::test
