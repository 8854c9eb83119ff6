/*
 * Checks the named floats of a renderer's material, first as authored and then as a tween drives
 * them. The authored names and values are two parallel lists on the MeshRenderer, read back
 * through material(). The tween runs on a separate owner object, so the model can be destroyed
 * while its tween is still going.
 */
#include <gtest/gtest.h>

#include "engine/animation/MaterialTweens.h"
#include "engine/animation/ObjectTweens.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/scene/SceneHarness.h"

namespace engine {
namespace {

using scene_test::SceneHarness;

MeshRenderer& AddRenderer(SceneHarness& h, GameObject& o, std::vector<std::string> names,
                          std::vector<float> values) {
  auto& r = *h.world.AddComponent<MeshRenderer>(o);
  r.m_FloatNames = std::move(names);
  r.m_FloatValues = std::move(values);
  return r;
}

TEST(Material, AuthoredFloatsPairUpAndEachRendererKeepsItsOwn) {
  SceneHarness h;
  auto a = h.world.CreateObject("A");
  auto b = h.world.CreateObject("B");
  MeshRenderer& ra = AddRenderer(h, *a, {"_Progress", "_Glow"}, {1.0f});
  // The second value, 5, has no name to go with it and must do no harm.
  MeshRenderer& rb = AddRenderer(h, *b, {"_Progress"}, {1.0f, 5.0f});
  EXPECT_FLOAT_EQ(ra.material().GetFloat("_Progress"), 1.0f);
  EXPECT_TRUE(ra.material().HasFloat("_Glow"));
  // The fallback of 9 tells the cases apart: a name without a value exists and reads 0, a missing
  // name reads 9.
  EXPECT_FLOAT_EQ(ra.material().GetFloat("_Glow", 9.0f), 0.0f) << "a name without a value";
  EXPECT_FLOAT_EQ(ra.material().GetFloat("_Missing", 9.0f), 9.0f);
  EXPECT_FALSE(rb.material().HasFloat("_Glow"));

  ra.material().SetFloat("_Progress", 0.25f);
  rb.material().SetFloat("_Cut", 0.5f);
  EXPECT_FLOAT_EQ(rb.material().GetFloat("_Progress"), 1.0f);
  EXPECT_FLOAT_EQ(rb.material().GetFloat("_Cut"), 0.5f);
}

TEST(Material, AFloatTweenRunsToItsEndAndStopsWritingOnceTheModelIsGone) {
  SceneHarness h;
  auto owner = h.world.CreateObject("Board");
  auto model = h.world.CreateObject("Model");
  MeshRenderer& r = AddRenderer(h, *model, {"_Progress"}, {1.0f});
  bool done = false;
  NewTweenOn(*owner)
      .Append(MaterialFloatTweener(r, "_Progress", 0.0f, 1.0f))
      .SetEase(Ease::Linear)
      .OnComplete([&done] { done = true; });
  // Half of the one-second tween at 60 frames a second: from 1 towards 0, linear, gives 0.5.
  h.RunFrames(30);
  EXPECT_NEAR(r.material().GetFloat("_Progress"), 0.5f, 1e-4f);
  h.RunFrames(30);
  EXPECT_FLOAT_EQ(r.material().GetFloat("_Progress"), 0.0f);
  EXPECT_TRUE(done);

  // A second tween outlives its model: it ends on time without touching freed memory.
  done = false;
  NewTweenOn(*owner).Append(MaterialFloatTweener(r, "_Progress", 1.0f, 0.5f)).OnComplete([&done] {
    done = true;
  });
  h.RunFrames(5);
  h.world.Destroy(model.get());
  // Destroy takes the model out of the world, but the test's own pointer must go too before its
  // memory can be freed.
  model.reset();
  // With the 5 frames before, 35 have run, past the 30 that the half-second tween needs.
  h.RunFrames(30);
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace engine
