#include "engine/core/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
namespace {

// What the floating-point std::from_chars makes of the whole text, where the library has it.
std::optional<double> FromChars(std::string_view text) {
  double value = 0.0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// ParseDouble must read every text exactly as std::from_chars does, to the bit: which texts are
// numbers, which are out of range, how halfway cases and subnormals round, and the signs of zero
// and NaN.
TEST(ParseDouble, ReadsEveryTextAsFromCharsDoes) {
  constexpr std::string_view kTexts[] = {
      // plain and signed
      "0", "1", "-1", "-0", "00012.5", "0.1", "2.50", "1.", ".5", "-.5", "0.0000",
      "3.14159265358979323846", "9007199254740993", "123456789012345678901234567890",
      // exponents
      "1e5", "1E+3", "1e-3", "-2.5e-2", "0e999", "1e0",
      // the edges of the range
      "1.7976931348623157e308", "1.7976931348623159e308", "1e400", "-1e400",
      "2.2250738585072014e-308", "1e-310", "4.9e-324", "2.5e-324", "2.4e-324", "1e-400", "-1e-400",
      // words
      "inf", "-INF", "Infinity", "-infinity", "nan", "-nan", "NaN(123)", "nan()", "nan(ab_c)",
      // not numbers, or not only a number
      "", "-", ".", "+1", " 1", "1 ", "1e", "1e+", "e5", "1..2", "1.2.3", "1.5e-2x", "0x10", "1,5",
      "infinit", "nan(a-b)", "nan(", "--1", "-+1", std::string_view("1\0", 2)};
  for (const std::string_view text : kTexts) {
    SCOPED_TRACE("text \"" + std::string(text) + "\"");
    const std::optional<double> expected = FromChars(text);
    const std::optional<double> actual = ParseDouble(text);
    ASSERT_EQ(actual.has_value(), expected.has_value());
    if (!expected) continue;
    if (std::isnan(*expected)) {
      EXPECT_TRUE(std::isnan(*actual));
      EXPECT_EQ(std::signbit(*actual), std::signbit(*expected));
    } else {
      EXPECT_EQ(std::bit_cast<std::uint64_t>(*actual), std::bit_cast<std::uint64_t>(*expected))
          << *actual << " vs " << *expected;
    }
  }
}

}  // namespace
}  // namespace engine
