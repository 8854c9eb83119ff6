/*
 * Loads, checks, resets and saves the game record, taking keys, encodings and lifetimes from the
 * field descriptions in GameState::VisitFields. Compile-time checks make sure that those
 * descriptions are consistent and cover the whole record. DataLoadProc has to run before progress
 * is saved, because flag and digit tables are written whole and would replace the stored text with
 * starting values. Numbers read for sound, items, language and the dial are brought into range,
 * and the methods that write to the store flush it before they return.
 */
#include "game/core/GameState.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include "game/core/Language.h"

namespace game {
namespace {

namespace State = Const::ItemInfo;

// The one record of starting values: what a new record holds, what the wipe and the gimmick reset
// put back.
constexpr GameState kFresh{};

// Gives the type behind a pointer to a GameState member. The general template has no body, so any
// other type fails to compile.
template <class>
struct MemberOf;
template <class T>
struct MemberOf<T GameState::*> {
  using type = T;
};
template <class>
inline constexpr bool kIsArray = false;
template <class T, std::size_t N>
inline constexpr bool kIsArray<std::array<T, N>> = true;

// Whether a field's description fits its member: a stored kind suits the member's type, exactly
// the stored fields have keys, only tables have a table name.
template <class T>
constexpr bool DescriptionFits(const RecordField& field) {
  const bool stored = field.life == FieldLife::Setting || field.life == FieldLife::Progress;
  // Stored lifetimes need a storage kind and the others must have none, so two equal values here
  // mean a mismatch.
  if (stored == (field.stored == StoredAs::Nothing)) return false;
  if (!field.table.empty() && !kIsArray<T>) return false;
  // A list of keys goes with IntEach alone; the next test wants a single key for exactly the other
  // stored kinds.
  if ((field.stored == StoredAs::IntEach) != !field.keys.empty()) return false;
  if (field.key.empty() != (field.stored == StoredAs::Nothing || field.stored == StoredAs::IntEach))
    return false;
  switch (field.stored) {
    case StoredAs::Nothing:
      return true;
    case StoredAs::Int:
      return std::is_same_v<T, int>;
    case StoredAs::Float:
      return std::is_same_v<T, float>;
    case StoredAs::Flags:
      // The branch is `if constexpr` because only arrays have a value_type; a plain member falls
      // through to false.
      if constexpr (kIsArray<T>) return std::is_same_v<typename T::value_type, bool>;
      return false;
    case StoredAs::Digits:
      if constexpr (kIsArray<T>) return std::is_same_v<typename T::value_type, int>;
      return false;
    case StoredAs::IntEach:
      if constexpr (kIsArray<T>) {
        // One key per element, so that loops indexing the keys by slot cannot run past their end.
        return std::is_same_v<typename T::value_type, int> && field.keys.size() == T{}.size();
      }
      return false;
  }
  return false;
}

// Counted first so that the checks below can collect into arrays: a vector in a constant
// expression needs a newer C++ library than some builds have.
struct DescriptionCounts {
  std::size_t names = 0;
  std::size_t keys = 0;
};

constexpr DescriptionCounts CountDescriptions() {
  DescriptionCounts counts;
  GameState::VisitFields([&](const RecordField& field, auto) {
    ++counts.names;
    counts.keys += (field.key.empty() ? 0 : 1) + field.keys.size();
  });
  return counts;
}

// Compares each pair once; lists of no or one entry count as different.
template <std::size_t N>
constexpr bool AllDifferent(const std::array<std::string_view, N>& v) {
  for (std::size_t i = 0; i < N; ++i)
    for (std::size_t j = i + 1; j < N; ++j)
      if (v[i] == v[j]) return false;
  return true;
}

constexpr bool EveryDescriptionFits() {
  // The counts have to be constants, as they size the two arrays filled by the second visit.
  constexpr DescriptionCounts counts = CountDescriptions();
  bool fits = true;
  std::array<std::string_view, counts.names> names{};
  std::array<std::string_view, counts.keys> keys{};
  std::size_t nameCount = 0;
  std::size_t keyCount = 0;
  GameState::VisitFields([&](const RecordField& field, auto member) {
    fits = fits && DescriptionFits<typename MemberOf<decltype(member)>::type>(field);
    names[nameCount++] = field.name;
    if (!field.key.empty()) keys[keyCount++] = field.key;
    for (const std::string_view key : field.keys) keys[keyCount++] = key;
  });
  // Two fields with the same key would overwrite each other in the store, so a repeated key stops
  // the build.
  return fits && AllDifferent(names) && AllDifferent(keys);
}
static_assert(EveryDescriptionFits(), "a field of the record is described inconsistently");

// Every member must be described: the record is an aggregate, so its members can be counted as
// the most initialisers a brace initialisation takes.
struct AnyInit {
  // Converts to whatever type is asked for, so one object can stand in for the initialiser of any
  // member.
  template <class T>
  constexpr operator T() const noexcept {
    return T{};
  }
};
// True when T can be brace-initialised with as many values as there are indices; the comma
// expression merely repeats AnyInit once per index.
template <class T, std::size_t... I>
constexpr bool BracesWith(std::index_sequence<I...>) {
  return requires {
    T{(void(I), AnyInit{})...};
  };
}
// Tries one initialiser more at each step and stops at the first count that fails. For a struct of
// three members 1, 2 and 3 succeed, 4 fails, and the result is 3.
template <class T, std::size_t N = 0>
constexpr std::size_t MemberCount() {
  if constexpr (BracesWith<T>(std::make_index_sequence<N + 1>{})) {
    return MemberCount<T, N + 1>();
  } else {
    return N;
  }
}
constexpr std::size_t DescribedCount() {
  std::size_t count = 0;
  GameState::VisitFields([&](const RecordField&, auto) { ++count; });
  return count;
}
static_assert(MemberCount<GameState>() == DescribedCount(),
              "every member of GameState must be described in GameState::VisitFields");

// The store key of a field with one key.
template <auto Member>
constexpr std::string_view KeyOf() {
  constexpr RecordField field = GameState::FieldOf(Member);
  // A field with a key per element has no single key and is refused here at compile time.
  static_assert(!field.key.empty());
  return field.key;
}

// The overloads pick the encoding by the member's type, which DescriptionFits has already matched
// to the stored kind.
void WriteStored(engine::KeyValueStore& store, const RecordField& field, int value) {
  store.SetInt(field.key, value);
}
void WriteStored(engine::KeyValueStore& store, const RecordField& field, float value) {
  store.SetFloat(field.key, value);
}
template <std::size_t N>
void WriteStored(engine::KeyValueStore& store, const RecordField& field,
                 const std::array<bool, N>& flags) {
  store.SetString(field.key, EncodeFlags(flags));
}
template <std::size_t N>
void WriteStored(engine::KeyValueStore& store, const RecordField& field,
                 const std::array<int, N>& values) {
  // A table of ints has two stored forms, and only the description tells them apart: a key per
  // element, or one string of digits.
  if (field.stored == StoredAs::IntEach) {
    for (std::size_t i = 0; i < N; ++i) store.SetInt(field.keys[i], values[i]);
  } else {
    store.SetString(field.key, EncodeDigits(values));
  }
}

// Writes a stored field under its key or keys, as its description says; the caller flushes.
template <auto Member>
void Write(engine::KeyValueStore& store, const GameState& state) {
  static constexpr RecordField field = GameState::FieldOf(Member);
  static_assert(field.stored != StoredAs::Nothing);
  WriteStored(store, field, state.*Member);
}

void DeleteStored(engine::KeyValueStore& store, const RecordField& field) {
  // A stored field has either one key or a list, so just one of these two steps deletes anything.
  if (!field.key.empty()) store.DeleteKey(field.key);
  for (const std::string_view key : field.keys) store.DeleteKey(key);
}

// The nine value pairs of one cat-dial draw, indexed by the drawn number 0 to 8.
constexpr std::array<std::array<int, 2>, 9> kNekoDialPairs = {{
    {3, 1},
    {2, 2},
    {1, 3},
    {1, 1},
    {3, 3},
    {1, 2},
    {2, 3},
    {3, 2},
    {2, 1},
}};

// The sign is tested first, so the cast only sees values it leaves unchanged.
bool InRange(int index, std::size_t size) {
  return index >= 0 && static_cast<std::size_t>(index) < size;
}

// Accepts 0 to 5 and 9.
bool IsItemState(int value) {
  return (value >= State::NO_ITEM && value <= State::ZOOM_ITEM) || value == State::DELETE_ITEM;
}

// Accepts the item numbers 0 to 29 and the empty mark 99.
bool IsSlotValue(int value) {
  return value == Const::kEmptySlot || (value >= 0 && value < Const::kItemCount);
}

// Exactly six characters, each from 1 to 3: "312213" passes, "31221" and "312214" do not.
bool IsNekoDialText(std::string_view text) {
  return text.size() == Const::kNekoDialCount &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '3'; });
}

float LoadVolume(const engine::KeyValueStore& store, std::string_view key) {
  const float volume = store.GetFloat(key, 1.0f);
  // NaN has to be caught apart, because clamp would hand it back unchanged. Otherwise 1.7 becomes
  // 1 and -0.2 becomes 0.
  return std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f);
}

// Sets flags[index] and saves the flag string, unless it is out of range or already set.
void SetFlagAndSave(engine::KeyValueStore& store, std::string_view key, std::span<bool> flags,
                    int index) {
  // Returning early spares a repeated event another write and flush.
  if (!InRange(index, flags.size()) || flags[static_cast<std::size_t>(index)]) return;
  flags[static_cast<std::size_t>(index)] = true;
  store.SetString(key, EncodeFlags(flags));
  store.Flush();
}

}  // namespace

// Character i stands for flag i: on, off, on becomes "101".
std::string EncodeFlags(std::span<const bool> flags) {
  std::string text(flags.size(), '0');
  for (std::size_t i = 0; i < flags.size(); ++i) {
    if (flags[i]) text[i] = '1';
  }
  return text;
}

// Text of another length still loads: missing characters mean off and extra ones are ignored, so
// "11" read into four flags gives on, on, off, off.
void DecodeFlags(std::string_view text, std::span<bool> flags) {
  for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = i < text.size() && text[i] == '1';
}

// Each number takes exactly one character, which keeps position and index equal. A number outside
// 0 to 9 is written as 0, so 3, 12, 9 becomes "309".
std::string EncodeDigits(std::span<const int> digits) {
  std::string text(digits.size(), '0');
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (digits[i] >= 0 && digits[i] <= 9) text[i] = static_cast<char>('0' + digits[i]);
  }
  return text;
}

// A missing character or one that is no digit gives the fallback: "4x" read into three numbers
// with fallback 0 gives 4, 0, 0.
void DecodeDigits(std::string_view text, std::span<int> digits, int fallback) {
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const bool isDigit = i < text.size() && text[i] >= '0' && text[i] <= '9';
    digits[i] = isDigit ? text[i] - '0' : fallback;
  }
}

void GameState::DataLoadProc(engine::KeyValueStore& store, engine::Random& random,
                             const BuildSwitches& build, std::string_view deviceLanguage) {
  using G = GameState;
  // A data version is only ever raised, so that a newer save is never mistaken for an old one.
  const bool versionStored = store.HasKey(KeyOf<&G::versionNo>());
  versionNo = versionStored ? store.GetInt(KeyOf<&G::versionNo>()) : build.setVersionNo;
  // With a build version of 3, a stored 2 is raised to 3 and written, while a stored 5 stays and
  // nothing is written.
  if (!versionStored || versionNo < build.setVersionNo) {
    versionNo = build.setVersionNo;
    Write<&G::versionNo>(store, *this);
    store.Flush();
  }

  // These two come from the build on every start, not from the store.
  buildNo = build.setBuildNo;
  noAds = build.setNoAds;

  soundOn = store.GetInt(KeyOf<&G::soundOn>(), Const::Sound::SOUND_ON);
  // Any stored number other than "off" counts as on.
  if (soundOn != Const::Sound::SOUND_OFF) soundOn = Const::Sound::SOUND_ON;
  musicVolume = LoadVolume(store, KeyOf<&G::musicVolume>());
  effectVolume = LoadVolume(store, KeyOf<&G::effectVolume>());
  // Only a clear "a game exists" offers to continue; anything else starts afresh.
  saveGameOn = store.GetInt(KeyOf<&G::saveGameOn>(), Const::SaveGame::DATA_NASHI) ==
                       Const::SaveGame::DATA_ARI
                   ? Const::SaveGame::DATA_ARI
                   : Const::SaveGame::DATA_NASHI;

  DecodeFlags(store.GetString(KeyOf<&G::eventInfo>()), eventInfo);

  DecodeDigits(store.GetString(KeyOf<&G::itemInfo>()), itemInfo, State::NO_ITEM);
  // A valid digit may still name no state, such as 7; it becomes "no item".
  for (int& state : itemInfo) {
    if (!IsItemState(state)) state = State::NO_ITEM;
  }

  static constexpr RecordField kSlots = FieldOf(&G::itemTBL);
  for (std::size_t slot = 0; slot < itemTBL.size(); ++slot) {
    // A missing key and a number that is no item, such as 30, both give an empty slot, so later
    // code can use the rest as item numbers.
    const int value = store.GetInt(kSlots.keys[slot], Const::kEmptySlot);
    itemTBL[slot] = IsSlotValue(value) ? value : Const::kEmptySlot;
  }

  DecodeFlags(store.GetString(KeyOf<&G::hintInfo>()), hintInfo);
  DecodeFlags(store.GetString(KeyOf<&G::answerInfo>()), answerInfo);

  // The device choice is not stored: it is made again on every start until the player picks one.
  language = store.GetInt(KeyOf<&G::language>(), -1);
  // The default of -1 is out of range on purpose: a missing key and an unknown number such as 12
  // take the same path to the device language.
  if (language < 0 || language >= Const::kLanguageCount) {
    language = LanguageFromDevice(deviceLanguage);
  }

  if (const std::string dial = store.GetString(KeyOf<&G::shikakeNekoDial>());
      IsNekoDialText(dial)) {
    // The text has been checked, so the fallback is not reached. In the other branch the new
    // answer is saved as it is drawn, and the next start reads the same one.
    DecodeDigits(dial, shikakeNekoDial, 1);
  } else {
    SetKaitoNekoDial(store, random);
  }

  store.Flush();
}

// Works on memory alone; the store, the settings and the progress fields are left as they are.
void GameState::NoSaveGameDataInit() {
  VisitFields([this](const RecordField& field, auto member) {
    if (field.life == FieldLife::Gimmick) this->*member = kFresh.*member;
  });
}

// Starts a new game's data and leaves the settings alone. The wipe has to come first: the memo and
// the dial answer set after it are progress fields too, and it would clear them.
void GameState::DeleteDataProc(engine::KeyValueStore& store, engine::Random& random) {
  // Every piece of progress goes, in the store and in the record: the saved-game flag, the
  // events, items, item bar, hints, answers and the cat-dial answer.
  VisitFields([&](const RecordField& field, auto member) {
    if (field.life != FieldLife::Progress) return;
    DeleteStored(store, field);
    this->*member = kFresh.*member;
  });

  NoSaveGameDataInit();

  // Every new game begins with the folded mission memo in the first slot.
  itemInfo[Const::Item::MISSION_MEMO_CLOSE] = State::GET_ITEM;
  itemTBL[0] = Const::Item::MISSION_MEMO_CLOSE;
  SaveItemInfoProc(store);
  // Writing slot 0 is enough, since the keys of the other slots were deleted above and a missing
  // key loads as empty.
  SaveItemTBLProc(store, 0);

  SetKaitoNekoDial(store, random);

  store.Flush();
}

void GameState::SaveEventInfoProc(engine::KeyValueStore& store, int eventNo) {
  SetFlagAndSave(store, KeyOf<&GameState::eventInfo>(), eventInfo, eventNo);
}

// Sets two events with a single write, so both reach the store in the same string. A number that
// is out of range or already set is skipped without holding back the other.
void GameState::SaveEventInfoProc(engine::KeyValueStore& store, int eventNoA, int eventNoB) {
  bool changed = false;
  for (const int eventNo : {eventNoA, eventNoB}) {
    if (InRange(eventNo, eventInfo.size()) && !eventInfo[static_cast<std::size_t>(eventNo)]) {
      eventInfo[static_cast<std::size_t>(eventNo)] = true;
      changed = true;
    }
  }
  if (!changed) return;
  Write<&GameState::eventInfo>(store, *this);
  store.Flush();
}

// Clearing an event that is not set writes nothing.
void GameState::ClearEventInfoProc(engine::KeyValueStore& store, int eventNo) {
  if (!InRange(eventNo, eventInfo.size()) || !eventInfo[static_cast<std::size_t>(eventNo)]) return;
  eventInfo[static_cast<std::size_t>(eventNo)] = false;
  Write<&GameState::eventInfo>(store, *this);
  store.Flush();
}

void GameState::SaveHintInfoProc(engine::KeyValueStore& store, int hint) {
  SetFlagAndSave(store, KeyOf<&GameState::hintInfo>(), hintInfo, hint);
}

void GameState::SaveAnswerInfoProc(engine::KeyValueStore& store, int hint) {
  SetFlagAndSave(store, KeyOf<&GameState::answerInfo>(), answerInfo, hint);
}

void GameState::SaveItemInfoProc(engine::KeyValueStore& store) {
  Write<&GameState::itemInfo>(store, *this);
  store.Flush();
}

// Each slot has its own key, so a change to several slots needs a call for each. A slot out of
// range is ignored.
void GameState::SaveItemTBLProc(engine::KeyValueStore& store, int slot) {
  if (!InRange(slot, itemTBL.size())) return;
  static constexpr RecordField kSlots = FieldOf(&GameState::itemTBL);
  const auto index = static_cast<std::size_t>(slot);
  store.SetInt(kSlots.keys[index], itemTBL[index]);
  store.Flush();
}

// Being selected or zoomed does not carry over into a newly entered game: states 2 and 5 become 1,
// and 0, 3, 4 and 9 stay. The table is saved even if nothing changed.
void GameState::NormalizeItemsForGameStart(engine::KeyValueStore& store) {
  for (int& state : itemInfo) {
    if (state == State::SELECT_ITEM || state == State::ZOOM_ITEM) state = State::GET_ITEM;
  }
  SaveItemInfoProc(store);
}

// The six numbers are three separate draws of a pair, for places 0 and 1, 2 and 3, 4 and 5; they
// are saved once, after the last draw.
void GameState::SetKaitoNekoDial(engine::KeyValueStore& store, engine::Random& random) {
  SetKaitoNekoDialNumber(random, 0, 1);
  SetKaitoNekoDialNumber(random, 2, 3);
  SetKaitoNekoDialNumber(random, 4, 5);
  SaveNekoDialProc(store);
}

void GameState::SetKaitoNekoDialNumber(engine::Random& random, int elementA, int elementB) {
  if (!InRange(elementA, shikakeNekoDial.size()) || !InRange(elementB, shikakeNekoDial.size())) {
    return;
  }
  // The drawn number picks a row: 4 gives 3 and 3, 5 gives 1 and 2. The rows hold only 1 to 3, so
  // the saved text passes IsNekoDialText at the next load.
  const int drawn = random.Range(0, static_cast<int>(kNekoDialPairs.size()) - 1);
  const std::array<int, 2>& pair = kNekoDialPairs[static_cast<std::size_t>(drawn)];
  shikakeNekoDial[static_cast<std::size_t>(elementA)] = pair[0];
  shikakeNekoDial[static_cast<std::size_t>(elementB)] = pair[1];
}

void GameState::SaveNekoDialProc(engine::KeyValueStore& store) {
  Write<&GameState::shikakeNekoDial>(store, *this);
  store.Flush();
}

void GameState::SaveSoundOnProc(engine::KeyValueStore& store) {
  Write<&GameState::soundOn>(store, *this);
  store.Flush();
}

// The volumes have separate keys but share one flush.
void GameState::SaveVolumeProc(engine::KeyValueStore& store) {
  Write<&GameState::musicVolume>(store, *this);
  Write<&GameState::effectVolume>(store, *this);
  store.Flush();
}

// Once written, the language counts as the player's choice, and later starts no longer ask the
// device.
void GameState::SaveLanguageProc(engine::KeyValueStore& store) {
  Write<&GameState::language>(store, *this);
  store.Flush();
}

void GameState::SaveGameOnProc(engine::KeyValueStore& store) {
  Write<&GameState::saveGameOn>(store, *this);
  store.Flush();
}

// Resets memory only; the store keeps its data, and the next DataLoadProc reads it back.
void GameState::ResetRecord() {
  // Assignment copies element by element: the arrays stay the same objects.
  *this = kFresh;
}

}  // namespace game
