/*
 * Runs one set of cases against seven setups, to show that the memory, SQLite and web stores
 * answer alike. The fixture asks its setup's Make() for a store, giving it the test's own scratch
 * folder. A case then writes, calls Settle() to bring the values to the place that setup is meant
 * to read from, and checks them with ExpectHolds(), ExpectMissing() or Keys(). Several cases write
 * again after the first Settle(), so that new changes have to combine with saved ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backends/sqlite/SqliteStore.h"
#include "backends/webstore/WebStore.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/StoredValue.h"
#include "tests/backends/webstore/StorageAreaStandIn.h"
#include "tests/engine/store/ScratchDirectory.h"

namespace backends {
namespace {

using engine::KeyValueStore;
using engine::MemoryStore;
using engine::StoredValue;
using engine::testing_support::ScratchDirectory;

// Each setup makes a store and, between writing and reading, "settles" it in its own way, so that
// the same cases read from every place a value can come from: the SQLite store's pending
// changes, its cache after a flush, and the file after reopening.
struct InMemory {
  static std::unique_ptr<KeyValueStore> Make(const ScratchDirectory&) {
    return std::make_unique<MemoryStore>();
  }
  static void Settle(std::unique_ptr<KeyValueStore>&, const ScratchDirectory&) {}
};

struct SqliteUnflushed {
  static std::unique_ptr<KeyValueStore> Make(const ScratchDirectory& scratch) {
    auto opened = SqliteStore::Open(scratch / "save.db");
    // Reopening comes through here too, so a file the store wrote itself must open without a
    // notice.
    EXPECT_EQ(opened.notice, "");
    return std::move(opened.store);
  }
  static void Settle(std::unique_ptr<KeyValueStore>&, const ScratchDirectory&) {}
};

// Make() is inherited; this Settle() hides the base's empty one, and the fixture picks it by
// naming the setup type.
struct SqliteFlushed : SqliteUnflushed {
  static void Settle(std::unique_ptr<KeyValueStore>& store, const ScratchDirectory&) {
    store->Flush();
  }
};

struct SqliteReopened : SqliteUnflushed {
  static void Settle(std::unique_ptr<KeyValueStore>& store, const ScratchDirectory& scratch) {
    store->Flush();
    // The old store must be gone before Make() runs. Assigning directly would open the file a
    // second time while the first store still held it.
    store.reset();
    store = Make(scratch);
  }
};

// The browser's save: before a flush, after one, and read again by a new store, as after a
// reload of the page.
struct WebUnflushed {
  static std::unique_ptr<KeyValueStore> Make(const ScratchDirectory& scratch) {
    // A new storage area is made on each call, so after a reload the values can only come from
    // what was written to the folder.
    auto opened = WebStore::Open(
        std::make_shared<testing_support::FolderStorageArea>((scratch / "").string()), "save");
    EXPECT_EQ(opened.notice, "");
    return std::move(opened.store);
  }
  static void Settle(std::unique_ptr<KeyValueStore>&, const ScratchDirectory&) {}
};

struct WebFlushed : WebUnflushed {
  static void Settle(std::unique_ptr<KeyValueStore>& store, const ScratchDirectory&) {
    store->Flush();
  }
};

struct WebReloaded : WebUnflushed {
  static void Settle(std::unique_ptr<KeyValueStore>& store, const ScratchDirectory& scratch) {
    store->Flush();
    store.reset();
    store = Make(scratch);
  }
};

template <typename Setup>
class KeyValueStoreBehaviour : public testing::Test {
 protected:
  KeyValueStoreBehaviour() : store_(Setup::Make(scratch_)) {}

  // The reopening setup replaces the store in Settle(): fetch it anew after each.
  KeyValueStore& store() { return *store_; }
  void Settle() { Setup::Settle(store_, scratch_); }

  // StoredValue holds one type at a time, so just one of these three setters runs.
  void Set(const std::string& key, const StoredValue& value) {
    if (const int* i = std::get_if<int>(&value)) store().SetInt(key, *i);
    if (const float* f = std::get_if<float>(&value)) store().SetFloat(key, *f);
    if (const std::string* s = std::get_if<std::string>(&value)) store().SetString(key, *s);
  }

  // Checks all three typed reads: the held type gives the value (floats bit for bit), the other
  // two give the default passed in.
  void ExpectHolds(const std::string& key, const StoredValue& expected) {
    SCOPED_TRACE("key \"" + key + "\"");
    EXPECT_TRUE(store().HasKey(key));
    // These defaults differ from the values the cases store, so a default returned in place of a
    // stored value shows up as a failure.
    const int intDefault = -12345;
    const float floatDefault = -4.5f;
    const std::string stringDefault = "fallback";
    const int* i = std::get_if<int>(&expected);
    EXPECT_EQ(store().GetInt(key, intDefault), i ? *i : intDefault);
    const float* f = std::get_if<float>(&expected);
    // Comparing bits is stricter than ==, which would call -0.0f and 0.0f equal and would fail a
    // NaN that came back intact.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store().GetFloat(key, floatDefault)),
              std::bit_cast<std::uint32_t>(f ? *f : floatDefault));
    const std::string* s = std::get_if<std::string>(&expected);
    EXPECT_EQ(store().GetString(key, stringDefault), s ? *s : stringDefault);
  }

  // Reads with and without a default: the built-in ones are 0, 0.0f and the empty string.
  void ExpectMissing(const std::string& key) {
    SCOPED_TRACE("key \"" + key + "\"");
    EXPECT_FALSE(store().HasKey(key));
    EXPECT_EQ(store().GetInt(key), 0);
    EXPECT_EQ(store().GetInt(key, 7), 7);
    EXPECT_EQ(store().GetFloat(key), 0.0f);
    EXPECT_EQ(store().GetFloat(key, 2.5f), 2.5f);
    EXPECT_EQ(store().GetString(key), "");
    EXPECT_EQ(store().GetString(key, "fallback"), "fallback");
  }

  // Declared before store_, so the folder exists when the store is made and is destroyed only
  // after the store has closed.
  ScratchDirectory scratch_;
  std::unique_ptr<KeyValueStore> store_;
};

using Setups = testing::Types<InMemory, SqliteUnflushed, SqliteFlushed, SqliteReopened,
                              WebUnflushed, WebFlushed, WebReloaded>;
// Each case below runs once per setup. The fixture is a template, so its members have to be
// reached through this->.
TYPED_TEST_SUITE(KeyValueStoreBehaviour, Setups);

TYPED_TEST(KeyValueStoreBehaviour, MissingKeysGiveTheDefault) {
  this->Settle();
  this->ExpectMissing("never.set");
  EXPECT_TRUE(this->store().Keys().empty());
}

TYPED_TEST(KeyValueStoreBehaviour, ValuesComeBackExactly) {
  // Values that a careless conversion would change: the limits of int and float, a string of
  // digits that must not turn into a number, bytes that are not UTF-8, and a string with a NUL
  // inside. That one is given its length, 10, because a plain literal would end at the NUL.
  const std::vector<StoredValue> values = {
      0,
      -1,
      std::numeric_limits<int>::max(),
      std::numeric_limits<int>::min(),
      0.1f,
      1.0f / 3.0f,
      -0.0f,
      std::numeric_limits<float>::denorm_min(),
      std::numeric_limits<float>::max(),
      std::numeric_limits<float>::lowest(),
      std::numeric_limits<float>::infinity(),
      -std::numeric_limits<float>::infinity(),
      std::numeric_limits<float>::quiet_NaN(),
      std::bit_cast<float>(0xffc01234u),  // a negative NaN with a payload
      std::string(),
      std::string("0110100111"),
      std::string("nul\0inside", 10),
      std::string("日本語 ✓ émoji 🙂"),
      std::string("\xff\xfe not UTF-8"),
      std::string(100000, 'x'),
  };
  for (std::size_t i = 0; i < values.size(); ++i) {
    this->Set("value." + std::to_string(i), values[i]);
  }
  this->Settle();
  for (std::size_t i = 0; i < values.size(); ++i) {
    this->ExpectHolds("value." + std::to_string(i), values[i]);
  }
}

TYPED_TEST(KeyValueStoreBehaviour, ASetOfAnotherTypeReplacesTheValue) {
  // The nine pairs cover each combination of old and new type among int, float and string.
  const std::vector<std::pair<StoredValue, StoredValue>> cases = {
      {1, 2},
      {1, 2.5f},
      {1, std::string("one")},
      {1.5f, 3},
      {1.5f, 2.5f},
      {1.5f, std::string("x")},
      {std::string("s"), 4},
      {std::string("s"), 0.25f},
      {std::string("s"), std::string("t")},
  };
  // Replaced once before settling (only the last write counts) and once after (the new value
  // must shadow what was already saved).
  for (std::size_t i = 0; i < cases.size(); ++i) {
    this->Set("before." + std::to_string(i), cases[i].first);
    this->Set("before." + std::to_string(i), cases[i].second);
    this->Set("after." + std::to_string(i), cases[i].first);
  }
  this->Settle();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    this->Set("after." + std::to_string(i), cases[i].second);
  }
  this->Settle();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    this->ExpectHolds("before." + std::to_string(i), cases[i].second);
    this->ExpectHolds("after." + std::to_string(i), cases[i].second);
  }
  // Two keys per pair, 18 in all: a value replaced by one of another type must not leave a second
  // entry behind.
  EXPECT_EQ(this->store().Keys().size(), 2 * cases.size());
}

TYPED_TEST(KeyValueStoreBehaviour, DeletedKeysAreGone) {
  this->store().SetInt("saved.then.deleted", 1);
  this->store().SetString("saved.then.replaced", "old");
  this->store().SetFloat("kept", 0.5f);
  this->Settle();
  // The first two keys are already settled, so deleting them must hide a saved value; setting one
  // again afterwards must win over its deletion.
  this->store().DeleteKey("saved.then.deleted");
  this->store().DeleteKey("saved.then.replaced");
  this->store().SetInt("saved.then.replaced", 9);
  this->store().SetInt("set.then.deleted", 2);
  this->store().DeleteKey("set.then.deleted");
  // Deleting a key that does not exist is allowed and changes nothing.
  this->store().DeleteKey("never.there");
  // Checked before settling as well: a deletion counts at once, even while the saved value may
  // still be in the file.
  this->ExpectMissing("saved.then.deleted");
  this->Settle();
  this->ExpectMissing("saved.then.deleted");
  this->ExpectMissing("set.then.deleted");
  this->ExpectMissing("never.there");
  this->ExpectHolds("saved.then.replaced", 9);
  this->ExpectHolds("kept", 0.5f);
  EXPECT_EQ(this->store().Keys(), (std::vector<std::string>{"kept", "saved.then.replaced"}));
}

TYPED_TEST(KeyValueStoreBehaviour, KeysAreSortedByBytesAndListedOnce) {
  // Byte order puts the empty key first, "A" (0x41) before "a" (0x61), and "a" before the longer
  // "a.b". "é" comes last because its first UTF-8 byte is 0xC3, above all ASCII.
  for (const char* key : {"b", "é", "a.b", "A", "a", ""}) this->store().SetInt(key, 1);
  this->Settle();
  // Changes on top of settled keys: "a" must still be listed once, "c" must be merged in at its
  // place, and "b" must drop out, both before and after the next Settle().
  this->store().SetString("a", "now a string");
  this->store().SetInt("c", 3);
  this->store().DeleteKey("b");
  EXPECT_EQ(this->store().Keys(), (std::vector<std::string>{"", "A", "a", "a.b", "c", "é"}));
  this->Settle();
  EXPECT_EQ(this->store().Keys(), (std::vector<std::string>{"", "A", "a", "a.b", "c", "é"}));
}

TYPED_TEST(KeyValueStoreBehaviour, KeysWithQuotesAndSemicolonsStayLiteral) {
  // Quotes and semicolons would break a statement built by pasting keys into SQL, and % _ * ? [ ]
  // are wildcards in LIKE and GLOB. The last key has a NUL inside, hence the explicit length of 7.
  const std::vector<std::string> keys = {
      "it's",   "say \"hi\"",  "a;b",          "'); DROP TABLE kv; --",    "\" OR 1=1 --",
      "%_*?[]", "line\nbreak", "日本語のキー", std::string("nul\0key", 7),
  };
  // The key is repeated in the value, so values are tested with the same characters.
  for (const std::string& key : keys) this->store().SetString(key, "value of " + key);
  this->Settle();
  for (const std::string& key : keys) this->ExpectHolds(key, "value of " + key);
  std::vector<std::string> sorted = keys;
  // std::string compares its characters as unsigned bytes, which is the order Keys() has to give.
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(this->store().Keys(), sorted);
}

}  // namespace
}  // namespace backends
