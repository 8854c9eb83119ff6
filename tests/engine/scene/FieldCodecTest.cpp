/*
 * Checks how FieldCodec reads whole numbers out of Data into C++ integer fields of several widths.
 * ReadInto does one read into a fresh field and gives back either the value or the error, so the
 * tests compare results without handling failure themselves. The large table puts each input
 * through both int and unsigned, because the same number may fit one and not the other; a shorter
 * test then tries other widths at their edges.
 */
#include "engine/scene/FieldCodec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace engine {
namespace {

// Reads the data into a field that holds 7, and gives the value read or the error.
template <class T>
std::pair<std::optional<T>, std::string> ReadInto(const Data& d) {
  // The 7 is a marker: when Read refuses the data it must still be there, which catches a codec
  // that stores a cut-down value first and checks the range afterwards.
  T value = 7;
  std::string error;
  if (FieldCodec<T>::Read(d, value, error)) return {value, error};
  EXPECT_EQ(value, T{7}) << "a value that does not fit leaves the field as it was";
  return {std::nullopt, error};
}

struct WholeCase {
  Data data;
  std::optional<std::int64_t> asInt;       // nothing: an error
  std::optional<std::int64_t> asUnsigned;  // nothing: an error
  const char* error;                       // a part of the error for int
};

TEST(FieldCodec, WholeNumbersFitTheirTypeOrAreReported) {
  // The bounds are held as 64-bit values so that kIntMax + 1 and kIntMin - 1 below are plain sums
  // and do not overflow int.
  constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();
  constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
  constexpr std::int64_t kUintMax = std::numeric_limits<unsigned>::max();
  // The rows sit on both sides of each bound. 4294967396 is 2^32 + 100: cut to 32 bits it would
  // become 100 and look valid, so it shows that the range is tested before narrowing. 3.0 is
  // refused although it is whole, since it is held as a Number and not as an Integer.
  const WholeCase cases[] = {
      {Data::Integer(0), 0, 0, ""},
      {Data::Integer(kIntMax), kIntMax, kIntMax, ""},
      {Data::Integer(kIntMin), kIntMin, std::nullopt, ""},
      {Data::Integer(kIntMax + 1), std::nullopt, kIntMax + 1,
       "2147483648 is out of range for an int (-2147483648 to 2147483647)"},
      {Data::Integer(kIntMin - 1), std::nullopt, std::nullopt, "-2147483649 is out of range"},
      {Data::Integer(kUintMax), std::nullopt, kUintMax, "out of range"},
      {Data::Integer(kUintMax + 1), std::nullopt, std::nullopt, "4294967296 is out of range"},
      {Data::Integer(4294967396), std::nullopt, std::nullopt, "4294967396 is out of range"},
      {Data::Integer(-1), -1, std::nullopt, ""},
      {Data::Integer(std::numeric_limits<std::int64_t>::min()), std::nullopt, std::nullopt,
       "out of range"},
      {Data::Number(2.5), std::nullopt, std::nullopt, "expected an int, found the fraction 2.5"},
      {Data::Number(-0.5), std::nullopt, std::nullopt, "the fraction -0.5"},
      {Data::Number(3.0), std::nullopt, std::nullopt, "found 3 written with a decimal point"},
      {Data::Number(1.8446744073709552e19), std::nullopt, std::nullopt, "is out of range"},
      {Data::Number(std::numeric_limits<double>::infinity()), std::nullopt, std::nullopt,
       "expected an int"},
      {Data::String("12"), std::nullopt, std::nullopt, "expected an int, found string"},
      {Data::Bool(true), std::nullopt, std::nullopt, "expected an int, found bool"},
  };
  for (const WholeCase& c : cases) {
    SCOPED_TRACE(c.data.ToText());
    const auto [asInt, intError] = ReadInto<int>(c.data);
    EXPECT_EQ(asInt, c.asInt) << intError;
    // The table holds only a fragment of the message, so find is used rather than equality; for
    // unsigned, only the name of the type is looked for.
    EXPECT_NE(intError.find(c.error), std::string::npos) << intError;
    const auto [asUnsigned, unsignedError] = ReadInto<unsigned>(c.data);
    EXPECT_EQ(asUnsigned, c.asUnsigned) << unsignedError;
    if (!c.asUnsigned) {
      EXPECT_NE(unsignedError.find("unsigned int"), std::string::npos) << unsignedError;
    }
  }
}

TEST(FieldCodec, SmallerAndWiderWholeNumbersUseTheirOwnBounds) {
  EXPECT_EQ(ReadInto<std::uint8_t>(Data::Integer(255)).first, 255);
  EXPECT_EQ(ReadInto<std::uint8_t>(Data::Integer(256)).second,
            "256 is out of range for a uint8 (0 to 255)");
  EXPECT_EQ(ReadInto<std::int16_t>(Data::Integer(-32769)).first, std::nullopt);
  // The 1 is made 64 bits wide before the shift, since shifting a 32-bit int by 40 is undefined.
  const std::int64_t wide = std::int64_t{1} << 40;
  EXPECT_EQ(ReadInto<std::int64_t>(Data::Integer(wide)).first, wide);
}

}  // namespace
}  // namespace engine
