/*
 * Runs DecodeUtf8 over valid characters of one to four bytes and over broken input, comparing the
 * code points.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/gles/GlyphAtlas.h"

namespace backends::gles {
namespace {

TEST(DecodeUtf8Test, CharactersOfEveryLengthAndBrokenSequences) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<char32_t> chars;
  };
  // Each undecodable byte gives its own U+FFFD and decoding resumes at the next byte: E6 97 at the
  // end gives two, while C3 before z leaves the z intact.
  const Case cases[] = {
      {"plain letters", "Ab", {U'A', U'b'}},
      {"two bytes", "\xC3\xA9", {0xE9}},
      {"three bytes", "\xE6\x97\xA5", {0x65E5}},
      {"four bytes", "\xF0\x9F\x94\x91", {0x1F511}},
      {"a lone continuation byte", "a\x80z", {U'a', 0xFFFD, U'z'}},
      {"cut short at the end", "a\xE6\x97", {U'a', 0xFFFD, 0xFFFD}},
      {"a lead byte followed by a letter", "\xC3z", {0xFFFD, U'z'}},
      {"a byte that never starts a character", "\xFF", {0xFFFD}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DecodeUtf8(c.text), c.chars);
  }
}

}  // namespace
}  // namespace backends::gles
