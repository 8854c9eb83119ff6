/*
 * Checks how GameState writes progress to the store and how it returns to its starting values. The
 * save tests change the record, call one procedure and compare the stored string together with the
 * log, which shows both needless writes and missing flushes. Later tests cover the wipe of saved
 * data, the drawing of the dial answer and the resets that work in memory. The log grows with each
 * write, so a test clears it before the step it wants to watch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "RecordingStore.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"

namespace game {
namespace {

namespace Key = Const::StoreKey;
namespace State = Const::ItemInfo;
using Log = std::vector<std::string>;

class GameStateSave : public ::testing::Test {
 protected:
  test::RecordingStore store;
  engine::Random random{99};
  GameState state;
};

// The three flag tables are saved alike; each case names the procedure, its key and its table.
struct FlagTable {
  // Becomes the suffix of the generated test name, so it must be unique and made of letters,
  // digits or underscores.
  const char* name;
  // This type picks the procedure that takes one number. SaveEventInfoProc also has an overload
  // for two, and the pointer type settles which one its address means.
  void (GameState::*save)(engine::KeyValueStore&, int);
  std::string_view key;
  std::array<bool, 100> GameState::*flags;
};

class GameStateFlagSave : public GameStateSave, public ::testing::WithParamInterface<FlagTable> {
 protected:
  // The inner parentheses are needed because a call binds tighter than the member pointer
  // operator.
  void Save(int n) { (state.*GetParam().save)(store, n); }
  std::array<bool, 100>& Flags() { return state.*GetParam().flags; }
};

TEST_P(GameStateFlagSave, WritesTheWholeStringOnceAndNothingWhenAlreadySet) {
  Save(3);
  Save(99);
  // Flag n is the character at index n, so saving 3 and 99 gives a string of 100 zeros with a 1 at
  // those two indexes.
  std::string expected(100, '0');
  expected[3] = '1';
  expected[99] = '1';
  EXPECT_TRUE(Flags()[3] && Flags()[99]);
  EXPECT_EQ(store.GetString(GetParam().key), expected);
  const std::string set = "set " + std::string(GetParam().key);
  EXPECT_EQ(store.Log(), (Log{set, "flush", set, "flush"}));

  store.ClearLog();
  // Flag 3 is already set, so neither a write nor a flush may follow.
  Save(3);
  EXPECT_TRUE(store.Log().empty());
}

TEST_P(GameStateFlagSave, IgnoresNumbersOutsideTheTable) {
  // The table holds 0 to 99, so -1 and 100 are the nearest numbers outside it on either side.
  for (const int n : {-1, 100, 1000}) Save(n);
  EXPECT_TRUE(store.Log().empty());
  EXPECT_EQ(std::count(Flags().begin(), Flags().end(), true), 0);
}

INSTANTIATE_TEST_SUITE_P(EventsHintsAnswers, GameStateFlagSave,
                         ::testing::Values(FlagTable{"Event", &GameState::SaveEventInfoProc,
                                                     Key::EventInfo, &GameState::eventInfo},
                                           FlagTable{"Hint", &GameState::SaveHintInfoProc,
                                                     Key::HintInfo, &GameState::hintInfo},
                                           FlagTable{"Answer", &GameState::SaveAnswerInfoProc,
                                                     Key::AnswerInfo, &GameState::answerInfo}),
                         [](const auto& info) { return std::string(info.param.name); });

// The overload for two events sets both flags before writing, so that one write and one flush
// cover the pair.
TEST_F(GameStateSave, TwoEventsAreWrittenOnceUnlessBothAreAlreadySet) {
  state.SaveEventInfoProc(store, 10, 11);
  EXPECT_EQ(store.Log(), (Log{"set EventInfo", "flush"}));
  EXPECT_TRUE(state.eventInfo[10] && state.eventInfo[11]);

  store.ClearLog();
  // The same pair in reverse order is still fully set, so nothing is written.
  state.SaveEventInfoProc(store, 11, 10);
  EXPECT_TRUE(store.Log().empty());

  // One new flag is enough for a write: 10 was set before, 12 is new. With 11 from the first call,
  // the characters at 10 to 12 read "111".
  state.SaveEventInfoProc(store, 10, 12);
  EXPECT_EQ(store.Log(), (Log{"set EventInfo", "flush"}));
  EXPECT_EQ(store.GetString(Key::EventInfo).substr(10, 3), "111");

  // An out-of-range number is dropped; the valid one still counts.
  store.ClearLog();
  state.SaveEventInfoProc(store, -1, 13);
  // Neither number is valid here, so this call adds nothing and the single write in the log
  // belongs to the call before it.
  state.SaveEventInfoProc(store, 100, -5);
  EXPECT_EQ(store.Log(), (Log{"set EventInfo", "flush"}));
  EXPECT_TRUE(state.eventInfo[13]);
}

TEST_F(GameStateSave, ClearingAnEventRewritesTheStringOnlyWhenItWasSet) {
  // Event 41 is the neighbour that must survive when 40 is cleared; the two characters then read
  // "01".
  state.SaveEventInfoProc(store, 40);
  state.SaveEventInfoProc(store, 41);
  store.ClearLog();

  state.ClearEventInfoProc(store, 40);
  EXPECT_FALSE(state.eventInfo[40]);
  EXPECT_EQ(store.GetString(Key::EventInfo).substr(40, 2), "01");
  EXPECT_EQ(store.Log(), (Log{"set EventInfo", "flush"}));

  store.ClearLog();
  // Four calls that change nothing: a flag already cleared, one that was never set, and the
  // numbers just outside the table.
  state.ClearEventInfoProc(store, 40);
  state.ClearEventInfoProc(store, 42);
  state.ClearEventInfoProc(store, -1);
  state.ClearEventInfoProc(store, 100);
  EXPECT_TRUE(store.Log().empty());
}

TEST_F(GameStateSave, ItemStatesAndSlotsAreWrittenWithAFlushEach) {
  state.itemInfo[Const::Item::LAST_KEY] = State::GET_ITEM;
  state.itemInfo[Const::Item::KOSEKI_PERI] = State::DELETE_ITEM;
  state.itemTBL[3] = Const::Item::JEWEL_5;
  state.SaveItemInfoProc(store);
  state.SaveItemTBLProc(store, 3);
  // The slot numbers just outside the table are ignored, which is why the log below has no third
  // write.
  state.SaveItemTBLProc(store, -1);
  state.SaveItemTBLProc(store, Const::kItemSlotCount);

  // One digit per item, 40 in all: state 1 at index 0 for LAST_KEY, 28 untouched items, state 9 at
  // index 29 for KOSEKI_PERI, then ten more zeros.
  EXPECT_EQ(store.GetString(Key::ItemInfo),
            "1" + std::string(28, '0') + "9" + std::string(10, '0'));
  EXPECT_EQ(store.GetInt(Key::Item[3]), Const::Item::JEWEL_5);
  EXPECT_EQ(store.Log(), (Log{"set ItemInfo", "flush", "set Item4", "flush"}));
}

TEST_F(GameStateSave, GameStartPutsSelectedAndZoomedItemsBackInTheBar) {
  // The array holds each of the seven states once, at indexes 0 to 6. Only the selected item at 2
  // and the zoomed one at 5 change, both to 1, which gives "0113419"; taken, placed and deleted
  // items keep their state.
  const std::array<int, 7> before = {State::NO_ITEM,    State::GET_ITEM,  State::SELECT_ITEM,
                                     State::PUT_ITEM,   State::PUT_ITEM2, State::ZOOM_ITEM,
                                     State::DELETE_ITEM};
  std::copy(before.begin(), before.end(), state.itemInfo.begin());
  // The last item of the table is zoomed as well, so a pass that stops early would be noticed.
  state.itemInfo[39] = State::ZOOM_ITEM;

  state.NormalizeItemsForGameStart(store);

  EXPECT_EQ(store.GetString(Key::ItemInfo), "0113419" + std::string(32, '0') + "1");
  EXPECT_EQ(EncodeDigits(state.itemInfo), store.GetString(Key::ItemInfo));
  EXPECT_EQ(store.Log(), (Log{"set ItemInfo", "flush"}));
}

TEST_F(GameStateSave, WipeLeavesOnlyTheMissionMemoAndANewDialAnswer) {
  const BuildSwitches build{.setVersionNo = 3, .setBuildNo = 1, .setNoAds = false};
  store.SetInt(Key::SoundOn, Const::Sound::SOUND_OFF);
  store.SetFloat(Key::MusicVolume, 0.5f);
  store.SetFloat(Key::EffectVolume, 0.25f);
  store.SetInt(Key::Language, Const::Language::FRENCH);
  store.SetInt(Key::SaveGameOn, Const::SaveGame::DATA_ARI);
  // This key must come through the wipe untouched, although it is named like the event progress
  // that is removed.
  store.SetString(Key::SaveEventInfo, std::string(100, '1'));
  store.SetString(Key::NekoDial, "111111");
  // Loading takes over the prepared settings and the dial answer, and writes version 3 because the
  // store has none yet. The progress saved afterwards gives the wipe something to remove.
  state.DataLoadProc(store, random, build, "en");
  state.SaveEventInfoProc(store, 5);
  state.SaveHintInfoProc(store, 6);
  state.SaveAnswerInfoProc(store, 7);
  // Fills all slots, so that 20 slot keys exist before the wipe. Afterwards only Item1 may be
  // left, holding the memo.
  for (int slot = 0; slot < Const::kItemSlotCount; ++slot) {
    state.itemTBL[static_cast<std::size_t>(slot)] = slot;
    state.itemInfo[static_cast<std::size_t>(slot)] = State::GET_ITEM;
    state.SaveItemTBLProc(store, slot);
  }
  state.SaveItemInfoProc(store);
  // Differs from the starting values 4, 4, 3, 3, so the check below shows that the wipe also
  // resets the gimmicks in memory.
  state.shikakeZukei4Pass.fill(0);
  store.ClearLog();

  state.DeleteDataProc(store, random);

  EXPECT_EQ(state.saveGameOn, Const::SaveGame::DATA_NASHI);
  EXPECT_EQ(std::count(state.eventInfo.begin(), state.eventInfo.end(), true), 0);
  EXPECT_EQ(std::count(state.hintInfo.begin(), state.hintInfo.end(), true), 0);
  EXPECT_EQ(std::count(state.answerInfo.begin(), state.answerInfo.end(), true), 0);
  // The braces set every entry to 0, which is NO_ITEM, so the memo is the one item expected to be
  // held.
  std::array<int, Const::kItemInfoCount> items{};
  items[Const::Item::MISSION_MEMO_CLOSE] = State::GET_ITEM;
  EXPECT_EQ(state.itemInfo, items);
  std::array<int, Const::kItemSlotCount> slots;
  // The array is declared without initial values, so it has to be filled before it can be
  // compared.
  slots.fill(Const::kEmptySlot);
  slots[0] = Const::Item::MISSION_MEMO_CLOSE;
  EXPECT_EQ(state.itemTBL, slots);
  EXPECT_EQ(state.shikakeZukei4Pass, (std::array<int, 4>{4, 4, 3, 3}));

  // Settings, the data version and the developer snapshot survive; progress keys are gone.
  EXPECT_EQ(store.Keys(), (Log{"EffectVolume", "Item1", "ItemInfo", "Language", "MusicVolume",
                               "NekoDial", "SaveEventInfo", "SoundOn", "VersionNo"}));
  // The memo is both marked as held in ItemInfo and placed in the first slot; the bar and the item
  // states have to agree in the store as they do in memory.
  EXPECT_EQ(store.GetInt(Key::Item[0]), Const::Item::MISSION_MEMO_CLOSE);
  EXPECT_EQ(store.GetString(Key::ItemInfo), EncodeDigits(items));
  EXPECT_EQ(store.GetString(Key::NekoDial), EncodeDigits(state.shikakeNekoDial));
  EXPECT_EQ(store.GetInt(Key::VersionNo), 3);
  EXPECT_EQ(store.GetInt(Key::Language), Const::Language::FRENCH);
  // One draw is stored, and the last thing logged is a flush, so no write of the wipe is left
  // waiting behind it.
  EXPECT_EQ(std::count(store.Log().begin(), store.Log().end(), "set NekoDial"), 1);
  EXPECT_EQ(store.Log().back(), "flush");
}

TEST_F(GameStateSave, EachDialDrawIsOneOfTheNinePairsInTheirFixedOrder) {
  // Index r is the pair set when the draw gives r.
  const std::array<std::pair<int, int>, 9> pairs = {
      {{3, 1}, {2, 2}, {1, 3}, {1, 1}, {3, 3}, {1, 2}, {2, 3}, {3, 2}, {2, 1}}};
  std::set<std::pair<int, int>> seen;
  // 7 is no dial value, so it marks the places that a draw for 2 and 3 must leave alone.
  state.shikakeNekoDial = {7, 7, 7, 7, 7, 7};
  for (std::uint64_t seed = 0; seed < 200; ++seed) {
    engine::Random draw(seed);
    // A second generator with the same seed gives the same first number, so r tells which pair the
    // procedure must have picked. For r = 0 that is 3 and 1, for r = 8 it is 2 and 1. Using
    // another range, or drawing something else first, would break the match.
    engine::Random sameDraw(seed);
    const int r = sameDraw.Range(0, 8);
    state.SetKaitoNekoDialNumber(draw, 2, 3);
    const std::pair<int, int> pair{state.shikakeNekoDial[2], state.shikakeNekoDial[3]};
    EXPECT_EQ(pair, pairs[static_cast<std::size_t>(r)]) << "seed " << seed;
    seen.insert(pair);
  }
  // All nine pairs have to turn up within the 200 seeds; otherwise part of the table above would
  // go unchecked.
  EXPECT_EQ(seen, std::set(pairs.begin(), pairs.end()));
  EXPECT_EQ(state.shikakeNekoDial[0], 7);
  EXPECT_EQ(state.shikakeNekoDial[5], 7);

  // Place 5 exists but 6 does not, and likewise 0 and -1. If either place is invalid, the valid
  // one must stay unchanged too.
  state.SetKaitoNekoDialNumber(random, 5, 6);
  state.SetKaitoNekoDialNumber(random, -1, 0);
  EXPECT_EQ(state.shikakeNekoDial[0], 7);
  EXPECT_EQ(state.shikakeNekoDial[5], 7);
}

TEST_F(GameStateSave, NewDialAnswerFillsAllSixPlacesAndIsSaved) {
  // A single answer shows few of the possible draws, so the range check is repeated. Each round
  // must also replace the stored answer with one write.
  for (int round = 0; round < 50; ++round) {
    store.ClearLog();
    state.SetKaitoNekoDial(store, random);
    for (const int value : state.shikakeNekoDial) {
      EXPECT_TRUE(value >= 1 && value <= 3) << value;
    }
    EXPECT_EQ(store.GetString(Key::NekoDial), EncodeDigits(state.shikakeNekoDial));
    EXPECT_EQ(store.Log(), (Log{"set NekoDial", "flush"}));
  }
}

// The gimmick state arrays of `state` by name, in the order the record describes them.
std::vector<std::pair<std::string_view, std::span<int>>> GimmickArrays(GameState& state) {
  std::vector<std::pair<std::string_view, std::span<int>>> arrays;
  GameState::VisitFields([&](const RecordField& field, auto member) {
    // Members that cannot be viewed as a span of int, such as the bool tables, are left out at
    // compile time; an ordinary if would not compile for them. The spans point into the record, so
    // writing through them changes it, and they must not outlive it.
    if constexpr (requires { std::span<int>(state.*member); }) {
      if (field.life == FieldLife::Gimmick) arrays.emplace_back(field.name, state.*member);
    }
  });
  return arrays;
}

TEST_F(GameStateSave, GimmickResetRestoresEveryStartingPosition) {
  // Compared by position further down, so the entries must follow the order in which the record
  // describes its fields.
  const std::vector<std::pair<std::string_view, std::vector<int>>> starts = {
      {"shikakeDial3Pass", {0, 0, 0}},
      {"shikakeDial4Pass", {0, 0, 0, 0}},
      {"shikakeDial5Pass", {0, 0, 0, 0, 0}},
      {"shikakeDial6Pass", {0, 0, 0, 0, 0, 0}},
      {"shikakeSuji3Pass", {0, 0, 0}},
      {"shikakeSuji4Pass", {0, 0, 0, 0}},
      {"shikakeSuji5Pass", {0, 0, 0, 0, 0}},
      {"shikakeSuji6Pass", {0, 0, 0, 0, 0, 0}},
      {"shikakeMoji4Pass", {0, 0, 0, 0}},
      {"shikakeMoji5Pass", {0, 0, 0, 0, 0}},
      {"shikakeRomanSuji4Pass", {0, 0, 0, 0}},
      {"shikakeZukei3Pass", {0, 0, 0}},
      {"shikakeZukei4Pass", {4, 4, 3, 3}},
      {"shikakeZukei5Pass", {0, 0, 0, 0, 0}},
      {"shikakeZukei2x2Pass", {0, 0, 0, 0}},
      {"shikakeZukei2x2SujiPass", {0, 0, 0, 0}},
      {"shikakeZukeiKaiten4Pass", {0, 0, 0, 0}},
      {"shikakeNarabikae4Pass", {1, 3, 0, 2}},
      {"shikakeNarabikae5Pass", {4, 2, 0, 1, 3}},
      {"shikakeToggle5Pass", {0, 0, 0, 0, 0}},
      {"shikakeTokei2Pass", {0, 0}},
      {"shikakeSwitch5Pass", {0, 0, 0, 0, 0}},
      {"shikakeSwitch6Pass", {0, 0, 0, 0, 0, 0}},
      {"shikakeTakasa4Pass", {0, 0, 0, 0}},
      {"shikakeTakasa5Pass", {0, 0, 0, 0, 0}},
      {"shikakeSoroban5x3Pass", {0, 0, 0}},
      {"shikakePicturePuzzle3x4Pass", {7, 5, 9, 11, 2, 8, 1, 0, 3, 10, 4}},
      {"shikakeIroAwase3Pass", {0, 0, 0}},
      {"shikakeIroAwase6Pass", {0, 0, 0, 0, 0, 0}},
  };
  // 6 appears in none of the starting values above, so a place that the reset misses cannot match
  // by chance.
  for (const auto& [name, values] : GimmickArrays(state))
    std::fill(values.begin(), values.end(), 6);

  state.NoSaveGameDataInit();

  const auto after = GimmickArrays(state);
  // Stops the test before the loop could index past the end. A gimmick array added to the record
  // fails here until its starting values are listed above.
  ASSERT_EQ(after.size(), starts.size());
  for (std::size_t i = 0; i < starts.size(); ++i) {
    EXPECT_EQ(after[i].first, starts[i].first);
    EXPECT_EQ(std::vector<int>(after[i].second.begin(), after[i].second.end()), starts[i].second)
        << starts[i].first;
  }
  EXPECT_TRUE(store.Log().empty());
}

TEST_F(GameStateSave, ResetRecordReturnsEverythingToItsFirstValues) {
  // A newly constructed record is the yardstick for the reset, so the checks that follow first pin
  // some of its own starting values.
  const GameState fresh;
  EXPECT_FALSE(fresh.onMoveLock);
  EXPECT_FALSE(fresh.m_OnDispButtonArea);
  EXPECT_EQ(fresh.nowScreenNo, 0);
  EXPECT_EQ(fresh.beforeScreenNo, 0);
  EXPECT_EQ(fresh.moveScreenButton, Const::MoveScreenButton::NONE);
  EXPECT_EQ(std::count(fresh.itemTBL.begin(), fresh.itemTBL.end(), Const::kEmptySlot),
            Const::kItemSlotCount);

  // Changes fields of different kinds: build data, progress, screen state and a gimmick. A field
  // still at its first value would compare equal even if the reset skipped it, so the test speaks
  // only for what is changed here.
  state.DataLoadProc(store, random, {.setVersionNo = 2, .setBuildNo = 8, .setNoAds = true}, "ru");
  state.SaveEventInfoProc(store, 1);
  state.itemTBL[0] = Const::Item::ROCK;
  state.onMoveLock = true;
  state.m_OnDispButtonArea = true;
  state.onDebugMode = true;
  state.nowScreenNo = 104;
  state.beforeScreenNo = 100;
  state.moveScreenButton = Const::MoveScreenButton::BACK;
  state.shikakeTokei2Pass = {3, 9};

  state.ResetRecord();

  EXPECT_TRUE(state == fresh);
}

}  // namespace
}  // namespace game
