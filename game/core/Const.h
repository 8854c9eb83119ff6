#pragma once

#include <array>
#include <string_view>

#include "engine/core/Color.h"

// Every number that names a thing of the game and every key of the save store, defined once.
// Other code refers to these names and never repeats the numbers.
namespace game::Const {

// Keys of the persistent key-value store. The keys starting with "Save" hold a second, separate
// snapshot that only the developer save and load buttons write and read.
namespace StoreKey {
inline constexpr std::string_view VersionNo = "VersionNo";
inline constexpr std::string_view SoundOn = "SoundOn";
inline constexpr std::string_view MusicVolume = "MusicVolume";
inline constexpr std::string_view EffectVolume = "EffectVolume";
inline constexpr std::string_view SaveGameOn = "SaveGameOn";
inline constexpr std::string_view EventInfo = "EventInfo";
inline constexpr std::string_view ItemInfo = "ItemInfo";
// Index i is the key of item-bar slot i, named after slot number i + 1.
inline constexpr std::array<std::string_view, 20> Item = {
    "Item1",  "Item2",  "Item3",  "Item4",  "Item5",  "Item6",  "Item7",
    "Item8",  "Item9",  "Item10", "Item11", "Item12", "Item13", "Item14",
    "Item15", "Item16", "Item17", "Item18", "Item19", "Item20"};
inline constexpr std::string_view Language = "Language";
inline constexpr std::string_view HintInfo = "HintInfo";
inline constexpr std::string_view AnswerInfo = "AnswerInfo";
inline constexpr std::string_view SaveEventInfo = "SaveEventInfo";
inline constexpr std::string_view SaveItemInfo = "SaveItemInfo";
inline constexpr std::array<std::string_view, 20> SaveItem = {
    "SaveItem1",  "SaveItem2",  "SaveItem3",  "SaveItem4",  "SaveItem5",
    "SaveItem6",  "SaveItem7",  "SaveItem8",  "SaveItem9",  "SaveItem10",
    "SaveItem11", "SaveItem12", "SaveItem13", "SaveItem14", "SaveItem15",
    "SaveItem16", "SaveItem17", "SaveItem18", "SaveItem19", "SaveItem20"};
inline constexpr std::string_view SaveHintInfo = "SaveHintInfo";
inline constexpr std::string_view SaveAnswerInfo = "SaveAnswerInfo";
inline constexpr std::string_view NekoDial = "NekoDial";
inline constexpr std::string_view SaveNekoDial = "SaveNekoDial";
}  // namespace StoreKey

// Item numbers: indices into the item-state table and the item bar's picture tables.
namespace Item {
inline constexpr int LAST_KEY = 0;
inline constexpr int ATTACHE_CASE_KEY = 1;
inline constexpr int JEWEL_LEAF = 2;
inline constexpr int TOMARI_KI = 3;
inline constexpr int KOWARETA_ISU = 4;
inline constexpr int ISU = 5;
inline constexpr int JEWEL_1 = 6;
inline constexpr int JEWEL_2 = 7;
inline constexpr int JEWEL_3 = 8;
inline constexpr int JEWEL_4 = 9;
inline constexpr int JEWEL_LOUPE = 10;
inline constexpr int TORI_OKIMONO_1 = 11;
inline constexpr int TORI_OKIMONO_2 = 12;
inline constexpr int TORI_OKIMONO_3 = 13;
inline constexpr int TORI_OKIMONO_4 = 14;
inline constexpr int SCOPPU = 15;
inline constexpr int TOROKKO_SHARIN = 16;
inline constexpr int BOLT_SUPANA = 17;
inline constexpr int KOSEKI = 18;
inline constexpr int KAGI_TSUKI_SWITCH = 19;
inline constexpr int NISEMONO_KOSEKI = 20;
inline constexpr int BIG_DIAMOND = 21;
inline constexpr int PICKEL = 22;
inline constexpr int JEWEL_2_HEAT = 23;
inline constexpr int JEWEL_5 = 24;
inline constexpr int JEWEL_3_KANETSUMAE = 25;
inline constexpr int MISSION_MEMO_CLOSE = 26;
inline constexpr int MISSION_MEMO_OPEN = 27;
inline constexpr int ROCK = 28;
inline constexpr int KOSEKI_PERI = 29;
}  // namespace Item

// States of one item, one decimal digit each in the stored item-state string. 6 to 8 are unused.
namespace ItemInfo {
inline constexpr int NO_ITEM = 0;
inline constexpr int GET_ITEM = 1;
inline constexpr int SELECT_ITEM = 2;
inline constexpr int PUT_ITEM = 3;
inline constexpr int PUT_ITEM2 = 4;
inline constexpr int ZOOM_ITEM = 5;
inline constexpr int DELETE_ITEM = 9;
}  // namespace ItemInfo

// Why the zoom board was opened: right after a pick-up, or from the item bar.
namespace ZoomItemType {
inline constexpr int GET_ITEM = 0;
inline constexpr int ZOOM_ITEM = 1;
}  // namespace ZoomItemType

namespace EventInfo {
inline constexpr int OFF = 0;
inline constexpr int ON = 1;
}  // namespace EventInfo

// Interface languages, as stored under "Language".
namespace Language {
inline constexpr int ENGLISH = 0;
inline constexpr int JAPANESE = 1;
inline constexpr int CHINESE_SIMPLIFIED = 2;
inline constexpr int CHINESE_TRADITIONAL = 3;
inline constexpr int KOREAN = 4;
inline constexpr int SPANISH = 5;
inline constexpr int GERMAN = 6;
inline constexpr int FRENCH = 7;
inline constexpr int RUSSIAN = 8;
inline constexpr int ITALIAN = 9;
inline constexpr int PORTUGUESE = 10;
inline constexpr int ARABIC = 11;
}  // namespace Language

namespace Sound {
inline constexpr int SOUND_OFF = 0;
inline constexpr int SOUND_ON = 1;
}  // namespace Sound

// Whether a game in progress exists.
namespace SaveGame {
inline constexpr int DATA_NASHI = 0;
inline constexpr int DATA_ARI = 1;
}  // namespace SaveGame

// How the current screen was reached: by a forward move or by the back button.
namespace MoveScreenButton {
inline constexpr int NONE = 0;
inline constexpr int BACK = 1;
}  // namespace MoveScreenButton

// What watching a rewarded video unlocks.
namespace RewardedVideoType {
inline constexpr int HINT = 1;
inline constexpr int ANSWER = 2;
}  // namespace RewardedVideoType

// Lighting states of the mine: lit, dark, glowing.
namespace Kozan {
inline constexpr int AKARUI = 0;
inline constexpr int KURAI = 1;
inline constexpr int HAKKO = 2;
}  // namespace Kozan

// Camera positions that are not screens; keys of the camera table like screen numbers.
namespace CameraPos {
inline constexpr int TITLE = 1;
inline constexpr int CLEAR = 9;
// The second view of the game-clear sequence.
inline constexpr int CLEAR2 = 99;
}  // namespace CameraPos

namespace ThemeColor {
inline constexpr engine::Color COLOR = engine::Color::FromRGBA8(55, 152, 219, 255);
}  // namespace ThemeColor

// Sizes of the tables of the shared game state.
inline constexpr int kEventCount = 100;
inline constexpr int kItemCount = 30;
// The item-state table has room for more items than exist; places 30 to 39 stay NO_ITEM.
inline constexpr int kItemInfoCount = 40;
inline constexpr int kItemSlotCount = 20;
// Item-bar slot value meaning "no item here".
inline constexpr int kEmptySlot = 99;
inline constexpr int kHintCount = 100;
inline constexpr int kNekoDialCount = 6;
inline constexpr int kLanguageCount = 12;
// Screen shown when a game is entered.
inline constexpr int kFirstScreen = 100;

}  // namespace game::Const
