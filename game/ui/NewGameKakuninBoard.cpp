/*
 * Runs a two-button confirm board. A tap on either button first passes the shared m_OnButton
 * latch, then plays a sound and punches the button; the real work waits in the callback given to
 * PunchThen. The yes path asks for the data to be deleted, marks a save as present, requests the
 * new game and destroys the board, while the no path just destroys it.
 */
#include "game/ui/NewGameKakuninBoard.h"

#include "engine/scene/World.h"
#include "game/audio/AudioMessages.h"
#include "game/core/ApplicationController.h"
#include "game/core/CoreMessages.h"
#include "game/core/Tags.h"
#include "game/items/ItemMessages.h"
#include "game/ui/BoardHelpers.h"
#include "game/ui/UIMessages.h"

namespace game {

void NewGameKakuninBoard::Describe(engine::TypeBuilder<NewGameKakuninBoard>& b) {
  using N = NewGameKakuninBoard;
  b.Field("m_CheckButtonObj", &N::m_CheckButtonObj)
      .Field("m_CloseButtonObj", &N::m_CloseButtonObj)
      .Field("m_Text1Obj", &N::m_Text1Obj)
      .Field("m_Text2Obj", &N::m_Text2Obj)
      .Field("m_ARTextImage1Obj", &N::m_ARTextImage1Obj)
      .Field("m_ARTextImage2Obj", &N::m_ARTextImage2Obj);
  b.Handler(taps::OnCheckButton, &N::OnCheckButton).Handler(taps::OnCloseButton, &N::OnCloseButton);
}

void NewGameKakuninBoard::Awake() {
  ShowTextOrArabic(m_Text1Obj, m_ARTextImage1Obj);
  ShowTextOrArabic(m_Text2Obj, m_ARTextImage2Obj);
}

void NewGameKakuninBoard::OnCheckButton() {
  if (m_OnButton) return;
  SendToTag(tags::AudioMixerController, msgs::PlayTapSound);
  // Not reset here, because both paths end by destroying the board. Until then a second tap, on
  // this button or the other, does nothing.
  m_OnButton = true;
  PunchThen(m_CheckButtonObj, kBoardPunchSeconds, [this] {
    SendToTag(tags::ApplicationController, msgs::DeleteDataProc);
    GameState& gs = ApplicationController::Shared();
    gs.saveGameOn = Const::SaveGame::DATA_ARI;
    gs.SaveGameOnProc(world().store());
    SendToTag(tags::UIController, msgs::StartNewGame);
    world().Destroy(&gameObject());
  });
}

void NewGameKakuninBoard::OnCloseButton() {
  if (m_OnButton) return;
  SendToTag(tags::AudioMixerController, msgs::PlaySystemButtonTapSound);
  m_OnButton = true;
  PunchThen(m_CloseButtonObj, kBoardPunchSeconds, [this] { world().Destroy(&gameObject()); });
}

}  // namespace game
