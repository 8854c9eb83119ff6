/*
 * Runs ContentLibrary::Check over fixture folders and compares the faults it returns with what the
 * folders are known to hold. Clean content must give none; the broken folder must give exactly the
 * listed ones. Checks registered by a caller, a validator for one data file or a check on built
 * object trees, add their faults to the same result. They have to be registered before Check is
 * called, and the registry passed to it decides which component types and fields are known.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../scene/LifecycleProbe.h"
#include "../scene/SceneHarness.h"
#include "RefHolder.h"
#include "engine/app/EngineComponents.h"
#include "engine/content/ContentLibrary.h"

namespace engine::content_test {
namespace {

// The engine's components plus two test ones. Without RefHolder here, a fault such as
// "RefHolder.m_Nope" would turn into an unknown component instead of an unknown field.
ComponentRegistry MakeRegistry() {
  ComponentRegistry registry;
  RegisterEngineComponents(registry);
  registry.Register<RefHolder>("RefHolder");
  registry.Register<scene_test::LifecycleProbe>("LifecycleProbe");
  return registry;
}

// One indented line per fault, used as failure text so that a failing test shows the whole list.
std::string Describe(const std::vector<ContentError>& errors) {
  std::string text;
  for (const ContentError& e : errors) text += "  " + e.ToString() + "\n";
  return text;
}

TEST(ContentCheckTest, CleanContentHasNoFaults) {
  const ComponentRegistry registry = MakeRegistry();
  ContentLibrary content(scene_test::FixtureContent("content/good"));
  const std::vector<ContentError> errors = content.Check(registry);
  EXPECT_TRUE(errors.empty()) << Describe(errors);
}

// File, object path and field have to match exactly; the message only has to contain the given
// part, so its wording may grow around it.
struct ExpectedFault {
  const char* file;
  const char* objectPath;
  const char* field;
  const char* message;  // a part of the message
};

TEST(ContentCheckTest, EveryFaultIsListedOnceWithItsFileObjectAndField) {
  // The order of the rows does not matter. In the range case, 4294967396 is 2^32 + 100: wrapped to
  // 32 bits it would become a believable 100, so nobody would notice without the report.
  const ExpectedFault expected[] = {
      {"broken/templates/Faulty.json", "Faulty", "colour", "unknown key"},
      {"broken/templates/Faulty.json", "Faulty", "Ghost", "unknown component \"Ghost\""},
      {"broken/templates/Faulty.json", "Faulty", "RefHolder.m_Nope", "unknown field"},
      {"broken/templates/Faulty.json", "Faulty", "RefHolder.m_Speed", "expected a number"},
      // Whole numbers that do not fit are reported, never cut to fit or wrapped.
      {"broken/templates/Faulty.json", "Faulty", "RefHolder.m_Count",
       "4294967396 is out of range for an int"},
      {"broken/templates/Faulty.json", "Faulty", "RefHolder.m_Mask",
       "is out of range for an unsigned int"},
      {"broken/templates/Faulty.json", "Faulty", "RefHolder.m_Target",
       "no object at path \"Missing/Path\""},
      // A reference inside a record in a list is resolved like any other.
      {"broken/templates/Faulty.json", "Faulty", "RefHolder.m_Marks",
       "no object at path \"No/Such\""},
      {"broken/templates/Faulty.json", "Faulty", "RefHolder.m_Marks",
       "element 1: unknown field \"colour\" of record {number, at, weight}"},
      {"broken/templates/Faulty.json", "Faulty", "Canvas.m_ScreenMatchMode", "\"Stretch\""},
      {"broken/templates/Faulty.json", "Faulty", "components", "without \"type\""},
      {"broken/templates/Faulty.json", "Faulty/Arm", "template",
       "unknown template \"NoSuchTemplate\""},
      // The rest of an entry whose template is missing is still checked.
      {"broken/templates/Faulty.json", "Faulty/Arm", "size", "[width, height]"},
      {"broken/templates/Faulty.json", "Faulty/Arm", "Phantom", "unknown component"},
      {"broken/templates/Faulty.json", "Faulty/Leg", "position", "[x, y]"},
      {"broken/templates/Faulty.json", "Faulty/Object", "name", "expected a string"},
      {"broken/templates/Broken.json", "", "", "not valid JSON"},
      {"broken/templates/Loop.json", "Loop/Loop", "template", "include each other: Loop -> Loop"},
      {"broken/scenes/bad.json", "", "lights", "unknown key"},
      {"broken/scenes/bad.json", "Hall", "RefHolder.m_Target", "no object at path \".\""},
      {"broken/scenes/bad.json", "Hall", "RefHolder.m_Other",
       "no object at path \"Nowhere/Thing\""},
      {"broken/scenes/bad.json", "Hall", "RefHolder.m_List", "element 2"},
      {"broken/data/items.json", "items[1]", "name", "empty"},
      {"broken/data/AudioMixer.json", "", "", "\"Effects\" is not a group listed before it"},
      {"broken/templates/Speaker.json", "Speaker", "AudioSource.m_Clip",
       "no clip \"se_none\" in content/audio"},
      {"broken/templates/Speaker.json", "Speaker/Bad", "AudioSource.m_Clip",
       "\"../tone\" is not a plain clip name"},
      // Each character the bundled font lacks is named once.
      {"broken/localization/en.json", "", "tick", "cannot draw U+2713 U+4E2D (run"},
      // A key the English table has and another table lacks.
      {"broken/localization/fr.json", "", "tick", "no text for this key"},
  };
  const ComponentRegistry registry = MakeRegistry();
  ContentLibrary content(scene_test::FixtureContent("content/broken"));
  // The asset name "Data/items" stands for data/items.json. The validator leaves the file of its
  // fault empty, yet the table expects "broken/data/items.json": Check fills it in.
  content.AddDataValidator("Data/items", [](const Data& d, std::vector<ContentError>& out) {
    const Data& items = d["items"];
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i]["name"].AsString().empty())
        out.push_back({"", "items[" + std::to_string(i) + "]", "name",
                       "an item needs a name, "
                       "found it empty"});
  });
  const std::vector<ContentError> errors = content.Check(registry);

  for (const ExpectedFault& f : expected) {
    // Counted rather than just searched for, so that a fault reported twice fails as surely as one
    // left out.
    int found = 0;
    for (const ContentError& e : errors)
      if (e.file == f.file && e.objectPath == f.objectPath && e.field == f.field &&
          e.message.find(f.message) != std::string::npos)
        ++found;
    EXPECT_EQ(found, 1) << f.file << ": " << f.objectPath << ": " << f.field << ": " << f.message
                        << "\nall faults:\n"
                        << Describe(errors);
  }
  // The loop above cannot notice a fault that no row describes; the equal totals do.
  EXPECT_EQ(errors.size(), std::size(expected)) << Describe(errors);
}

// Tree checks see every scene root and every template once, built with its includes.
TEST(ContentCheckTest, TreeChecksSeeEveryBuiltTree) {
  const ComponentRegistry registry = MakeRegistry();
  ContentLibrary content(scene_test::FixtureContent("content/good"));
  std::vector<std::string> seen;
  content.AddTreeCheck(
      [&seen](const std::string& file, const GameObject& root, std::vector<ContentError>& errors) {
        seen.push_back(file + ":" + root.name());
        // Adds a fault of its own for a root named Desk. The single error expected below shows two
        // things: faults from tree checks reach the result of Check, and the Desk template is
        // handed over once. A desk placed inside another tree is not a root and does not count.
        if (root.name() == "Desk") errors.push_back(ContentError{file, "Desk", "", "desk seen"});
      });
  const std::vector<ContentError> errors = content.Check(registry);
  ASSERT_EQ(errors.size(), 1u) << Describe(errors);
  EXPECT_EQ(errors[0].message, "desk seen");
  // Entries combine the file, with its content folder in front, and the name of the tree's root.
  EXPECT_NE(std::find(seen.begin(), seen.end(), "good/templates/Room/Desk.json:Desk"), seen.end())
      << ::testing::PrintToString(seen);
  EXPECT_NE(std::find(seen.begin(), seen.end(), "good/scenes/hall.json:Hall"), seen.end())
      << ::testing::PrintToString(seen);
}

}  // namespace
}  // namespace engine::content_test
