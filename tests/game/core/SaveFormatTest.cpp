#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "engine/services/Random.h"
#include "engine/store/MemoryStore.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"

namespace game {
namespace {

// One stored value: its key, the type the store holds and the value as text.
struct Stored {
  std::string key;
  std::string type;
  std::string value;
  friend bool operator==(const Stored&, const Stored&) = default;
  friend void PrintTo(const Stored& s, std::ostream* out) {
    *out << s.key << " " << s.type << " \"" << s.value << "\"";
  }
};

// Everything in the store, read back by type: a key holds an int when reading it with two
// different defaults gives the same int, likewise a float; otherwise it holds a string.
std::vector<Stored> Contents(const engine::KeyValueStore& store) {
  std::vector<Stored> contents;
  for (const std::string& key : store.Keys()) {
    if (store.GetInt(key, 0) == store.GetInt(key, 1)) {
      contents.push_back({key, "int", std::to_string(store.GetInt(key))});
    } else if (store.GetFloat(key, 0.0f) == store.GetFloat(key, 1.0f)) {
      char text[32];
      std::snprintf(text, sizeof text, "%.9g", static_cast<double>(store.GetFloat(key)));
      contents.push_back({key, "float", text});
    } else {
      contents.push_back({key, "string", store.GetString(key)});
    }
  }
  return contents;
}

// The save of a known game, key by key. Saves written by earlier versions of the game are read
// with these keys and encodings, so the reference is written out here rather than derived from
// the record's description: a renamed key, a changed type or encoding, a key written that was not
// before or one no longer written, each fails.
TEST(SaveFormat, AKnownGameIsStoredUnderTheseKeysAndEncodings) {
  engine::MemoryStore store;
  engine::Random random{5};
  const BuildSwitches build{.setVersionNo = 4, .setBuildNo = 2, .setNoAds = false};
  GameState state;
  state.DataLoadProc(store, random, build, "fr-FR");

  state.soundOn = Const::Sound::SOUND_OFF;
  state.SaveSoundOnProc(store);
  state.musicVolume = 0.25f;
  state.effectVolume = 0.75f;
  state.SaveVolumeProc(store);
  state.language = Const::Language::FRENCH;
  state.SaveLanguageProc(store);
  state.saveGameOn = Const::SaveGame::DATA_ARI;
  state.SaveGameOnProc(store);
  state.SaveEventInfoProc(store, 0);
  state.SaveEventInfoProc(store, 7, 99);
  state.SaveHintInfoProc(store, 1);
  state.SaveHintInfoProc(store, 50);
  state.SaveAnswerInfoProc(store, 98);
  state.itemInfo[0] = Const::ItemInfo::GET_ITEM;
  state.itemInfo[5] = Const::ItemInfo::DELETE_ITEM;
  state.itemInfo[10] = Const::ItemInfo::PUT_ITEM;
  state.itemInfo[26] = Const::ItemInfo::GET_ITEM;
  state.itemInfo[29] = Const::ItemInfo::ZOOM_ITEM;
  state.SaveItemInfoProc(store);
  state.itemTBL[0] = 26;
  state.itemTBL[1] = 5;
  state.itemTBL[19] = 0;
  for (int slot = 0; slot < Const::kItemSlotCount; ++slot) state.SaveItemTBLProc(store, slot);
  state.shikakeNekoDial = {3, 1, 2, 2, 1, 3};
  state.SaveNekoDialProc(store);

  const std::vector<Stored> reference = {
      {"AnswerInfo", "string",
       "00000000000000000000000000000000000000000000000000"
       "00000000000000000000000000000000000000000000000010"},
      {"EffectVolume", "float", "0.75"},
      {"EventInfo", "string",
       "10000001000000000000000000000000000000000000000000"
       "00000000000000000000000000000000000000000000000001"},
      {"HintInfo", "string",
       "01000000000000000000000000000000000000000000000000"
       "10000000000000000000000000000000000000000000000000"},
      {"Item1", "int", "26"},
      {"Item10", "int", "99"},
      {"Item11", "int", "99"},
      {"Item12", "int", "99"},
      {"Item13", "int", "99"},
      {"Item14", "int", "99"},
      {"Item15", "int", "99"},
      {"Item16", "int", "99"},
      {"Item17", "int", "99"},
      {"Item18", "int", "99"},
      {"Item19", "int", "99"},
      {"Item2", "int", "5"},
      {"Item20", "int", "0"},
      {"Item3", "int", "99"},
      {"Item4", "int", "99"},
      {"Item5", "int", "99"},
      {"Item6", "int", "99"},
      {"Item7", "int", "99"},
      {"Item8", "int", "99"},
      {"Item9", "int", "99"},
      {"ItemInfo", "string", "1000090000300000000000000010050000000000"},
      {"Language", "int", "7"},
      {"MusicVolume", "float", "0.25"},
      {"NekoDial", "string", "312213"},
      {"SaveGameOn", "int", "1"},
      {"SoundOn", "int", "0"},
      {"VersionNo", "int", "4"},
  };
  EXPECT_EQ(Contents(store), reference);

  // And the game reads back exactly what it wrote.
  GameState loaded;
  loaded.DataLoadProc(store, random, build, "en-US");
  EXPECT_EQ(loaded, state);
}

}  // namespace
}  // namespace game
