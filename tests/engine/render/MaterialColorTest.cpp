/*
 * Checks that a Material's named colours and its _Progress float reach the values read back from
 * it.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/render/Material.h"

namespace engine::render_test {
namespace {

TEST(MaterialColorTest, ColourPropertiesByName) {
  Material m;
  const Color red = Color::FromRGBA8(231, 29, 54, 255);
  m.SetColor("_Color", red);
  m.SetColor("_EmissionColor", Color::White());
  // Black is set so that the white read back below can only be the fallback: an unknown name
  // stores nothing.
  m.SetColor("_Unknown", Color::Black());
  EXPECT_EQ(m.GetColor("_Color"), red);
  EXPECT_EQ(m.color, red);
  EXPECT_EQ(m.GetColor("_EmissionColor"), Color::White());
  EXPECT_EQ(m.GetColor("_Unknown"), Color::White());
}

TEST(MaterialColorTest, VisibilityFollowsProgressClamped) {
  Material m;
  // With no _Progress set, the material counts as fully shown.
  EXPECT_FLOAT_EQ(m.Visibility(), 1.0f);
  for (auto [progress, shown] : {std::pair{0.5f, 0.5f}, {-1.0f, 0.0f}, {3.0f, 1.0f}}) {
    m.SetFloat("_Progress", progress);
    EXPECT_FLOAT_EQ(m.Visibility(), shown);
  }
}

}  // namespace
}  // namespace engine::render_test
