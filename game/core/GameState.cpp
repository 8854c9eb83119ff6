#include "game/core/GameState.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "game/core/Language.h"

namespace game {
namespace {

namespace Key = Const::StoreKey;
namespace State = Const::ItemInfo;

// Starting positions of the gimmick units that do not start at all zeros.
constexpr std::array<int, 4> kZukei4Start = {4, 4, 3, 3};
constexpr std::array<int, 4> kNarabikae4Start = {1, 3, 0, 2};
constexpr std::array<int, 5> kNarabikae5Start = {4, 2, 0, 1, 3};
constexpr std::array<int, 11> kPicturePuzzleStart = {7, 5, 9, 11, 2, 8, 1, 0, 3, 10, 4};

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

bool InRange(int index, std::size_t size) {
  return index >= 0 && static_cast<std::size_t>(index) < size;
}

bool IsItemState(int value) {
  return (value >= State::NO_ITEM && value <= State::ZOOM_ITEM) || value == State::DELETE_ITEM;
}

bool IsSlotValue(int value) {
  return value == Const::kEmptySlot || (value >= 0 && value < Const::kItemCount);
}

bool IsNekoDialText(std::string_view text) {
  return text.size() == Const::kNekoDialCount &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '3'; });
}

float LoadVolume(const engine::KeyValueStore& store, std::string_view key) {
  const float volume = store.GetFloat(key, 1.0f);
  return std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f);
}

// Sets flags[index] and saves the flag string, unless it is out of range or already set.
void SetFlagAndSave(engine::KeyValueStore& store, std::string_view key, std::span<bool> flags,
                    int index) {
  if (!InRange(index, flags.size()) || flags[static_cast<std::size_t>(index)]) return;
  flags[static_cast<std::size_t>(index)] = true;
  store.SetString(key, EncodeFlags(flags));
  store.Flush();
}

}  // namespace

std::string EncodeFlags(std::span<const bool> flags) {
  std::string text(flags.size(), '0');
  for (std::size_t i = 0; i < flags.size(); ++i) {
    if (flags[i]) text[i] = '1';
  }
  return text;
}

void DecodeFlags(std::string_view text, std::span<bool> flags) {
  for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = i < text.size() && text[i] == '1';
}

std::string EncodeDigits(std::span<const int> digits) {
  std::string text(digits.size(), '0');
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (digits[i] >= 0 && digits[i] <= 9) text[i] = static_cast<char>('0' + digits[i]);
  }
  return text;
}

void DecodeDigits(std::string_view text, std::span<int> digits, int fallback) {
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const bool isDigit = i < text.size() && text[i] >= '0' && text[i] <= '9';
    digits[i] = isDigit ? text[i] - '0' : fallback;
  }
}

GameState::GameState() {
  itemTBL.fill(Const::kEmptySlot);
  NoSaveGameDataInit();
}

void GameState::DataLoadProc(engine::KeyValueStore& store, engine::Random& random,
                             const BuildSwitches& build, std::string_view deviceLanguage) {
  // A data version is only ever raised, so that a newer save is never mistaken for an old one.
  const bool versionStored = store.HasKey(Key::VersionNo);
  versionNo = versionStored ? store.GetInt(Key::VersionNo) : build.setVersionNo;
  if (!versionStored || versionNo < build.setVersionNo) {
    versionNo = build.setVersionNo;
    store.SetInt(Key::VersionNo, versionNo);
    store.Flush();
  }

  buildNo = build.setBuildNo;
  noAds = build.setNoAds;

  soundOn = store.GetInt(Key::SoundOn, Const::Sound::SOUND_ON);
  if (soundOn != Const::Sound::SOUND_OFF) soundOn = Const::Sound::SOUND_ON;
  musicVolume = LoadVolume(store, Key::MusicVolume);
  effectVolume = LoadVolume(store, Key::EffectVolume);
  // Only a clear "a game exists" offers to continue; anything else starts afresh.
  saveGameOn =
      store.GetInt(Key::SaveGameOn, Const::SaveGame::DATA_NASHI) == Const::SaveGame::DATA_ARI
          ? Const::SaveGame::DATA_ARI
          : Const::SaveGame::DATA_NASHI;

  DecodeFlags(store.GetString(Key::EventInfo), eventInfo);

  DecodeDigits(store.GetString(Key::ItemInfo), itemInfo, State::NO_ITEM);
  for (int& state : itemInfo) {
    if (!IsItemState(state)) state = State::NO_ITEM;
  }

  for (std::size_t slot = 0; slot < itemTBL.size(); ++slot) {
    const int value = store.GetInt(Key::Item[slot], Const::kEmptySlot);
    itemTBL[slot] = IsSlotValue(value) ? value : Const::kEmptySlot;
  }

  DecodeFlags(store.GetString(Key::HintInfo), hintInfo);
  DecodeFlags(store.GetString(Key::AnswerInfo), answerInfo);

  // The device choice is not stored: it is made again on every start until the player picks one.
  language = store.GetInt(Key::Language, -1);
  if (language < 0 || language >= Const::kLanguageCount) {
    language = LanguageFromDevice(deviceLanguage);
  }

  if (const std::string dial = store.GetString(Key::NekoDial); IsNekoDialText(dial)) {
    DecodeDigits(dial, shikakeNekoDial, 1);
  } else {
    SetKaitoNekoDial(store, random);
  }

  store.Flush();
}

void GameState::NoSaveGameDataInit() {
  for (const GimmickArrayView& gimmick : GimmickArrays()) {
    std::fill(gimmick.values.begin(), gimmick.values.end(), 0);
  }
  shikakeZukei4Pass = kZukei4Start;
  shikakeNarabikae4Pass = kNarabikae4Start;
  shikakeNarabikae5Pass = kNarabikae5Start;
  shikakePicturePuzzle3x4Pass = kPicturePuzzleStart;
}

void GameState::DeleteDataProc(engine::KeyValueStore& store, engine::Random& random) {
  store.DeleteKey(Key::SaveGameOn);
  saveGameOn = Const::SaveGame::DATA_NASHI;
  store.DeleteKey(Key::EventInfo);
  eventInfo.fill(false);
  store.DeleteKey(Key::ItemInfo);
  itemInfo.fill(State::NO_ITEM);
  for (std::size_t slot = 0; slot < itemTBL.size(); ++slot) {
    itemTBL[slot] = Const::kEmptySlot;
    store.DeleteKey(Key::Item[slot]);
  }
  store.DeleteKey(Key::HintInfo);
  hintInfo.fill(false);
  store.DeleteKey(Key::AnswerInfo);
  answerInfo.fill(false);

  NoSaveGameDataInit();

  // Every new game begins with the folded mission memo in the first slot.
  itemInfo[Const::Item::MISSION_MEMO_CLOSE] = State::GET_ITEM;
  itemTBL[0] = Const::Item::MISSION_MEMO_CLOSE;
  SaveItemInfoProc(store);
  SaveItemTBLProc(store, 0);

  store.DeleteKey(Key::NekoDial);
  SetKaitoNekoDial(store, random);

  store.Flush();
}

void GameState::SaveEventInfoProc(engine::KeyValueStore& store, int eventNo) {
  SetFlagAndSave(store, Key::EventInfo, eventInfo, eventNo);
}

void GameState::SaveEventInfoProc(engine::KeyValueStore& store, int eventNoA, int eventNoB) {
  bool changed = false;
  for (const int eventNo : {eventNoA, eventNoB}) {
    if (InRange(eventNo, eventInfo.size()) && !eventInfo[static_cast<std::size_t>(eventNo)]) {
      eventInfo[static_cast<std::size_t>(eventNo)] = true;
      changed = true;
    }
  }
  if (!changed) return;
  store.SetString(Key::EventInfo, EncodeFlags(eventInfo));
  store.Flush();
}

void GameState::ClearEventInfoProc(engine::KeyValueStore& store, int eventNo) {
  if (!InRange(eventNo, eventInfo.size()) || !eventInfo[static_cast<std::size_t>(eventNo)]) return;
  eventInfo[static_cast<std::size_t>(eventNo)] = false;
  store.SetString(Key::EventInfo, EncodeFlags(eventInfo));
  store.Flush();
}

void GameState::SaveHintInfoProc(engine::KeyValueStore& store, int hint) {
  SetFlagAndSave(store, Key::HintInfo, hintInfo, hint);
}

void GameState::SaveAnswerInfoProc(engine::KeyValueStore& store, int hint) {
  SetFlagAndSave(store, Key::AnswerInfo, answerInfo, hint);
}

void GameState::SaveItemInfoProc(engine::KeyValueStore& store) {
  store.SetString(Key::ItemInfo, EncodeDigits(itemInfo));
  store.Flush();
}

void GameState::SaveItemTBLProc(engine::KeyValueStore& store, int slot) {
  if (!InRange(slot, itemTBL.size())) return;
  store.SetInt(Key::Item[static_cast<std::size_t>(slot)], itemTBL[static_cast<std::size_t>(slot)]);
  store.Flush();
}

void GameState::NormalizeItemsForGameStart(engine::KeyValueStore& store) {
  for (int& state : itemInfo) {
    if (state == State::SELECT_ITEM || state == State::ZOOM_ITEM) state = State::GET_ITEM;
  }
  SaveItemInfoProc(store);
}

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
  const int drawn = random.Range(0, static_cast<int>(kNekoDialPairs.size()) - 1);
  const std::array<int, 2>& pair = kNekoDialPairs[static_cast<std::size_t>(drawn)];
  shikakeNekoDial[static_cast<std::size_t>(elementA)] = pair[0];
  shikakeNekoDial[static_cast<std::size_t>(elementB)] = pair[1];
}

void GameState::SaveNekoDialProc(engine::KeyValueStore& store) {
  store.SetString(Key::NekoDial, EncodeDigits(shikakeNekoDial));
  store.Flush();
}

void GameState::ResetRecord() {
  // Assignment copies element by element: the arrays stay the same objects.
  *this = GameState{};
}

std::array<GimmickArrayView, kGimmickArrayCount> GameState::GimmickArrays() {
  return {{
      {"shikakeDial3Pass", shikakeDial3Pass},
      {"shikakeDial4Pass", shikakeDial4Pass},
      {"shikakeDial5Pass", shikakeDial5Pass},
      {"shikakeDial6Pass", shikakeDial6Pass},
      {"shikakeSuji3Pass", shikakeSuji3Pass},
      {"shikakeSuji4Pass", shikakeSuji4Pass},
      {"shikakeSuji5Pass", shikakeSuji5Pass},
      {"shikakeSuji6Pass", shikakeSuji6Pass},
      {"shikakeMoji4Pass", shikakeMoji4Pass},
      {"shikakeMoji5Pass", shikakeMoji5Pass},
      {"shikakeRomanSuji4Pass", shikakeRomanSuji4Pass},
      {"shikakeZukei3Pass", shikakeZukei3Pass},
      {"shikakeZukei4Pass", shikakeZukei4Pass},
      {"shikakeZukei5Pass", shikakeZukei5Pass},
      {"shikakeZukei2x2Pass", shikakeZukei2x2Pass},
      {"shikakeZukei2x2SujiPass", shikakeZukei2x2SujiPass},
      {"shikakeZukeiKaiten4Pass", shikakeZukeiKaiten4Pass},
      {"shikakeNarabikae4Pass", shikakeNarabikae4Pass},
      {"shikakeNarabikae5Pass", shikakeNarabikae5Pass},
      {"shikakeToggle5Pass", shikakeToggle5Pass},
      {"shikakeTokei2Pass", shikakeTokei2Pass},
      {"shikakeSwitch5Pass", shikakeSwitch5Pass},
      {"shikakeSwitch6Pass", shikakeSwitch6Pass},
      {"shikakeTakasa4Pass", shikakeTakasa4Pass},
      {"shikakeTakasa5Pass", shikakeTakasa5Pass},
      {"shikakeSoroban5x3Pass", shikakeSoroban5x3Pass},
      {"shikakePicturePuzzle3x4Pass", shikakePicturePuzzle3x4Pass},
      {"shikakeIroAwase3Pass", shikakeIroAwase3Pass},
      {"shikakeIroAwase6Pass", shikakeIroAwase6Pass},
  }};
}

}  // namespace game
