#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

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

// One gimmick state array seen by name, for dumps and for resetting them all alike.
struct GimmickArrayView {
  std::string_view name;
  std::span<int> values;
};

inline constexpr std::size_t kGimmickArrayCount = 29;

// Everything that outlives a single screen. The application controller owns one record and every
// component reads and writes its fields directly. The arrays are members, so they are allocated
// once with the record and only their elements ever change.
//
// The procedures below load the record from the store and save parts of it. Every write to the
// store is followed by a flush, so progress survives the process being killed at any moment.
struct GameState {
  GameState();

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
  std::array<int, Const::kItemSlotCount> itemTBL{};
  std::array<bool, Const::kHintCount> hintInfo{};
  std::array<bool, Const::kHintCount> answerInfo{};
  int hintNo = 0;
  // 0 while the title is shown.
  int nowScreenNo = 0;
  int beforeScreenNo = 0;
  int moveScreenButton = Const::MoveScreenButton::NONE;
  bool onDebugMode = false;
  bool m_OnDispButtonArea = false;

  // Current positions of the wheels, switches and pieces of each kind of gimmick unit. They are
  // not saved: solved gimmicks stay solved through their event flags. NoSaveGameDataInit sets
  // their starting contents.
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
  std::array<int, 4> shikakeZukei4Pass{};
  std::array<int, 5> shikakeZukei5Pass{};
  std::array<int, 4> shikakeZukei2x2Pass{};
  std::array<int, 4> shikakeZukei2x2SujiPass{};
  std::array<int, 4> shikakeZukeiKaiten4Pass{};
  std::array<int, 4> shikakeNarabikae4Pass{};
  std::array<int, 5> shikakeNarabikae5Pass{};
  std::array<int, 5> shikakeToggle5Pass{};
  std::array<int, 2> shikakeTokei2Pass{};
  std::array<int, 5> shikakeSwitch5Pass{};
  std::array<int, 6> shikakeSwitch6Pass{};
  std::array<int, 4> shikakeTakasa4Pass{};
  std::array<int, 5> shikakeTakasa5Pass{};
  std::array<int, 3> shikakeSoroban5x3Pass{};
  // Place i holds the piece lying there (1 to 11) or 0 when empty; solved when place i holds
  // piece i + 1. Eleven places for a 3x4 board: one piece is always off the board.
  std::array<int, 11> shikakePicturePuzzle3x4Pass{};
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

  // Puts the whole record back to its just-initialised values, as when the game is relaunched
  // inside the same process.
  void ResetRecord();

  std::array<GimmickArrayView, kGimmickArrayCount> GimmickArrays();

  friend bool operator==(const GameState&, const GameState&) = default;
};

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
