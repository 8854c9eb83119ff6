// Pictures kept while they are drawn, and let go past the budget, those drawn longest ago first.
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <string>

#include "backends/gles/TextureCache.h"
#include "bench/draw/OffscreenContext.h"

namespace backends::gles {
namespace {

TEST(TextureCache, PastItsBudgetLetsGoThePicturesDrawnLongestAgoAndReadsThemAgainWhenNeeded) {
  OffscreenContext context(16, 16);
  if (!context.ok()) GTEST_SKIP() << "no offscreen OpenGL ES 3.0: " << context.error();
  engine::Log log;
  log.SetSink([](engine::LogLevel, std::string_view) {});
  const std::string folder = ESCAPE_TEST_FIXTURES "/desktop/pictures";
  // What each picture holds, read alone.
  const auto size = [&](const char* name) {
    TextureCache alone(folder, log, 1u << 20);
    alone.Get(name);
    return alone.bytes();
  };
  const std::size_t logo = size("title_logo"), arrow = size("panel_arrow"),
                    button = size("button_title");
  ASSERT_GT(logo, 0u);
  ASSERT_GT(arrow, 0u);
  ASSERT_GT(button, 0u);

  TextureCache cache(folder, log, logo + arrow);
  cache.Get("title_logo");
  cache.EndFrame();
  cache.Get("panel_arrow");
  cache.EndFrame();
  // Frame 3 draws the button and the arrow: over the budget, the logo (drawn longest ago) goes.
  cache.Get("button_title");
  cache.Get("panel_arrow");
  EXPECT_EQ(cache.bytes(), logo + arrow + button);  // nothing goes while the frame is drawn
  cache.EndFrame();
  EXPECT_EQ(cache.bytes(), arrow + button);

  // Everything drawn in one frame stays, however far over the budget.
  cache.Get("title_logo");
  cache.Get("panel_arrow");
  cache.Get("button_title");
  cache.EndFrame();
  EXPECT_EQ(cache.bytes(), logo + arrow + button);
  const Texture& logoAgain = cache.Get("title_logo");
  EXPECT_EQ(logoAgain.width, 64);
  EXPECT_FALSE(logoAgain.placeholder);

  // A picture that cannot be read holds nothing, and the checker board drawn in its place (shared
  // by every such picture) is never let go.
  TextureCache tight(folder, log, 0);
  for (int frame = 0; frame < 3; ++frame) {
    const Texture& missing = tight.Get("button_menu");  // "This is no picture"
    EXPECT_TRUE(missing.placeholder);
    EXPECT_EQ(glIsTexture(missing.id), GL_TRUE);
    tight.EndFrame();
  }
  EXPECT_EQ(tight.bytes(), 0u);
}

}  // namespace
}  // namespace backends::gles
