/*
 * Keeps the logical open state apart from the look: Open and Close do nothing when the state
 * already fits, and the set-up poses at once without sound.
 */
#include "game/room/OpenCloseFixture.h"

#include "game/core/ApplicationController.h"
#include "game/core/StateQueries.h"

namespace game::room {

void OpenCloseFixture::SetInitProc() {
  // Without m_OnOpenEvent the fixture starts closed at every set-up, whatever the event says.
  m_OnOpen = m_OnOpenEvent && IsEventOn(ApplicationController::Shared(), m_EventNo);
  RestoreState();
}

void OpenCloseFixture::Open() {
  if (m_OnOpen) return;
  m_OnOpen = true;
  PlaySound();
  AnimateOpen();
}

void OpenCloseFixture::Close() {
  if (!m_OnOpen) return;
  m_OnOpen = false;
  PlaySound();
  AnimateClose();
}

void OpenCloseFixture::RestoreState() {
  if (m_OnOpen)
    PoseOpen();
  else
    PoseClosed();
}

}  // namespace game::room
