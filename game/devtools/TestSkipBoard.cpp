/*
 * Gives developers two ways to replace the running game: jumping to a stage, or saving and loading
 * a snapshot. Both replacements change the shared record, write it to the live keys through
 * WriteTables, flush once and then ask for the title. The snapshot uses the same text formats
 * under its own keys, and loading checks them all before it changes anything. A small separate
 * component tints tap areas.
 */
#include "game/devtools/TestSkipBoard.h"

#include <climits>
#include <utility>

#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "game/audio/AudioMessages.h"
#include "game/core/ApplicationController.h"
#include "game/core/CoreMessages.h"
#include "game/core/Tags.h"
#include "game/devtools/StageTable.h"
#include "game/items/ItemMessages.h"
#include "game/ui/BoardHelpers.h"
#include "game/ui/UIMessages.h"

namespace game {
namespace {
namespace Key = Const::StoreKey;

inline constexpr engine::Msg<> kOnSaveButton{"OnSaveButton"};
inline constexpr engine::Msg<> kOnLoadButton{"OnLoadButton"};

// Registers "OnSkipButton1" with OnSkipButtonN<1>, and so on for each index. The number is part of
// the handler's type because the message itself carries none.
template <std::size_t... I>
void DescribeSkipButtons(engine::TypeBuilder<TestSkipBoard>& b, std::index_sequence<I...>) {
  (b.Handler(("OnSkipButton" + std::to_string(I + 1)).c_str(),
             &TestSkipBoard::OnSkipButtonN<static_cast<int>(I + 1)>),
   ...);
}

// The events, item states and the 20 slots under the given keys, without a flush.
void WriteTables(engine::KeyValueStore& store, const GameState& gs, std::string_view events,
                 std::string_view items, std::span<const std::string_view> slots) {
  // `slots` is indexed by position in itemTBL and needs at least as many keys as the bar has
  // slots.
  store.SetString(events, EncodeFlags(gs.eventInfo));
  store.SetString(items, EncodeDigits(gs.itemInfo));
  for (std::size_t i = 0; i < gs.itemTBL.size(); ++i) store.SetInt(slots[i], gs.itemTBL[i]);
}

// The empty marker is tested on its own, so it need not lie within the item range.
bool IsSlotValue(int v) {
  return (v >= 0 && v < Const::kItemCount) || v == Const::kEmptySlot;
}

// The bounds are inclusive and the length must match exactly, so a text cut short fails even if
// its characters are fine.
bool IsText(std::string_view text, std::size_t length, char lo, char hi) {
  if (text.size() != length) return false;
  for (char c : text)
    if (c < lo || c > hi) return false;
  return true;
}

// The snapshot keys that exist but hold nothing the live keys could: a string of the wrong
// length or characters, a slot that is no number or no item.
std::string DamagedSnapshotKeys(const engine::KeyValueStore& store) {
  std::string damaged;
  const auto check = [&](std::string_view key, std::size_t length, char lo, char hi) {
    // A key that does not exist is no damage; the loader has a default for it.
    if (store.HasKey(key) && !IsText(store.GetString(key), length, lo, hi))
      damaged += (damaged.empty() ? "" : ", ") + std::string(key);
  };
  check(Key::SaveEventInfo, Const::kEventCount, '0', '1');
  check(Key::SaveItemInfo, Const::kItemInfoCount, '0', '9');
  check(Key::SaveHintInfo, Const::kHintCount, '0', '1');
  check(Key::SaveAnswerInfo, Const::kHintCount, '0', '1');
  // Dial positions run from 1 to 3, so a '0' here is damage, unlike in the flag tables.
  check(Key::SaveNekoDial, Const::kNekoDialCount, '1', '3');
  // INT_MIN is a fallback that is no item number, so an unreadable slot is reported and doesn't
  // pass for an empty one.
  for (std::string_view key : Key::SaveItem)
    if (store.HasKey(key) && !IsSlotValue(store.GetInt(key, INT_MIN)))
      damaged += (damaged.empty() ? "" : ", ") + std::string(key);
  return damaged;
}

}  // namespace

// ------------------------------------------------------------------ stage skip

void TestSkipBoard::Describe(engine::TypeBuilder<TestSkipBoard>& b) {
  b.Field("m_CloseImageObj", &TestSkipBoard::m_CloseImageObj);
  DescribeSkipButtons(b, std::make_index_sequence<kButtons>{});
  b.Handler(taps::OnCloseButton, &TestSkipBoard::OnCloseButton);
}

void TestSkipBoard::Awake() {
  const auto stages = StageSteps();
  for (int i = 0; i < kButtons; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // The board has 32 buttons for 25 stages: numbers 26 to 32 get an empty name and are hidden
    // below.
    m_ButtonName[at] = i < static_cast<int>(stages.size()) ? std::string(stages[at].label) : "";
    engine::GameObject* button = gameObject().FindChild("SkipButton" + std::to_string(i + 1));
    // Searched under its own button, since the child's name is the same for each of them. A
    // missing button or text is skipped.
    engine::GameObject* text = button ? button->FindChild("Text") : nullptr;
    m_ButtonText[at] = engine::ObjectRef(text);
    if (m_ButtonName[at].empty()) {
      if (button) button->SetActive(false);
    } else if (auto* label = text ? text->GetComponent<engine::Text>() : nullptr) {
      label->SetText(m_ButtonName[at]);
    }
  }
}

void TestSkipBoard::OnSkipButton(int n) {
  // Requested before ApplyStages, which only adds to the record. For n = 3, events 1 to 6 are then
  // raised, and ATTACHE_CASE_KEY and JEWEL_LEAF have both been given and removed again.
  SendToTag(tags::ApplicationController, msgs::DeleteDataProc);
  GameState& gs = ApplicationController::Shared();
  ApplyStages(gs, n);
  engine::KeyValueStore& store = world().store();
  WriteTables(store, gs, Key::EventInfo, Key::ItemInfo, Key::Item);
  // Set before the title is asked for, because TitleButtonObj reads it on enable to offer the load
  // button.
  gs.saveGameOn = Const::SaveGame::DATA_ARI;
  store.SetInt(Key::SaveGameOn, gs.saveGameOn);
  store.Flush();
  SendToTag(tags::UIController, msgs::DispTitle);
  world().Destroy(&gameObject());
}

void TestSkipBoard::OnCloseButton() {
  if (m_OnButton) return;
  // Never cleared, as the board is destroyed once the punch ends; it keeps a second tap from
  // starting another punch.
  m_OnButton = true;
  SendToTag(tags::AudioMixerController, msgs::PlaySystemButtonTapSound);
  PunchThen(m_CloseImageObj, kBoardPunchSeconds, [this] { world().Destroy(&gameObject()); });
}

// ------------------------------------------------------------------ snapshot

void DebugSaveButton::Describe(engine::TypeBuilder<DebugSaveButton>& b) {
  b.Handler(kOnSaveButton, &DebugSaveButton::OnSaveButton);
}

void DebugSaveButton::OnSaveButton() {
  SendToTag(tags::AudioMixerController, msgs::PlayTapSound);
  const GameState& gs = ApplicationController::Shared();
  engine::KeyValueStore& store = world().store();
  // Only the snapshot keys are written, so the live save stays as it is. Sharing the writer with
  // the live save keeps both in the same format.
  WriteTables(store, gs, Key::SaveEventInfo, Key::SaveItemInfo, Key::SaveItem);
  store.SetString(Key::SaveHintInfo, EncodeFlags(gs.hintInfo));
  store.SetString(Key::SaveAnswerInfo, EncodeFlags(gs.answerInfo));
  store.SetString(Key::SaveNekoDial, EncodeDigits(gs.shikakeNekoDial));
  store.Flush();
}

void DebugLoadButton::Describe(engine::TypeBuilder<DebugLoadButton>& b) {
  b.Field("m_MenuBoardObj", &DebugLoadButton::m_MenuBoardObj);
  b.Handler(kOnLoadButton, &DebugLoadButton::OnLoadButton);
}

void DebugLoadButton::OnLoadButton() {
  SendToTag(tags::AudioMixerController, msgs::PlayTapSound);
  engine::KeyValueStore& store = world().store();
  // Comes before the first decode: a single damaged key stops the whole load, with the record and
  // the live keys untouched, and the log names each damaged key.
  if (const std::string damaged = DamagedSnapshotKeys(store); !damaged.empty()) {
    world().log().Error("developer snapshot: " + damaged + " damaged; nothing was loaded");
    return;
  }
  GameState& gs = ApplicationController::Shared();
  // A missing snapshot table loads as a cleared one.
  DecodeFlags(store.GetString(Key::SaveEventInfo), gs.eventInfo);
  DecodeDigits(store.GetString(Key::SaveItemInfo), gs.itemInfo, Const::ItemInfo::NO_ITEM);
  // A missing slot key reads as empty, on its own, without affecting the other slots.
  for (std::size_t i = 0; i < gs.itemTBL.size(); ++i)
    gs.itemTBL[i] = store.GetInt(Key::SaveItem[i], Const::kEmptySlot);
  DecodeFlags(store.GetString(Key::SaveHintInfo), gs.hintInfo);
  DecodeFlags(store.GetString(Key::SaveAnswerInfo), gs.answerInfo);
  // The live keys are written from the decoded record, not copied from the snapshot, so the store
  // and the memory agree even where defaults were filled in.
  WriteTables(store, gs, Key::EventInfo, Key::ItemInfo, Key::Item);
  store.SetString(Key::HintInfo, EncodeFlags(gs.hintInfo));
  store.SetString(Key::AnswerInfo, EncodeFlags(gs.answerInfo));
  // The dials have no cleared form, as 0 is not a position. Without a snapshot of them, the
  // application controller is asked to set them instead.
  if (store.HasKey(Key::SaveNekoDial)) {
    DecodeDigits(store.GetString(Key::SaveNekoDial), gs.shikakeNekoDial, 1);
    gs.SaveNekoDialProc(store);
  } else {
    SendToTag(tags::ApplicationController, msgs::SetKaitoNekoDial);
  }
  // One flush at the end covers the tables, hints, answers and, when the snapshot has them, the
  // dials.
  store.Flush();
  SendToTag(tags::UIController, msgs::DispTitle);
  SendTo(m_MenuBoardObj.get(), msgs::DestroyBoard);
}

// ------------------------------------------------------------------ tap areas

void DebugColorForButton::Awake() {
  auto* image = gameObject().GetComponent<engine::Image>();
  if (!image) return;
  image->m_Color.r = image->m_Color.g = image->m_Color.b = 1.0f;
  // An alpha of 150/255, about 0.59, shows the area in translucent white; 0 hides it. The switch
  // is read once on waking, so a later change does not reach areas already awake.
  image->m_Color.a = ApplicationController::Shared().m_OnDispButtonArea ? 150.0f / 255.0f : 0.0f;
}

}  // namespace game
