/*
 * Checks that a stored value's type is read from the store itself and that expectations are
 * compared by that type. The fixture fills a memory store with ints, floats and strings that look
 * alike; one test asks for kind and printed form, the other compares expected text with the stored
 * values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "apps/headless/StoreProbe.h"
#include "engine/store/MemoryStore.h"

namespace headless {
namespace {

// Values that look alike across types, to show the probe does not guess from the value.
class StoreProbeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store.SetInt("IntZero", 0);
    store.SetInt("IntOne", 1);
    store.SetInt("Count", 7);
    store.SetFloat("FloatZero", 0.0f);
    store.SetFloat("FloatOne", 1.0f);
    store.SetFloat("Volume", 0.3f);
    // NaN is unequal even to itself, so matching it against "nan" cannot rest on a plain
    // comparison.
    store.SetFloat("Broken", std::nanf(""));
    store.SetString("Empty", "");
    store.SetString("Digits", "7");
    store.SetString("Words", "two words");
  }
  engine::MemoryStore store;
};

// Empty and Missing both print as nothing, so the kind alone tells them apart. Volume prints with
// nine significant digits, enough to identify a float exactly.
TEST_F(StoreProbeTest, TellsTheTypeOfEveryKey) {
  const struct {
    const char* key;
    StoredKind kind;
    const char* shown;
  } cases[] = {
      {"IntZero", StoredKind::Int, "0"},
      {"IntOne", StoredKind::Int, "1"},
      {"FloatZero", StoredKind::Float, "0"},
      {"FloatOne", StoredKind::Float, "1"},
      {"Volume", StoredKind::Float, "0.300000012"},
      {"Broken", StoredKind::Float, "nan"},
      {"Empty", StoredKind::String, ""},
      {"Digits", StoredKind::String, "7"},
      {"Missing", StoredKind::Missing, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KindOf(store, c.key), c.kind) << c.key;
    EXPECT_EQ(DescribeStored(store, c.key), c.shown) << c.key;
  }
}

// Expected text is read as the stored type. "0.30000001" matches Volume because it rounds to the
// same float as 0.3, while "7.0" is no int and "07" differs from "7" as a string.
TEST_F(StoreProbeTest, ComparesByTheStoredType) {
  const struct {
    const char* key;
    // Empty means that the key must be absent.
    std::optional<std::string> expected;
    const char* failure;  // empty: the check holds
  } cases[] = {
      {"Count", "7", ""},
      {"Count", "8", "Count is 7, expected 8"},
      {"Count", "7.0", "Count holds the int 7, not \"7.0\""},
      {"Volume", "0.3", ""},
      {"Volume", "0.30000001", ""},
      {"Volume", "0.301", "Volume is 0.300000012, expected 0.301"},
      {"Volume", "loud", "Volume holds the float 0.300000012, not \"loud\""},
      {"FloatOne", "1", ""},
      {"Broken", "nan", ""},
      {"Digits", "7", ""},
      {"Digits", "07", "Digits is \"7\", expected \"07\""},
      {"Words", "two words", ""},
      {"Missing", "1", "Missing is not stored"},
      {"Missing", std::nullopt, ""},
      {"Count", std::nullopt, "Count is stored (7), expected absent"},
  };
  for (const auto& c : cases) {
    const auto failure = CheckStored(store, c.key, c.expected);
    EXPECT_EQ(failure.value_or(""), c.failure) << c.key << " " << c.expected.value_or("absent");
  }
}

}  // namespace
}  // namespace headless
