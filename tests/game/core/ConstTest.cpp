/*
 * Pins the strings and numbers of the game's constants: how slot keys are numbered, that store
 * keys do not collide, and the channels of the theme colour.
 */
#include "game/core/Const.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace game {
namespace {

namespace Key = Const::StoreKey;

TEST(ConstStoreKey, SlotKeysAreNamedAfterSlotNumberOneToTwenty) {
  // Arrays count from 0 and key names from 1, so Item[0] is "Item1" and SaveItem[19] is
  // "SaveItem20".
  for (std::size_t i = 0; i < Key::Item.size(); ++i) {
    EXPECT_EQ(Key::Item[i], "Item" + std::to_string(i + 1));
    EXPECT_EQ(Key::SaveItem[i], "SaveItem" + std::to_string(i + 1));
  }
}

TEST(ConstStoreKey, NoTwoValuesShareAKey) {
  std::set<std::string_view> keys = {
      Key::VersionNo,    Key::SoundOn,        Key::MusicVolume,   Key::EffectVolume,
      Key::SaveGameOn,   Key::EventInfo,      Key::ItemInfo,      Key::Language,
      Key::HintInfo,     Key::AnswerInfo,     Key::SaveEventInfo, Key::SaveItemInfo,
      Key::SaveHintInfo, Key::SaveAnswerInfo, Key::NekoDial,      Key::SaveNekoDial};
  // A set drops duplicates, so the size taken before the slot keys go in shows whether the 16
  // single keys differ.
  const std::size_t singleKeys = keys.size();
  keys.insert(Key::Item.begin(), Key::Item.end());
  keys.insert(Key::SaveItem.begin(), Key::SaveItem.end());
  EXPECT_EQ(singleKeys, 16u);
  EXPECT_EQ(keys.size(), 16u + 2 * Key::Item.size());
}

TEST(ConstThemeColor, KeepsItsEightBitChannels) {
  const engine::Color color = Const::ThemeColor::COLOR;
  EXPECT_EQ(color.R8(), 55);
  EXPECT_EQ(color.G8(), 152);
  EXPECT_EQ(color.B8(), 219);
  EXPECT_EQ(color.A8(), 255);
}

}  // namespace
}  // namespace game
