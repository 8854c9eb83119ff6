/*
 * Drives the title's buttons and their texts. The shared record's saveGameOn decides both which
 * buttons show and whether the start button begins a game at once or asks first. Start and load
 * answer a tap with a sound and a punch, and do their work in the punch's completion callback,
 * with m_OnButton blocking further taps until then.
 */
#include "game/core/TitleButtons.h"

#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "game/audio/AudioMessages.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/CoreMessages.h"
#include "game/core/Tags.h"
#include "game/core/TapFeedback.h"
#include "game/ui/UIMessages.h"

namespace game {
namespace {
// Title buttons punch less than the rest of the interface.
constexpr float kTitlePunch = 0.2f;
constexpr float kPunchSeconds = 0.2f;
}  // namespace

void TitleButtonObj::Describe(engine::TypeBuilder<TitleButtonObj>& b) {
  b.Field("m_StartButtonObj", &TitleButtonObj::m_StartButtonObj)
      .Field("m_LoadButtonObj", &TitleButtonObj::m_LoadButtonObj)
      .Field("m_MoveButtonObj", &TitleButtonObj::m_MoveButtonObj);
  b.Handler(taps::OnMoveButton, &TitleButtonObj::OnMoveButton);
}

void TitleButtonObj::OnEnable() {
  // Read again at each enable, so a save made since the title was last shown changes the buttons.
  // It also undoes an earlier swap.
  const bool saved = ApplicationController::Shared().saveGameOn != Const::SaveGame::DATA_NASHI;
  engine::SetActive(m_StartButtonObj, !saved);
  engine::SetActive(m_LoadButtonObj, saved);
  engine::SetActive(m_MoveButtonObj, saved);
}

void TitleButtonObj::OnMoveButton() {
  SendToTag(tags::AudioMixerController, msgs::PlaySystemButtonTapSound);
  // The start button's own active flag is the only memory of the swap; an unset reference counts
  // as hidden, so the load button is then switched off.
  const bool startShown = m_StartButtonObj && m_StartButtonObj->activeSelf();
  engine::SetActive(m_StartButtonObj, !startShown);
  engine::SetActive(m_LoadButtonObj, startShown);
}

void TitleUIObj::Describe(engine::TypeBuilder<TitleUIObj>& b) {
  b.Field("m_StartButtonTextObj", &TitleUIObj::m_StartButtonTextObj)
      .Field("m_StartButtonTextARObj", &TitleUIObj::m_StartButtonTextARObj)
      .Field("m_LoadButtonTextObj", &TitleUIObj::m_LoadButtonTextObj)
      .Field("m_LoadButtonTextARObj", &TitleUIObj::m_LoadButtonTextARObj);
  b.Handler(msgs::SetLocalize, &TitleUIObj::SetLocalize);
}

// Runs on enable and on the SetLocalize message, so texts already on screen can follow a change of
// language.
void TitleUIObj::SetLocalize() {
  const bool arabic = ApplicationController::Shared().language == Const::Language::ARABIC;
  engine::SetActive(m_StartButtonTextObj, !arabic);
  engine::SetActive(m_StartButtonTextARObj, arabic);
  engine::SetActive(m_LoadButtonTextObj, !arabic);
  engine::SetActive(m_LoadButtonTextARObj, arabic);
}

void StartButton::Describe(engine::TypeBuilder<StartButton>& b) {
  b.Handler(taps::OnStartButton, &StartButton::OnStartButton);
}

void StartButton::OnStartButton() {
  if (m_OnButton) return;
  m_OnButton = true;
  SendToTag(tags::AudioMixerController, msgs::PlayTapSound);
  PunchTap(gameObject(), kTitlePunch, kPunchSeconds, [this] {
    // The save state is read here, after the punch, and not at the time of the tap.
    m_OnButton = false;
    GameState& gs = ApplicationController::Shared();
    if (gs.saveGameOn == Const::SaveGame::DATA_NASHI) {
      SendToTag(tags::ApplicationController, msgs::DeleteDataProc);
      // Marked and stored after the delete request and before the game starts, so the next enable
      // of the title finds a save.
      gs.saveGameOn = Const::SaveGame::DATA_ARI;
      gs.SaveGameOnProc(world().store());
      SendToTag(tags::UIController, msgs::StartNewGame);
    } else {
      SendToTag(tags::UIController, msgs::DispNewGameKakuninBoard);
    }
  });
}

void LoadGameButton::Describe(engine::TypeBuilder<LoadGameButton>& b) {
  b.Handler(taps::OnLoadGameButton, &LoadGameButton::OnLoadGameButton);
}

void LoadGameButton::OnLoadGameButton() {
  if (m_OnButton) return;
  m_OnButton = true;
  SendToTag(tags::AudioMixerController, msgs::PlayTapSound);
  PunchTap(gameObject(), kTitlePunch, kPunchSeconds, [this] {
    // No check for a save is needed: without one, TitleButtonObj hides both this button and the
    // switch button that could reveal it.
    SendToTag(tags::UIController, msgs::StartLoadGame);
    m_OnButton = false;
  });
}

}  // namespace game
