/*
 * Checks the text forms of flag and digit arrays. Both use one character per element, so an
 * element's index is its place in the string, and decoding has to cope with text that is too
 * short, too long or holds other characters.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/core/GameState.h"

namespace game {
namespace {

TEST(FlagString, WritesOneCharacterPerFlagAndReadsItBack) {
  const std::array<bool, 5> flags = {true, false, false, true, true};
  EXPECT_EQ(EncodeFlags(flags), "10011");
  std::array<bool, 5> read{};
  DecodeFlags(EncodeFlags(flags), read);
  EXPECT_EQ(read, flags);
}

TEST(FlagString, ReadsOnlyOneAsTrueAndNeverPastEitherEnd) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "000000"},         {"1", "100000"},
      {"11111111", "111111"},  // Longer than the table: the rest is ignored.
      {"21 1x1", "010101"},   {"-1+1", "010100"},
  };
  for (const auto& [stored, expected] : cases) {
    std::array<bool, 6> flags;
    // Starting from true shows that places past the end of the text are cleared, not skipped: "1"
    // must give 100000.
    flags.fill(true);
    DecodeFlags(stored, flags);
    EXPECT_EQ(EncodeFlags(flags), expected) << '"' << stored << '"';
  }
}

TEST(DigitString, WritesOneDigitPerElementKeepingPlacesForValuesWithoutOne) {
  const std::array<int, 6> digits = {0, 1, 9, 10, -1, 5};
  // 10 and -1 each become a single '0', which keeps the 5 in the sixth place.
  EXPECT_EQ(EncodeDigits(digits), "019005");
}

TEST(DigitString, TakesTheFallbackWhereThereIsNoDigit) {
  const std::pair<std::string_view, std::array<int, 4>> cases[] = {
      {"", {7, 7, 7, 7}},
      {"93", {9, 3, 7, 7}},
      {"1234567", {1, 2, 3, 4}},
      {"1a-2", {1, 7, 7, 2}},
  };
  for (const auto& [stored, expected] : cases) {
    std::array<int, 4> digits{};
    DecodeDigits(stored, digits, 7);
    EXPECT_EQ(digits, expected) << '"' << stored << '"';
  }
}

}  // namespace
}  // namespace game
