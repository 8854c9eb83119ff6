/*
 * Checks what GameState::DataLoadProc makes of a store that is empty, filled by an earlier record,
 * or holding damaged values. Each test prepares the recording store, loads through the fixture,
 * then compares the record and often also the keys and the log of writes. Preparing the store is
 * logged too, so tests that count writes clear the log just before loading. The last test wraps
 * the store to compare the keys read with the keys the record describes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "RecordingStore.h"
#include "engine/store/ForwardingStore.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"

namespace game {
namespace {

namespace Key = Const::StoreKey;
using Log = std::vector<std::string>;

// A usable dial answer has 1, 2 or 3 in each place; a single 0 or 4 makes it invalid.
bool IsValidNekoDial(const std::array<int, Const::kNekoDialCount>& dial) {
  return std::all_of(dial.begin(), dial.end(), [](int v) { return v >= 1 && v <= 3; });
}

class GameStateLoad : public ::testing::Test {
 protected:
  // Loads into the same record each time, so a test that loads in a loop also shows that values
  // from the previous round do not linger.
  void Load(std::string_view deviceLanguage = "ja-JP") {
    state.DataLoadProc(store, random, build, deviceLanguage);
  }

  test::RecordingStore store;
  // The fixed seed makes the drawn dial answers repeat from run to run.
  engine::Random random{17};
  // Version 5 is the number that the stored versions in the tests below are measured against.
  BuildSwitches build{.setVersionNo = 5, .setBuildNo = 42, .setNoAds = true};
  GameState state;
};

TEST_F(GameStateLoad, FirstStartOnAnEmptyStoreTakesEveryDefault) {
  Load("ja-JP");

  EXPECT_EQ(state.versionNo, 5);
  EXPECT_EQ(state.buildNo, 42);
  EXPECT_TRUE(state.noAds);
  EXPECT_EQ(state.soundOn, Const::Sound::SOUND_ON);
  EXPECT_EQ(state.musicVolume, 1.0f);
  EXPECT_EQ(state.effectVolume, 1.0f);
  EXPECT_EQ(state.saveGameOn, Const::SaveGame::DATA_NASHI);
  EXPECT_EQ(state.language, Const::Language::JAPANESE);
  EXPECT_EQ(std::count(state.eventInfo.begin(), state.eventInfo.end(), true), 0);
  EXPECT_EQ(std::count(state.hintInfo.begin(), state.hintInfo.end(), true), 0);
  EXPECT_EQ(std::count(state.answerInfo.begin(), state.answerInfo.end(), true), 0);
  EXPECT_EQ(std::count(state.itemInfo.begin(), state.itemInfo.end(), Const::ItemInfo::NO_ITEM),
            Const::kItemInfoCount);
  EXPECT_EQ(std::count(state.itemTBL.begin(), state.itemTBL.end(), Const::kEmptySlot),
            Const::kItemSlotCount);
  EXPECT_TRUE(IsValidNekoDial(state.shikakeNekoDial));

  // Only the data version and the drawn dial answer are written; the device's language is chosen
  // again on every start until the player picks one.
  EXPECT_EQ(store.Keys(), (Log{"NekoDial", "VersionNo"}));
  EXPECT_EQ(store.GetInt(Key::VersionNo), 5);
  EXPECT_EQ(store.GetString(Key::NekoDial), EncodeDigits(state.shikakeNekoDial));
  // The order counts: the version is written and flushed before the dial answer is drawn and saved
  // with its own flush. The last flush has no write before it and closes the load.
  EXPECT_EQ(store.Log(), (Log{"set VersionNo", "flush", "set NekoDial", "flush", "flush"}));
}

TEST_F(GameStateLoad, DataVersionIsOnlyEverRaised) {
  // With build version 5, a stored 7 is kept, an equal 5 causes no write, and 3 and -4 are raised
  // to 5 and written back.
  const struct {
    int stored;
    int loaded;
    bool written;
  } cases[] = {{7, 7, false}, {5, 5, false}, {3, 5, true}, {-4, 5, true}};
  for (const auto& c : cases) {
    store.SetInt(Key::VersionNo, c.stored);
    // The SetInt above logs the same "set VersionNo" entry, so without clearing, the count below
    // would be one too high.
    store.ClearLog();
    Load();
    EXPECT_EQ(state.versionNo, c.loaded) << c.stored;
    EXPECT_EQ(store.GetInt(Key::VersionNo), c.loaded) << c.stored;
    EXPECT_EQ(std::count(store.Log().begin(), store.Log().end(), "set VersionNo"),
              c.written ? 1 : 0)
        << c.stored;
  }
}

TEST_F(GameStateLoad, ReadsBackProgressSavedByAnEarlierRun) {
  // This record fills the store through its own save procedures, so the test covers both
  // directions of the stored form. Its load comes first because that is what draws the dial answer
  // and stores it for the second record to find.
  GameState earlier;
  earlier.DataLoadProc(store, random, build, "en");
  earlier.SaveEventInfoProc(store, 0);
  earlier.SaveEventInfoProc(store, 99);
  earlier.SaveHintInfoProc(store, 12);
  earlier.SaveAnswerInfoProc(store, 13);
  earlier.itemInfo[Const::Item::PICKEL] = Const::ItemInfo::DELETE_ITEM;
  earlier.itemInfo[Const::Item::ROCK] = Const::ItemInfo::PUT_ITEM2;
  earlier.SaveItemInfoProc(store);
  earlier.itemTBL[19] = Const::Item::KOSEKI_PERI;
  earlier.SaveItemTBLProc(store, 19);
  // These two settings go straight into the store, since nothing called on the earlier record
  // above saves them.
  store.SetInt(Key::SaveGameOn, Const::SaveGame::DATA_ARI);
  store.SetInt(Key::Language, Const::Language::ARABIC);

  // The device language differs from the stored one on purpose: ending up with Arabic shows that a
  // stored choice wins over the device.
  Load("de");

  EXPECT_EQ(state.eventInfo, earlier.eventInfo);
  EXPECT_EQ(state.hintInfo, earlier.hintInfo);
  EXPECT_EQ(state.answerInfo, earlier.answerInfo);
  EXPECT_EQ(state.itemInfo, earlier.itemInfo);
  EXPECT_EQ(state.itemTBL, earlier.itemTBL);
  EXPECT_EQ(state.shikakeNekoDial, earlier.shikakeNekoDial);
  EXPECT_EQ(state.saveGameOn, Const::SaveGame::DATA_ARI);
  EXPECT_EQ(state.language, Const::Language::ARABIC);
}

// One case: the string put under a key before loading, and what the matching table must encode to
// afterwards.
struct DamagedString {
  std::string_view key;
  std::string stored;
  // The loaded table, written back in its stored form.
  std::string expected;
};

std::string Repeat(char c, std::size_t count) {
  return std::string(count, c);
}

class GameStateDamagedString : public GameStateLoad,
                               public ::testing::WithParamInterface<DamagedString> {};

TEST_P(GameStateDamagedString, LoadsWhatIsReadableAndDefaultsTheRest) {
  store.SetString(GetParam().key, GetParam().stored);
  Load();
  // Stays empty when the key is none of the four below. Since each expected string has content, a
  // case with another key fails until it gets its own line here.
  std::string loaded;
  if (GetParam().key == Key::EventInfo) loaded = EncodeFlags(state.eventInfo);
  if (GetParam().key == Key::HintInfo) loaded = EncodeFlags(state.hintInfo);
  if (GetParam().key == Key::AnswerInfo) loaded = EncodeFlags(state.answerInfo);
  if (GetParam().key == Key::ItemInfo) loaded = EncodeDigits(state.itemInfo);
  EXPECT_EQ(loaded, GetParam().expected);
}

// Characters keep their positions, and an unreadable one turns into 0 without shifting the rest:
// "1a1 21" loads as 101001, where the letter, the space and the 2 are no flags. Short strings are
// filled up with zeros to 100 flags or 40 items, and anything beyond that length is dropped. The
// empty string is the extreme short case and gives all zeros.
INSTANTIATE_TEST_SUITE_P(
    ShortLongAndForeignCharacters, GameStateDamagedString,
    ::testing::Values(DamagedString{Key::EventInfo, "", Repeat('0', 100)},
                      DamagedString{Key::EventInfo, "101", "101" + Repeat('0', 97)},
                      DamagedString{Key::EventInfo, Repeat('1', 150), Repeat('1', 100)},
                      DamagedString{Key::EventInfo, "1a1 21" + Repeat('1', 94),
                                    "101001" + Repeat('1', 94)},
                      DamagedString{Key::HintInfo, "0001", "0001" + Repeat('0', 96)},
                      DamagedString{Key::AnswerInfo, Repeat('1', 99), Repeat('1', 99) + "0"},
                      // 6, 7 and 8 are not item states; neither is anything but a digit.
                      DamagedString{Key::ItemInfo, "0123456789", "0123450009" + Repeat('0', 30)},
                      DamagedString{Key::ItemInfo, "9x9-9", "90909" + Repeat('0', 35)},
                      DamagedString{Key::ItemInfo, Repeat('3', 41), Repeat('3', 40)},
                      DamagedString{Key::ItemInfo, "", Repeat('0', 40)}));

TEST_F(GameStateLoad, ItemSlotHoldingNoItemNumberReadsAsEmpty) {
  // Each pair is the stored number and the loaded one. Item numbers 0 to 29 are valid, tested at
  // both ends, and 99 stays as it is; -1, 30, 98 and 100 lie just outside and all load as 99.
  const std::pair<int, int> slots[] = {{26, 26}, {99, 99}, {0, 0},   {29, 29},
                                       {30, 99}, {-1, 99}, {98, 99}, {100, 99}};
  for (std::size_t i = 0; i < std::size(slots); ++i) store.SetInt(Key::Item[i], slots[i].first);
  // Index 10 lies beyond the eight slots filled by the loop, so this entry of the wrong type does
  // not overwrite one of them.
  store.SetString(Key::Item[10], "5");  // Not an integer at all.

  Load();

  for (std::size_t i = 0; i < std::size(slots); ++i) {
    EXPECT_EQ(state.itemTBL[i], slots[i].second) << "stored " << slots[i].first;
  }
  EXPECT_EQ(state.itemTBL[10], Const::kEmptySlot);
}

TEST_F(GameStateLoad, SettingsOutsideTheirRangeReadAsUsable) {
  // The first four members are stored, the last four are expected after loading. A switch outside
  // 0 and 1 falls back to sound on (1) or no saved game (0). Volumes are held between 0 and 1, so
  // 1.5 loads as 1 and -0.5 as 0. NaN fails every ordered comparison, which a simple range check
  // can let through, so it has a case of its own and must load as 1.
  const struct {
    int soundOn;
    float volume;
    int saveGameOn;
    int language;
    int loadedSoundOn;
    float loadedVolume;
    int loadedSaveGameOn;
    int loadedLanguage;
  } cases[] = {
      {0, 0.25f, 1, 11, 0, 0.25f, 1, Const::Language::ARABIC},
      {1, 0.0f, 0, 0, 1, 0.0f, 0, Const::Language::ENGLISH},
      {2, 1.5f, 2, 12, 1, 1.0f, 0, Const::Language::KOREAN},
      {-1, -0.5f, -1, -1, 1, 0.0f, 0, Const::Language::KOREAN},
      {0, std::numeric_limits<float>::quiet_NaN(), 1, 4, 0, 1.0f, 1, Const::Language::KOREAN},
      {0, std::numeric_limits<float>::infinity(), 1, 4, 0, 1.0f, 1, Const::Language::KOREAN},
  };
  for (const auto& c : cases) {
    store.SetInt(Key::SoundOn, c.soundOn);
    store.SetFloat(Key::MusicVolume, c.volume);
    store.SetFloat(Key::EffectVolume, c.volume);
    store.SetInt(Key::SaveGameOn, c.saveGameOn);
    store.SetInt(Key::Language, c.language);
    // The device language shows where the fallback comes from: stored numbers 12 and -1 are no
    // languages and load as Korean, while 11 and 0 are kept as Arabic and English.
    Load("ko-KR");
    EXPECT_EQ(state.soundOn, c.loadedSoundOn) << c.soundOn;
    EXPECT_EQ(state.musicVolume, c.loadedVolume) << c.volume;
    EXPECT_EQ(state.effectVolume, c.loadedVolume) << c.volume;
    EXPECT_EQ(state.saveGameOn, c.loadedSaveGameOn) << c.saveGameOn;
    EXPECT_EQ(state.language, c.loadedLanguage) << c.language;
    // Reading never repairs the stored settings: their boards own those keys.
    EXPECT_EQ(store.GetInt(Key::Language), c.language);
  }
}

TEST_F(GameStateLoad, KeepsAStoredDialAnswerWithoutWritingIt) {
  store.SetString(Key::NekoDial, "312213");
  // Drops the entry made by preparing the store, so that a count of 0 below speaks for the load
  // alone.
  store.ClearLog();
  Load();
  // Each digit fills the place at its own position, so the first character, 3, becomes place 0.
  EXPECT_EQ(state.shikakeNekoDial, (std::array<int, 6>{3, 1, 2, 2, 1, 3}));
  EXPECT_EQ(std::count(store.Log().begin(), store.Log().end(), "set NekoDial"), 0);
}

TEST_F(GameStateLoad, DrawsAndStoresAFreshDialAnswerWhenTheStoredOneIsUnusable) {
  // The faults are, in order: empty, one digit short, one too many, a letter, a 0 and a 4. Each
  // must lead to a valid answer that is written exactly once and matches what the record holds.
  for (const std::string_view damaged : {"", "12312", "1231231", "123a12", "023123", "423123"}) {
    store.SetString(Key::NekoDial, damaged);
    store.ClearLog();
    Load();
    EXPECT_TRUE(IsValidNekoDial(state.shikakeNekoDial)) << damaged;
    EXPECT_EQ(store.GetString(Key::NekoDial), EncodeDigits(state.shikakeNekoDial)) << damaged;
    EXPECT_EQ(std::count(store.Log().begin(), store.Log().end(), "set NekoDial"), 1) << damaged;
  }
}

// A store that notes every key read from it.
class ReadNoting final : public engine::ForwardingStore {
 public:
  using ForwardingStore::ForwardingStore;
  // The key is noted before the call is passed on, so asking whether a key exists counts as
  // reading it, even when the answer is no.
  bool HasKey(std::string_view key) const override {
    read.emplace(key);
    return inner().HasKey(key);
  }
  int GetInt(std::string_view key, int d = 0) const override {
    read.emplace(key);
    return inner().GetInt(key, d);
  }
  float GetFloat(std::string_view key, float d = 0.0f) const override {
    read.emplace(key);
    return inner().GetFloat(key, d);
  }
  std::string GetString(std::string_view key, std::string_view d = {}) const override {
    read.emplace(key);
    return inner().GetString(key, d);
  }

  // Mutable because the getters that fill it are const. Its type matches the set built in the test
  // below, which lets the two be compared directly.
  mutable std::set<std::string, std::less<>> read;
};

// A field that is saved but never loaded would be lost at the next start: the load reads every
// key the record stores, and no other.
TEST_F(GameStateLoad, ReadsEveryKeyTheRecordStores) {
  // A described field carries a single key, a list of keys such as the item slots, or neither.
  // Fields with neither are not stored and add nothing here.
  std::set<std::string, std::less<>> stored;
  GameState::VisitFields([&](const RecordField& field, auto) {
    if (!field.key.empty()) stored.emplace(field.key);
    for (const std::string_view key : field.keys) stored.emplace(key);
  });
  // The store behind the wrapper is empty, so the load has to ask for each key even when nothing
  // is saved under it.
  ReadNoting noting(store);
  state.DataLoadProc(noting, random, build, "en");
  EXPECT_EQ(noting.read, stored);
}

}  // namespace
}  // namespace game
