#include "backends/webstore/WebStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backends/webstore/WebSave.h"
#include "tests/backends/webstore/StorageAreaStandIn.h"

namespace backends {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing_support::StorageAreaStandIn;

std::unique_ptr<WebStore> OpenOn(const std::shared_ptr<StorageAreaStandIn>& area,
                                 std::string* notice = nullptr) {
  auto opened = WebStore::Open(area, "save");
  if (notice) *notice = opened.notice;
  return std::move(opened.store);
}

// The save's members are the columns of the desktop save's table kv, so that both hold the same
// keys with the same types and values.
TEST(WebStore, WritesEachValueAsTheDesktopSaveHoldsIt) {
  auto area = std::make_shared<StorageAreaStandIn>();
  auto store = OpenOn(area);
  store->SetInt("Int", -7);
  store->SetFloat("Float", 0.1f);
  store->SetFloat("NegativeZero", -0.0f);
  store->SetFloat("Infinity", std::numeric_limits<float>::infinity());
  store->SetString("Text", "日本語");
  store->SetString("Bytes", std::string("\xff\0z", 3));
  store->Flush();

  const std::string& text = area->items.at("save");
  for (const char c : text) ASSERT_LT(static_cast<unsigned char>(c), 0x80) << text;
  EXPECT_EQ(json::parse(text), json::parse(R"({
      "Int": {"type": 1, "ival": -7},
      "Float": {"type": 2, "fval": 0.10000000149011612},
      "NegativeZero": {"type": 2, "ival": 2147483648},
      "Infinity": {"type": 2, "ival": 2139095040},
      "Text": {"type": 3, "sval": "日本語"},
      "Bytes": {"type": 3, "sbytes": "ff007a"}})"));
}

TEST(WebStore, EachFlushIsOneWriteOfTheWholeSaveAndOnlyAfterAChange) {
  auto area = std::make_shared<StorageAreaStandIn>();
  auto store = OpenOn(area);
  store->Flush();
  EXPECT_TRUE(area->writes.empty());

  store->SetInt("a", 1);
  store->SetInt("b", 2);
  store->Flush();
  store->Flush();
  store->DeleteKey("never.there");
  store->Flush();
  EXPECT_EQ(area->writes, std::vector<std::string>{"save"});

  store->DeleteKey("a");
  store->Flush();
  EXPECT_EQ(area->writes.size(), 2u);
  EXPECT_EQ(json::parse(area->items.at("save")), json::parse(R"({"b": {"type": 1, "ival": 2}})"));
}

// A full storage: the save there stays as it was, the changes stay in the store, and the next
// flush that the storage takes writes all of them.
TEST(WebStore, ARefusedFlushKeepsTheOldSaveAndTheChangesForTheNextOne) {
  auto area = std::make_shared<StorageAreaStandIn>();
  auto store = OpenOn(area);
  store->SetInt("kept", 1);
  store->Flush();
  const std::string before = area->items.at("save");

  area->refuseWrites = true;
  store->SetInt("kept", 2);
  store->SetString("new", "x");
  EXPECT_THROW(store->Flush(), std::runtime_error);
  EXPECT_THROW(store->Flush(), std::runtime_error);
  EXPECT_EQ(area->items.at("save"), before);
  EXPECT_TRUE(store->HasUnflushedChanges());
  EXPECT_EQ(store->GetInt("kept"), 2);

  area->refuseWrites = false;
  store->Flush();
  EXPECT_FALSE(store->HasUnflushedChanges());
  auto reloaded = OpenOn(area);
  EXPECT_EQ(reloaded->GetInt("kept"), 2);
  EXPECT_EQ(reloaded->GetString("new"), "x");
}

// Members this version cannot read are left out of the store, said once, and written back as
// they were; the game's own write to such a key replaces it.
TEST(WebStore, UnreadableMembersAreLeftOutButKept) {
  const json save = json::parse(R"({
      "good": {"type": 1, "ival": 5},
      "newerType": {"type": 9, "ival": 1},
      "noType": {"ival": 1},
      "textInt": {"type": 1, "ival": "5"},
      "hugeInt": {"type": 1, "ival": 4294967296},
      "badBits": {"type": 2, "ival": -1},
      "hugeFloat": {"type": 2, "fval": 1e300},
      "badBytes": {"type": 3, "sbytes": "zz"},
      "noText": {"type": 3},
      "notAnObject": [1, 5],
      "replaced": {"type": 7}})");
  auto area = std::make_shared<StorageAreaStandIn>();
  area->items["save"] = save.dump();
  std::string notice;
  auto store = OpenOn(area, &notice);
  EXPECT_EQ(store->Keys(), std::vector<std::string>{"good"});
  EXPECT_THAT(notice, HasSubstr("10 saved values could not be read"));

  store->SetString("replaced", "now");
  store->Flush();
  json expected = save;
  expected["replaced"] = {{"type", 3}, {"sval", "now"}};
  EXPECT_EQ(json::parse(area->items.at("save")), expected);

  std::string again;
  OpenOn(area, &again);
  EXPECT_THAT(again, HasSubstr("9 saved values"));
}

TEST(WebStore, ADamagedSaveIsSetAsideAndAnEmptyOneTakesItsPlace) {
  for (const std::string damaged : {"{\"a\": {\"type\": 1, ", "[1, 2]", "\"text\"", ""}) {
    SCOPED_TRACE("save \"" + damaged + "\"");
    auto area = std::make_shared<StorageAreaStandIn>();
    area->items["save"] = damaged;
    std::string notice;
    auto store = OpenOn(area, &notice);
    EXPECT_TRUE(store->Keys().empty());
    EXPECT_EQ(notice,
              "the save save was damaged and has been set aside as save.damaged; starting with an "
              "empty save");
    EXPECT_EQ(area->items.at("save.damaged"), damaged);
    store->SetInt("a", 1);
    store->Flush();
    EXPECT_EQ(OpenOn(area)->GetInt("a"), 1);
  }
}

// Where the save cannot be used at all the game still starts, on memory, and says once that
// progress will not be kept; what the storage holds is left as it is.
TEST(WebSave, AStorageThatCannotBeUsedGivesAStoreInMemory) {
  struct Case {
    const char* name;
    bool refuseReads;
    const char* save;
    const char* reason;
  };
  const Case cases[] = {
      {"reads refused", true, nullptr, "reading refused"},
      {"damaged save that cannot be set aside", false, "not json", "the quota has been exceeded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto area = std::make_shared<StorageAreaStandIn>();
    if (c.save) area->items["save"] = c.save;
    area->refuseReads = c.refuseReads;
    area->refuseWrites = true;
    WebSave opened = OpenWebSave(area, "save");
    EXPECT_FALSE(opened.keepsProgress);
    EXPECT_THAT(opened.notice, HasSubstr("progress will not be kept"));
    EXPECT_THAT(opened.notice, HasSubstr(c.reason));
    opened.store->SetInt("a", 1);
    opened.store->Flush();
    EXPECT_EQ(opened.store->GetInt("a"), 1);
    EXPECT_TRUE(area->writes.empty());
    EXPECT_EQ(area->items.size(), c.save ? 1u : 0u);
  }

  auto area = std::make_shared<StorageAreaStandIn>();
  const WebSave opened = OpenWebSave(area, "save");
  EXPECT_TRUE(opened.keepsProgress);
  EXPECT_EQ(opened.notice, "");
}

}  // namespace
}  // namespace backends
