/*
 * Builds templates and scenes from fixture content and checks the objects that come out: names,
 * order, overridden fields and, above all, where references point. A reference written in a
 * template is resolved from the root of that template's copy, while one in a scene starts with the
 * name of a scene root. The world builds through the harness's content library, whose complaints
 * gather in harness.problems. A missing or faulty file must be reported there once, however often
 * it is asked for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../scene/LifecycleProbe.h"
#include "../scene/SceneHarness.h"
#include "RefHolder.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine::content_test {
namespace {

using scene_test::SceneHarness;

// The folder is a constructor argument so that a derived fixture can run on other content. The two
// test components are registered before a test builds anything, since building looks components up
// by name.
class ContentInstantiateTest : public ::testing::Test {
 protected:
  explicit ContentInstantiateTest(std::string_view folder = "content/good") : harness(folder) {
    harness.registry.Register<RefHolder>("RefHolder");
    harness.registry.Register<scene_test::LifecycleProbe>("LifecycleProbe");
  }
  World& world() { return harness.world; }
  static RefHolder& HolderOf(GameObject* o) {
    EXPECT_NE(o, nullptr);
    RefHolder* h = o ? o->GetComponent<RefHolder>() : nullptr;
    EXPECT_NE(h, nullptr);
    return *h;
  }

  SceneHarness harness;
};

// Keeps the order of the children, so comparing the lists checks their order as well.
std::vector<std::string> ChildNames(const GameObject& o) {
  std::vector<std::string> names;
  for (const auto& c : o.children()) names.push_back(c->name());
  return names;
}

TEST_F(ContentInstantiateTest, IncludedTemplatesTakeTheOverridesOfTheIncludingEntry) {
  GameObject* desk = world().Instantiate("Room/Desk", nullptr);
  ASSERT_NE(desk, nullptr);
  EXPECT_EQ(desk->name(), "Desk");
  EXPECT_EQ(ChildNames(*desk), (std::vector<std::string>{"TopDrawer", "BottomDrawer"}));

  GameObject* top = desk->FindChild("TopDrawer");
  EXPECT_EQ(top->localPosition, glm::vec3(0, 50, 0));
  EXPECT_EQ(ChildNames(*top), (std::vector<std::string>{"Handle", "Note"}));
  ASSERT_EQ(std::count_if(top->components().begin(), top->components().end(),
                          [](const auto& c) { return dynamic_cast<Image*>(c.get()) != nullptr; }),
            1);  // overridden, not doubled
  const Image* image = top->GetComponent<Image>();
  // The two entries merge field by field: the colour is replaced, while the sprite, which the
  // override leaves out, stays.
  EXPECT_EQ(image->m_Color, Color::FromRGBA8(255, 0, 0, 128));
  EXPECT_EQ(image->m_Sprite, "drawer");  // from the included template
  EXPECT_EQ(HolderOf(top).m_Speed, 2.0f);
  EXPECT_EQ(HolderOf(top).m_Label, "drawer");
  EXPECT_TRUE(top->hasRect);
  EXPECT_EQ(top->rect.size, glm::vec2(200, 80));
  EXPECT_EQ(top->FindChild("Note")->GetComponent<Text>()->m_Text, "open me");

  GameObject* bottom = desk->FindChild("BottomDrawer");
  // Found by name although it is inactive: FindChild does not skip such children.
  EXPECT_FALSE(bottom->activeSelf());
  EXPECT_EQ(bottom->tag(), Name("Bottom"));
  EXPECT_NEAR(bottom->localEulerAngles().z, 90.0f, 1e-3f);
  GameObject* knob = bottom->FindChild("Handle/Knob");
  EXPECT_EQ(knob->localScale, glm::vec3(2, 2, 1));
  EXPECT_EQ(knob->localPosition, glm::vec3(0));
  EXPECT_EQ(bottom->FindChild("Handle")->localPosition, glm::vec3(0, -30, 0));
}

TEST_F(ContentInstantiateTest, ReferencesResolveFromTheRootOfTheFileTheyAreWrittenIn) {
  GameObject* desk = world().Instantiate("Room/Desk", nullptr);
  ASSERT_NE(desk, nullptr);
  GameObject* top = desk->FindChild("TopDrawer");
  GameObject* bottom = desk->FindChild("BottomDrawer");

  const RefHolder& deskRefs = HolderOf(desk);
  EXPECT_EQ(deskRefs.m_Target.get(), desk);  // "." is the root itself
  EXPECT_EQ(deskRefs.m_Other.get(), desk->FindChild("TopDrawer/Handle/Knob"));
  ASSERT_EQ(deskRefs.m_List.size(), 3u);
  EXPECT_EQ(deskRefs.m_List[0].get(), top);
  EXPECT_EQ(deskRefs.m_List[1].get(), bottom->FindChild("Handle"));  // below an inactive object
  // An empty reference keeps its place in the list and is no fault, as problems is still empty at
  // the end.
  EXPECT_FALSE(deskRefs.m_List[2]);
  // A reference inside a record of a list resolves like a field of its own; a field a record
  // leaves out keeps the record's default.
  ASSERT_EQ(deskRefs.m_Marks.size(), 2u);
  EXPECT_EQ(deskRefs.m_Marks[0].number, 3);
  EXPECT_EQ(deskRefs.m_Marks[0].at.get(), bottom->FindChild("Handle/Knob"));
  // Needed beside the line above: if the knob were missing, both sides there would be null and
  // still equal.
  EXPECT_NE(deskRefs.m_Marks[0].at.get(), nullptr);
  EXPECT_EQ(deskRefs.m_Marks[0].weight, 1.0f);
  EXPECT_EQ(deskRefs.m_Marks[1].number, 0);
  EXPECT_FALSE(deskRefs.m_Marks[1].at);
  EXPECT_EQ(deskRefs.m_Marks[1].weight, 0.5f);

  // Inside each drawer, the drawer template's own paths point into that drawer...
  EXPECT_EQ(HolderOf(top).m_Target.get(), top);
  EXPECT_EQ(HolderOf(bottom).m_Target.get(), bottom);
  EXPECT_EQ(HolderOf(bottom).m_Other.get(), bottom->FindChild("Handle/Knob"));
  // ...and a path the desk wrote over one resolves from the desk.
  EXPECT_EQ(HolderOf(top).m_Other.get(), bottom);

  // A second copy refers to itself, never to the first.
  GameObject* second = world().Instantiate("Room/Desk", desk);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->parent(), desk);
  EXPECT_EQ(HolderOf(second).m_Target.get(), second);
  EXPECT_EQ(HolderOf(second->FindChild("TopDrawer")).m_Other.get(),
            second->FindChild("BottomDrawer"));
  EXPECT_TRUE(harness.problems.empty());
}

TEST_F(ContentInstantiateTest, SceneReferencesResolveFromTheRootsNames) {
  ASSERT_TRUE(world().LoadSceneAdditive("room"));
  GameObject* ui = world().FindByPath("Ui");
  ASSERT_NE(ui, nullptr);
  const RefHolder& refs = HolderOf(ui);
  // The path begins with the root's name, Room. In a template the root is implied and "." means
  // the root itself.
  EXPECT_EQ(refs.m_Target.get(), world().FindByPath("Room/Desk/TopDrawer"));
  EXPECT_EQ(refs.m_Other.get(), ui);
  ASSERT_EQ(refs.m_List.size(), 2u);
  EXPECT_EQ(refs.m_List[0].get(), world().FindByPath("Room"));
  EXPECT_EQ(refs.m_List[1].get(), world().FindByPath("Room/Desk/BottomDrawer/Handle/Knob"));
  // As with the knob above, this rules out two nulls that compare equal.
  EXPECT_NE(refs.m_List[1].get(), nullptr);

  const Canvas* canvas = ui->GetComponent<Canvas>();
  EXPECT_EQ(canvas->m_ScreenMatchMode, ScreenMatchMode::Expand);
  EXPECT_EQ(canvas->m_SortOrder, 3);
  EXPECT_EQ(world().FindByPath("Room/Desk")->localPosition, glm::vec3(10, 0, 0));
  EXPECT_TRUE(harness.problems.empty());
}

TEST_F(ContentInstantiateTest, MissingTemplateIsLoggedOnceAndGivesNothing) {
  // The failed lookup is remembered: three tries give null each time but a single message.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(world().Instantiate("Room/Wardrobe", nullptr), nullptr);
  ASSERT_EQ(harness.problems.size(), 1u);
  EXPECT_NE(harness.problems[0].find("Room/Wardrobe"), std::string::npos);
  // A failed Instantiate leaves no half-built root behind.
  EXPECT_TRUE(world().roots().empty());

  // A name that climbs out with ".." and an empty name both give null, again without leaving a
  // root.
  EXPECT_EQ(world().Instantiate("../good/templates/Room/Desk", nullptr), nullptr);
  EXPECT_EQ(world().Instantiate("", nullptr), nullptr);
  EXPECT_TRUE(world().roots().empty());
}

TEST_F(ContentInstantiateTest, DataAssetsAreReadByNameOnlyInsideTheDataFolder) {
  const Data* items = harness.content.GetData("Data/items");
  ASSERT_NE(items, nullptr);
  EXPECT_EQ((*items)["items"][1]["name"].AsString(), "coin");
  EXPECT_EQ((*items)["items"][1]["count"].AsInteger(), 3);
  // Equal pointers, not just equal contents: with or without the "Data/" prefix, the name leads to
  // one stored result.
  EXPECT_EQ(harness.content.GetData("items"), items);  // the same parsed file
  EXPECT_EQ(harness.content.GetData("Data/none"), nullptr);
  // The room scene does exist, as another test loads it; the name is refused because it leaves the
  // data folder.
  EXPECT_EQ(harness.content.GetData("Data/../scenes/room"), nullptr);
}

class BrokenContentInstantiateTest : public ContentInstantiateTest {
 protected:
  BrokenContentInstantiateTest() : ContentInstantiateTest("content/broken") {}
};

TEST_F(BrokenContentInstantiateTest, FaultyTemplateBuildsWhatItCanAndLogsEachFaultOnce) {
  GameObject* faulty = world().Instantiate("Faulty", nullptr);
  ASSERT_NE(faulty, nullptr);
  EXPECT_EQ(faulty->FindChild("Arm"), nullptr);  // its template is missing
  // A bad position costs the leg only that field, whereas the arm, whose template is missing, is
  // not built at all.
  EXPECT_NE(faulty->FindChild("Leg"), nullptr);
  EXPECT_NE(faulty->GetComponent<RefHolder>(), nullptr);
  // Remembered so that the second build can be compared with it: it still gives a new object but
  // adds no message.
  const std::size_t logged = harness.problems.size();
  EXPECT_GE(logged, 5u);
  EXPECT_NE(world().Instantiate("Faulty", nullptr), nullptr);
  EXPECT_EQ(harness.problems.size(), logged);

  EXPECT_EQ(world().Instantiate("Broken", nullptr), nullptr);
  EXPECT_EQ(world().Instantiate("Broken", nullptr), nullptr);
  // Two tries at a file that is not valid JSON add one message between them.
  EXPECT_EQ(harness.problems.size(), logged + 1);
}

}  // namespace
}  // namespace engine::content_test
