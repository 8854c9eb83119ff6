/*
 * Takes a screen from its appearance to its arrival actions. Start sends the opening messages,
 * records events and looks up the view of the current screen, then either starts the Glide
 * coroutine or places the camera at once. Both ways end in MoveEnd, which notifies the units,
 * sends the authored messages and decides between switching to another screen and showing the move
 * buttons. Glide and OnDestroy share m_OnMove and m_MySequence, so that a layer destroyed in
 * mid-glide can stop its tween.
 */
#include "game/navigation/ScreenController.h"

#include <algorithm>

#include "engine/animation/ObjectTweens.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/StateQueries.h"
#include "game/core/Tags.h"
#include "game/navigation/NavigationMessages.h"
#include "game/navigation/SetCameraPos.h"
#include "game/ui/UIMessages.h"

namespace game {

void ScreenController::Start() {
  GameState& gs = ApplicationController::Shared();
  SendToTag(tags::PanelWall, msgs::UnDispMoveButton);
  SendToTag(tags::UIController, m_OnCinema ? msgs::StartCinema : msgs::DispMenu);
  if (m_OnMoveStartSendMessageObj) SendToTag(m_OnMoveStartSendTag, m_OnMoveStartSendMessage);
  MoveStartHook();
  // Events are saved ahead of MoveEnd, because its switch conditions read events from the same
  // GameState.
  if (m_OnSaveEvent) gs.SaveEventInfoProc(world().store(), m_SaveEventNo);
  if (m_OnSaveEvent2) gs.SaveEventInfoProc(world().store(), m_SaveEventNo2);

  SendToTag(tags::PanelWall, msgs::SetMoveButton, m_MoveButtonInfo);

  m_CameraInfo = SetCameraPos::ScreenPos(world(), gs.nowScreenNo);
  m_OnMove = false;
  // With 12 in m_IgnoreMoveCameraScreen, coming from screen 12 places the camera directly, and
  // MoveEnd then runs inside Start.
  if (m_OnMoveCamera && !GlideIgnoredFrom(gs.beforeScreenNo)) {
    StartCoroutine(Glide());
  } else {
    SetCameraPos::PlaceCamera(world(), m_CameraInfo);
    MoveEnd();
  }
}

bool ScreenController::GlideIgnoredFrom(int previousScreen) const {
  return std::find(m_IgnoreMoveCameraScreen.begin(), m_IgnoreMoveCameraScreen.end(),
                   previousScreen) != m_IgnoreMoveCameraScreen.end();
}

engine::Co ScreenController::Glide() {
  GameState& gs = ApplicationController::Shared();
  // Set ahead of the delay, so the lock covers the wait as well as the glide.
  gs.onMoveLock = true;
  if (m_MoveCameraDelay > 0.0f) co_await engine::WaitSeconds{m_MoveCameraDelay};
  engine::Camera* camera = engine::Camera::Main(world());
  const float fov = m_CameraInfo.FieldOfViewFor(gs);
  // Raised only after the wait: before that there is no sequence for OnDestroy to kill.
  m_OnMove = true;
  // Without a main camera nothing can glide, but the arrival actions still have to run.
  if (!camera) {
    m_OnMove = false;
    MoveEnd();
    co_return;
  }
  engine::GameObject& cam = camera->gameObject();
  engine::Tween& glide = engine::NewTweenOn(gameObject());
  auto move = engine::LocalMoveTweener(cam, m_CameraInfo.cameraPos, m_MoveCameraTime);
  move->SetEase(engine::Ease::Linear);
  glide.Append(std::move(move))
      .Join(engine::LocalRotateTweener(cam, m_CameraInfo.cameraRotate, m_MoveCameraTime))
      .Join(engine::FieldOfViewTweener(*camera, fov, m_MoveCameraTime));
  JoinGlide(glide);
  // The three tweens share one duration, so the glide ends when the move does.
  glide.OnComplete([this] {
    // Cleared before MoveEnd, whose messages may ask for another screen; the finished sequence no
    // longer counts as in flight.
    m_OnMove = false;
    MoveEnd();
  });
  m_MySequence = world().tweens().Ref(glide);
}

// Both strings are taken by value, so the coroutine keeps its own copies; MoveEnd's local tag is
// gone by the time the wait ends.
engine::Co ScreenController::SendLater(float seconds, std::string tag, std::string message) {
  co_await engine::WaitSeconds{seconds};
  SendToTag(tag, message);
}

engine::Co ScreenController::ChangeScreenLater(float seconds, int screenNo) {
  co_await engine::WaitSeconds{seconds};
  SendToTag(tags::PanelWall, msgs::OnScreenButton, screenNo);
}

void ScreenController::MoveEndHook() {
  // Copy first: a unit's handler may change the layer.
  std::vector<engine::GameObject*> units;
  for (const auto& child : gameObject().children())
    if (child->CompareTag(tags::UnitShikake)) units.push_back(child.get());
  for (engine::GameObject* unit : units) SendTo(unit, msgs::MoveEnd);
}

void ScreenController::MoveEnd() {
  GameState& gs = ApplicationController::Shared();
  MoveEndHook();
  // A requested change does not end the method: the messages and the switch test below still
  // follow in the same call.
  if (m_OnMoveEndChangeScreen) {
    if (m_OnMoveEndChangeDelay != 0.0f)
      StartCoroutine(ChangeScreenLater(m_OnMoveEndChangeDelay, m_OnMoveEndChangeScreenNo));
    else
      SendToTag(tags::PanelWall, msgs::OnScreenButton, m_OnMoveEndChangeScreenNo);
  }
  if (m_OnMoveEndSendMessageObj) {
    const std::string tag =
        m_OnMoveEndSendRC ? std::string(tags::RoomController.name) : m_OnMoveEndSendTag;
    if (m_OnMoveEndSendDelay != 0.0f)
      StartCoroutine(SendLater(m_OnMoveEndSendDelay, tag, m_OnMoveEndSendMessage));
    else
      SendToTag(tag, m_OnMoveEndSendMessage);
  }
  if (m_OnMoveEndSendMessageObj2) SendToTag(m_OnMoveEndSendTag2, m_OnMoveEndSendMessage2);
  // The lock is released only if the screen has a button to move with; otherwise it stays as it
  // was.
  if (m_MoveButtonInfo.HasButton()) gs.onMoveLock = false;

  const auto on = [&gs](int e) { return IsEventOn(gs, e); };
  const auto allSet = [&on](const std::vector<int>& events) {
    return std::all_of(events.begin(), events.end(), on);
  };
  const auto noneSet = [&on](const std::vector<int>& events) {
    return std::none_of(events.begin(), events.end(), on);
  };
  // The three outcomes exclude each other. With both switches on and both lists {3, 5}, events 3
  // and 5 set take the first branch, neither set takes the second, and only 3 set falls through to
  // showing the move buttons. An empty list satisfies either test.
  if (m_OnSwitchScreen && allSet(m_OnSwitchEventNo))
    SendToTag(tags::PanelWall, msgs::OnScreenButton, m_OnSwitchScreenNo);
  else if (m_OnSwitchScreenBeforeEvent && noneSet(m_OnSwitchBeforeEventNo))
    SendToTag(tags::PanelWall, msgs::OnScreenButton, m_OnSwitchBeforeEventScreenNo);
  else
    SendToTag(tags::PanelWall, msgs::DispMoveButton);
}

void ScreenController::OnDestroy() {
  // A glide in flight stops where it is: no completion, no move-end steps.
  if (m_OnMove) m_MySequence.Kill(false);
  m_OnMove = false;
  if (m_OnDestroySendMessageObj) SendToTag(m_OnDestroySendTag, m_OnDestroySendMessage);
}

void Screen734::Awake() {
  m_BlackLightImageObj = engine::ObjectRef(gameObject().FindChild("BlackLightImage"));
}

// Runs for the camera's own duration, so picture and camera arrive together. Only Glide calls it,
// so a directly placed camera does not raise the picture; without the child image nothing is
// joined.
void Screen734::JoinGlide(engine::Tween& glide) {
  if (engine::GameObject* image = m_BlackLightImageObj.get()) {
    auto raise = engine::LocalMoveYTweener(*image, kBlackLightY, m_MoveCameraTime);
    raise->SetEase(engine::Ease::Linear);
    glide.Join(std::move(raise));
  }
}

}  // namespace game
