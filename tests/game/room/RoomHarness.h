#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/EngineComponents.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/store/MemoryStore.h"
#include "game/GameRegistration.h"
#include "game/core/ApplicationController.h"

namespace game::room::test {

inline constexpr float kFrame = 1.0f / 60.0f;

// A world with the engine's and the game's components over the room fixtures, and one fixture
// template built as a root. It records every message (dropped ones too, as sounds and screen
// moves go to tags nobody carries here) with the frame it was sent in.
class RoomHarness {
 public:
  struct Seen {
    long frame;
    std::string receiver;  // the receiver's path, or the tag nobody carried
    std::string message;
    std::string arg;
  };

  explicit RoomHarness(std::string_view templateName = "Fixtures/Shop", engine::Device device = {},
                       std::string_view folder = "room")
      : content(std::string(ESCAPE_TEST_FIXTURES) + "/" + std::string(folder)),
        world(engine::World::Services{&registry, &content, &store, nullptr, std::move(device), 1}) {
    engine::RegisterEngineComponents(registry);
    RegisterGameComponents(registry);
    ApplicationController::ResetShared();
    world.log().SetSink(
        [this](engine::LogLevel, std::string_view text) { log.emplace_back(text); });
    world.SetTraceSink([this](const engine::MessageTrace& t) {
      seen.push_back({Frame(), t.receiver ? t.receiver->Path() : std::string(t.receiverTag),
                      std::string(t.message), t.arg.Describe()});
    });
    root = world.Instantiate(templateName, nullptr);
  }
  ~RoomHarness() { ApplicationController::ResetShared(); }

  long Frame() const { return std::lround(world.time() / kFrame); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(kFrame);
  }
  engine::GameObject* Find(std::string_view path) const { return root->FindChild(path); }
  template <class T>
  T* Get(std::string_view path) const {
    engine::GameObject* o = Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }
  void Send(std::string_view path, std::string_view message, const engine::Arg& arg = {}) {
    world.Send(Find(path), message, arg);
  }
  GameState& state() { return ApplicationController::Shared(); }
  // The messages of that name, as "receiver arg@frame".
  std::vector<std::string> Sent(std::string_view message) const {
    std::vector<std::string> out;
    for (const auto& s : seen)
      if (s.message == message)
        out.push_back(s.receiver + (s.arg.empty() ? "" : " " + s.arg) + "@" +
                      std::to_string(s.frame));
    return out;
  }

  engine::ComponentRegistry registry;
  engine::ContentLibrary content;
  engine::MemoryStore store;
  engine::World world;
  engine::GameObject* root = nullptr;
  std::vector<Seen> seen;
  std::vector<std::string> log;
};

}  // namespace game::room::test
