#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/services/Random.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/Const.h"

namespace game {

// Values authored on the application controller that the record copies at start-up.
struct BuildSwitches {
  int setVersionNo = 0;
  int setBuildNo = 0;
  bool setNoAds = false;
};

// How a field of the record lives.
enum class FieldLife {
  Setting,   // stored and kept through a new game: the player's settings and the data version
  Progress,  // stored and wiped by DeleteDataProc: the game in progress
  Run,       // not stored: lives while the process runs
  Gimmick,   // not stored: a gimmick unit's positions, put back by NoSaveGameDataInit
};

// How a stored field is written to the store.
enum class StoredAs {
  Nothing,
  Int,      // an integer under its key
  Float,    // a float under its key
  Flags,    // a flag string under its key (EncodeFlags)
  Digits,   // a digit string under its key (EncodeDigits)
  IntEach,  // one integer per element, each under its own key
};

// The description of one field of the record, for the code that treats every field alike: the
// wipe, the gimmick reset, the dumps of the headless player and the checks of the save format.
struct RecordField {
  std::string_view name;  // the member's name, as dumps print it
  FieldLife life = FieldLife::Run;
  StoredAs stored = StoredAs::Nothing;
  std::string_view key;                    // Int, Float, Flags and Digits
  std::span<const std::string_view> keys;  // IntEach: element i under keys[i]
  // A table (one entry per event, item, slot, hint...) has a short plural name for dumps; a
  // single value has none.
  std::string_view table;
};

namespace detail {
template <std::size_t N>
constexpr std::array<int, N> Filled(int value) {
  std::array<int, N> values{};
  values.fill(value);
  return values;
}
}  // namespace detail

// Everything that outlives a single screen. The application controller owns one record and every
// component reads and writes its fields directly. The arrays are members, so they are allocated
// once with the record and only their elements ever change. A default-constructed record holds
// every field's starting value.
//
// VisitFields describes every field once; whatever treats all fields alike goes through it, so
// a new field is wiped, reset and dumped as soon as it is described (GameState.cpp checks that
// every member is).
//
// The procedures below load the record from the store and save parts of it. Every write to the
// store is followed by a flush, so progress survives the process being killed at any moment.
struct GameState {
  int versionNo = 0;
  int buildNo = 0;
  bool noAds = false;
  int soundOn = Const::Sound::SOUND_ON;
  float musicVolume = 1.0f;
  float effectVolume = 1.0f;
  int language = Const::Language::ENGLISH;
  int saveGameOn = Const::SaveGame::DATA_NASHI;
  bool onNewGame = false;
  bool onAspect34 = false;
  bool onAspect919 = false;
  bool onAspect12 = false;
  // While set, navigation and item buttons ignore taps (camera moves, dial turns, cinema).
  bool onMoveLock = false;

  std::array<bool, Const::kEventCount> eventInfo{};
  std::array<int, Const::kItemInfoCount> itemInfo{};
  // Item number shown in each slot of the item bar, or kEmptySlot.
  std::array<int, Const::kItemSlotCount> itemTBL =
      detail::Filled<Const::kItemSlotCount>(Const::kEmptySlot);
  std::array<bool, Const::kHintCount> hintInfo{};
  std::array<bool, Const::kHintCount> answerInfo{};
  int hintNo = 0;
  // 0 while the title is shown.
  int nowScreenNo = 0;
  int beforeScreenNo = 0;
  int moveScreenButton = Const::MoveScreenButton::NONE;
  bool onDebugMode = false;
  // Developer mode: the hint the next hint board shows instead of the one it would choose, or -1.
  // The board that opens takes it; never saved, so a board lost to a relaunch leaves none behind.
  int developerHintNo = -1;
  bool m_OnDispButtonArea = false;

  // Current positions of the wheels, switches and pieces of each kind of gimmick unit. They are
  // not saved: solved gimmicks stay solved through their event flags. NoSaveGameDataInit puts
  // them back to the starting contents given here.
  std::array<int, 3> shikakeDial3Pass{};
  std::array<int, 4> shikakeDial4Pass{};
  std::array<int, 5> shikakeDial5Pass{};
  std::array<int, 6> shikakeDial6Pass{};
  std::array<int, 3> shikakeSuji3Pass{};
  std::array<int, 4> shikakeSuji4Pass{};
  std::array<int, 5> shikakeSuji5Pass{};
  std::array<int, 6> shikakeSuji6Pass{};
  std::array<int, 4> shikakeMoji4Pass{};
  std::array<int, 5> shikakeMoji5Pass{};
  std::array<int, 4> shikakeRomanSuji4Pass{};
  std::array<int, 3> shikakeZukei3Pass{};
  std::array<int, 4> shikakeZukei4Pass{4, 4, 3, 3};
  std::array<int, 5> shikakeZukei5Pass{};
  std::array<int, 4> shikakeZukei2x2Pass{};
  std::array<int, 4> shikakeZukei2x2SujiPass{};
  std::array<int, 4> shikakeZukeiKaiten4Pass{};
  std::array<int, 4> shikakeNarabikae4Pass{1, 3, 0, 2};
  std::array<int, 5> shikakeNarabikae5Pass{4, 2, 0, 1, 3};
  std::array<int, 5> shikakeToggle5Pass{};
  std::array<int, 2> shikakeTokei2Pass{};
  std::array<int, 5> shikakeSwitch5Pass{};
  std::array<int, 6> shikakeSwitch6Pass{};
  std::array<int, 4> shikakeTakasa4Pass{};
  std::array<int, 5> shikakeTakasa5Pass{};
  std::array<int, 3> shikakeSoroban5x3Pass{};
  // Place i holds the piece lying there (1 to 11) or 0 when empty; solved when place i holds
  // piece i + 1. Eleven places for a 3x4 board: one piece is always off the board.
  std::array<int, 11> shikakePicturePuzzle3x4Pass{7, 5, 9, 11, 2, 8, 1, 0, 3, 10, 4};
  std::array<int, 3> shikakeIroAwase3Pass{};
  std::array<int, 6> shikakeIroAwase6Pass{};

  // The answer of the cat dial, each element 1 to 3; drawn per game (0 until loaded or drawn).
  std::array<int, Const::kNekoDialCount> shikakeNekoDial{};

  // Fills the record from the store; runs once at start-up. The interface language is chosen from
  // deviceLanguage (see LanguageFromDevice) when none is stored.
  void DataLoadProc(engine::KeyValueStore& store, engine::Random& random,
                    const BuildSwitches& build, std::string_view deviceLanguage);

  // Puts every gimmick state array back to its starting contents.
  void NoSaveGameDataInit();

  // Wipes the progress for a new game: events, items, hints and answers are cleared, the folded
  // mission memo is handed out and a new cat-dial answer is drawn. Settings and the data version
  // survive. The caller then marks the saved game as existing.
  void DeleteDataProc(engine::KeyValueStore& store, engine::Random& random);

  // Set event flags and save the event string; nothing is written when they are already set.
  // Event numbers out of range come from damaged content and are ignored.
  void SaveEventInfoProc(engine::KeyValueStore& store, int eventNo);
  void SaveEventInfoProc(engine::KeyValueStore& store, int eventNoA, int eventNoB);
  // Clears an event flag and saves the event string; nothing is written when it is already clear.
  void ClearEventInfoProc(engine::KeyValueStore& store, int eventNo);
  // Mark a hint or an answer as seen, saved the same way as events.
  void SaveHintInfoProc(engine::KeyValueStore& store, int hintNo);
  void SaveAnswerInfoProc(engine::KeyValueStore& store, int hintNo);

  void SaveItemInfoProc(engine::KeyValueStore& store);
  // Saves one item-bar slot; an out-of-range slot is ignored.
  void SaveItemTBLProc(engine::KeyValueStore& store, int slot);
  // When the game view starts no item is selected or zoomed: those go back to held, and the
  // item-state string is saved.
  void NormalizeItemsForGameStart(engine::KeyValueStore& store);

  // Draws a new cat-dial answer, pair by pair, and saves it.
  void SetKaitoNekoDial(engine::KeyValueStore& store, engine::Random& random);
  // Draws one of the nine value pairs 1..3 x 1..3 for elements a and b.
  void SetKaitoNekoDialNumber(engine::Random& random, int elementA, int elementB);
  void SaveNekoDialProc(engine::KeyValueStore& store);

  // The settings, saved by their boards when the player changes them: the sound switch, both
  // volumes (written together), the language; and the saved-game flag.
  void SaveSoundOnProc(engine::KeyValueStore& store);
  void SaveVolumeProc(engine::KeyValueStore& store);
  void SaveLanguageProc(engine::KeyValueStore& store);
  void SaveGameOnProc(engine::KeyValueStore& store);

  // Puts the whole record back to its just-initialised values, as when the game is relaunched
  // inside the same process.
  void ResetRecord();

  // Calls visit(const RecordField&, member pointer) for every field, in declaration order.
  template <class Visitor>
  static constexpr void VisitFields(Visitor&& visit);
  // The description of the field `member`; empty when it is not described.
  template <class T>
  static constexpr RecordField FieldOf(T GameState::*member);

  friend bool operator==(const GameState&, const GameState&) = default;
};

template <class Visitor>
constexpr void GameState::VisitFields(Visitor&& visit) {
  namespace Key = Const::StoreKey;
  using enum FieldLife;
  using enum StoredAs;
  using G = GameState;
  visit(RecordField{"versionNo", Setting, Int, Key::VersionNo}, &G::versionNo);
  visit(RecordField{"buildNo", Run}, &G::buildNo);
  visit(RecordField{"noAds", Run}, &G::noAds);
  visit(RecordField{"soundOn", Setting, Int, Key::SoundOn}, &G::soundOn);
  visit(RecordField{"musicVolume", Setting, Float, Key::MusicVolume}, &G::musicVolume);
  visit(RecordField{"effectVolume", Setting, Float, Key::EffectVolume}, &G::effectVolume);
  visit(RecordField{"language", Setting, Int, Key::Language}, &G::language);
  visit(RecordField{"saveGameOn", Progress, Int, Key::SaveGameOn}, &G::saveGameOn);
  visit(RecordField{"onNewGame", Run}, &G::onNewGame);
  visit(RecordField{"onAspect34", Run}, &G::onAspect34);
  visit(RecordField{"onAspect919", Run}, &G::onAspect919);
  visit(RecordField{"onAspect12", Run}, &G::onAspect12);
  visit(RecordField{"onMoveLock", Run}, &G::onMoveLock);
  visit(RecordField{"eventInfo", Progress, Flags, Key::EventInfo, {}, "events"}, &G::eventInfo);
  visit(RecordField{"itemInfo", Progress, Digits, Key::ItemInfo, {}, "items"}, &G::itemInfo);
  visit(RecordField{"itemTBL", Progress, IntEach, {}, Key::Item, "slots"}, &G::itemTBL);
  visit(RecordField{"hintInfo", Progress, Flags, Key::HintInfo, {}, "hints"}, &G::hintInfo);
  visit(RecordField{"answerInfo", Progress, Flags, Key::AnswerInfo, {}, "answers"}, &G::answerInfo);
  visit(RecordField{"hintNo", Run}, &G::hintNo);
  visit(RecordField{"nowScreenNo", Run}, &G::nowScreenNo);
  visit(RecordField{"beforeScreenNo", Run}, &G::beforeScreenNo);
  visit(RecordField{"moveScreenButton", Run}, &G::moveScreenButton);
  visit(RecordField{"onDebugMode", Run}, &G::onDebugMode);
  visit(RecordField{"developerHintNo", Run}, &G::developerHintNo);
  visit(RecordField{"m_OnDispButtonArea", Run}, &G::m_OnDispButtonArea);
  visit(RecordField{"shikakeDial3Pass", Gimmick}, &G::shikakeDial3Pass);
  visit(RecordField{"shikakeDial4Pass", Gimmick}, &G::shikakeDial4Pass);
  visit(RecordField{"shikakeDial5Pass", Gimmick}, &G::shikakeDial5Pass);
  visit(RecordField{"shikakeDial6Pass", Gimmick}, &G::shikakeDial6Pass);
  visit(RecordField{"shikakeSuji3Pass", Gimmick}, &G::shikakeSuji3Pass);
  visit(RecordField{"shikakeSuji4Pass", Gimmick}, &G::shikakeSuji4Pass);
  visit(RecordField{"shikakeSuji5Pass", Gimmick}, &G::shikakeSuji5Pass);
  visit(RecordField{"shikakeSuji6Pass", Gimmick}, &G::shikakeSuji6Pass);
  visit(RecordField{"shikakeMoji4Pass", Gimmick}, &G::shikakeMoji4Pass);
  visit(RecordField{"shikakeMoji5Pass", Gimmick}, &G::shikakeMoji5Pass);
  visit(RecordField{"shikakeRomanSuji4Pass", Gimmick}, &G::shikakeRomanSuji4Pass);
  visit(RecordField{"shikakeZukei3Pass", Gimmick}, &G::shikakeZukei3Pass);
  visit(RecordField{"shikakeZukei4Pass", Gimmick}, &G::shikakeZukei4Pass);
  visit(RecordField{"shikakeZukei5Pass", Gimmick}, &G::shikakeZukei5Pass);
  visit(RecordField{"shikakeZukei2x2Pass", Gimmick}, &G::shikakeZukei2x2Pass);
  visit(RecordField{"shikakeZukei2x2SujiPass", Gimmick}, &G::shikakeZukei2x2SujiPass);
  visit(RecordField{"shikakeZukeiKaiten4Pass", Gimmick}, &G::shikakeZukeiKaiten4Pass);
  visit(RecordField{"shikakeNarabikae4Pass", Gimmick}, &G::shikakeNarabikae4Pass);
  visit(RecordField{"shikakeNarabikae5Pass", Gimmick}, &G::shikakeNarabikae5Pass);
  visit(RecordField{"shikakeToggle5Pass", Gimmick}, &G::shikakeToggle5Pass);
  visit(RecordField{"shikakeTokei2Pass", Gimmick}, &G::shikakeTokei2Pass);
  visit(RecordField{"shikakeSwitch5Pass", Gimmick}, &G::shikakeSwitch5Pass);
  visit(RecordField{"shikakeSwitch6Pass", Gimmick}, &G::shikakeSwitch6Pass);
  visit(RecordField{"shikakeTakasa4Pass", Gimmick}, &G::shikakeTakasa4Pass);
  visit(RecordField{"shikakeTakasa5Pass", Gimmick}, &G::shikakeTakasa5Pass);
  visit(RecordField{"shikakeSoroban5x3Pass", Gimmick}, &G::shikakeSoroban5x3Pass);
  visit(RecordField{"shikakePicturePuzzle3x4Pass", Gimmick}, &G::shikakePicturePuzzle3x4Pass);
  visit(RecordField{"shikakeIroAwase3Pass", Gimmick}, &G::shikakeIroAwase3Pass);
  visit(RecordField{"shikakeIroAwase6Pass", Gimmick}, &G::shikakeIroAwase6Pass);
  visit(RecordField{"shikakeNekoDial", Progress, Digits, Key::NekoDial}, &G::shikakeNekoDial);
}

template <class T>
constexpr RecordField GameState::FieldOf(T GameState::*member) {
  RecordField found;
  VisitFields([&](const RecordField& field, auto candidate) {
    if constexpr (std::is_same_v<decltype(candidate), T GameState::*>) {
      if (candidate == member) found = field;
    }
  });
  return found;
}

// The stored flag string: one character per element, '1' for true and '0' for false.
std::string EncodeFlags(std::span<const bool> flags);
// Element i becomes true exactly when character i is '1'; places past the end become false.
void DecodeFlags(std::string_view text, std::span<bool> flags);

// The stored digit string: one decimal digit per element. A value without a single digit cannot
// be any stored state and is written as '0', so that every element keeps its place.
std::string EncodeDigits(std::span<const int> digits);
// Element i becomes the digit at character i; a place past the end or holding anything but a
// digit takes fallback.
void DecodeDigits(std::string_view text, std::span<int> digits, int fallback);

}  // namespace game
