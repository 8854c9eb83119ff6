/*
 * Checks how a singleton component is found in a world: one instance is returned and initialised
 * once, while a missing or second one is logged as an error. Each test builds its own Fixture,
 * adds components to objects and compares what Instance returns with the collected errors and the
 * Init counts.
 */
#include "game/core/SingletonComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"

namespace game {
namespace {

class ReviewManager : public SingletonComponent<ReviewManager> {
 public:
  // Counts Init calls, so that a repeated initialisation shows up as 2.
  int inits = 0;
  static void Describe(engine::TypeBuilder<ReviewManager>&) {}

 protected:
  void Init() override { ++inits; }
};

struct Fixture {
  // Declared before the world, which holds a pointer to it, so the registry is destroyed after the
  // world.
  engine::ComponentRegistry registry;
  std::unique_ptr<engine::World> world;
  std::vector<std::string> errors;
  Fixture() {
    registry.Register<ReviewManager>("ReviewManager");
    engine::World::Services services;
    services.registry = &registry;
    world = std::make_unique<engine::World>(services);
    // The callback captures this, so a Fixture must stay where it was built.
    world->log().SetSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
  }
};

TEST(SingletonComponent, FindsItsInstanceAndInitialisesItOnce) {
  Fixture f;
  auto object = f.world->CreateObject("Review");
  auto* placed = f.world->AddComponent<ReviewManager>(*object);
  ReviewManager* first = ReviewManager::Instance(*f.world);
  ReviewManager* again = ReviewManager::Instance(*f.world);
  EXPECT_EQ(first, placed);
  EXPECT_EQ(again, placed);
  EXPECT_EQ(placed->inits, 1);
  EXPECT_TRUE(f.errors.empty());
}

TEST(SingletonComponent, ReportsAMissingAndADuplicatedInstance) {
  Fixture f;
  EXPECT_EQ(ReviewManager::Instance(*f.world), nullptr);
  auto a = f.world->CreateObject("A");
  f.world->AddComponent<ReviewManager>(*a);
  auto b = f.world->CreateObject("B");
  f.world->AddComponent<ReviewManager>(*b);
  // No second lookup was needed: the Instance call that returned null logged the first error, and
  // adding the component to B logged the other.
  EXPECT_EQ(f.errors,
            (std::vector<std::string>{"ReviewManager is nothing", "ReviewManager is duplicated"}));
  // Once the first is gone, the second is the one.
  f.world->Destroy(a.get());
  EXPECT_EQ(ReviewManager::Instance(*f.world), b->GetComponent<ReviewManager>());
}

TEST(SingletonComponent, KeepsTheFirstInstanceWhenALaterOneComesEarlierInTheTree) {
  Fixture f;
  auto early = f.world->CreateObject("Early");
  auto late = f.world->CreateObject("Late");
  auto* first = f.world->AddComponent<ReviewManager>(*late);
  ASSERT_EQ(ReviewManager::Instance(*f.world), first);

  // Made after the first, but under a root that comes before it.
  auto second = f.world->CreateObject("Second", early.get());
  auto* later = f.world->AddComponent<ReviewManager>(*second);
  EXPECT_EQ(f.errors, (std::vector<std::string>{"ReviewManager is duplicated"}));
  EXPECT_EQ(ReviewManager::Instance(*f.world), first);
  EXPECT_EQ(first->inits, 1);
  // A duplicate stays uninitialised until it becomes the instance; below, its count rises to 1
  // once the first is destroyed and Instance returns it.
  EXPECT_EQ(later->inits, 0);

  // A hidden instance is still the instance; a destroyed one is not.
  late->SetActive(false);
  EXPECT_EQ(ReviewManager::Instance(*f.world), first);
  f.world->Destroy(late.get());
  EXPECT_EQ(ReviewManager::Instance(*f.world), later);
  EXPECT_EQ(later->inits, 1);
}

}  // namespace
}  // namespace game
