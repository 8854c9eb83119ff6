/*
 * Runs DecodeUtf8 over a table of byte strings, well-formed and malformed, and compares the code
 * points each gives.
 */
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8, DecodesEveryLengthAndReplacesWhatIsMalformed) {
  const struct {
    const char* why;
    std::string_view bytes;
    // Broken sequences give one U+FFFD per byte here, not one for the whole: the cut-off E4 B8
    // gives two, the surrogate ED A0 80 three.
    std::u32string code;
  } cases[] = {
      {"ascii", "Ab", U"Ab"},
      {"two, three and four bytes", "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x94\x91",
       U"\u00E9\u4E2D\U0001F511"},
      {"a stray continuation byte",
       "a\x80"
       "b",
       U"a\uFFFDb"},
      {"cut off at the end", "a\xE4\xB8", U"a\uFFFD\uFFFD"},
      {"an overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
      {"a surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.code) << c.why;
}

}  // namespace
}  // namespace engine
