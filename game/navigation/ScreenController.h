/*
 * Holds the authored settings of a screen layer and the hooks through which a variant alters its
 * arrival. DescribeScreen binds the settings to their field names for the base class and its
 * variants alike. Start and MoveEnd then read them in two phases, before and after the camera
 * move, while OnDestroy handles a layer that goes away. Most settings come as a switch followed by
 * its values, and the values have no effect while the switch is off.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/TweenRef.h"
#include "game/navigation/MoveButtonInfo.h"
#include "game/navigation/ScreenCameraInfo.h"

namespace engine {
class Tween;
}

namespace game {

// The controller of one screen layer: announces the screen to the navigation panel, moves the
// camera to the screen's view and, when the move ends, runs the screen's arrival actions.
class ScreenController : public engine::Component {
 public:
  // Where the panel's buttons lead from this screen, and its back rules: authored as
  // m_LeftScreenNo, m_RightScreenNo, m_BackScreenNo, m_OnBeforeBack, m_OnEventBack, m_EventNo,
  // m_EventBackScreenNo, m_OnBackSendMessage, m_BackSendTag and m_BackSendMessage, and handed to
  // the panel whole on arrival.
  MoveButtonInfo m_MoveButtonInfo;
  // Start records the two events independently of each other, before the camera moves.
  bool m_OnSaveEvent = false;
  int m_SaveEventNo = 0;
  bool m_OnSaveEvent2 = false;
  int m_SaveEventNo2 = 0;
  // When off, the camera is placed at the view at once, and the time and delay below play no part.
  bool m_OnMoveCamera = true;
  // Seconds, shared by the position, rotation and field-of-view tweens; a variant's extra tween
  // should use it too, to end with them.
  float m_MoveCameraTime = 0.8f;
  // Seconds to wait before the glide starts; zero or less skips the wait.
  float m_MoveCameraDelay = 0.0f;
  // Previous screens from which the camera jumps instead of gliding.
  std::vector<int> m_IgnoreMoveCameraScreen;
  // Chooses which message the UI controller gets at the start: StartCinema when on, DispMenu when
  // off.
  bool m_OnCinema = false;
  bool m_OnMoveStartSendMessageObj = false;
  std::string m_OnMoveStartSendTag;
  std::string m_OnMoveStartSendMessage;
  bool m_OnMoveEndSendMessageObj = false;
  std::string m_OnMoveEndSendTag;
  std::string m_OnMoveEndSendMessage;
  // Seconds; 0 sends the message within MoveEnd itself. The second message below has no delay and
  // can therefore go out before a delayed first one.
  float m_OnMoveEndSendDelay = 0.0f;
  // Sends the first message to the room controller's tag; m_OnMoveEndSendTag is then ignored.
  bool m_OnMoveEndSendRC = false;
  bool m_OnMoveEndSendMessageObj2 = false;
  std::string m_OnMoveEndSendTag2;
  std::string m_OnMoveEndSendMessage2;
  bool m_OnMoveEndChangeScreen = false;
  int m_OnMoveEndChangeScreenNo = 0;
  // Seconds; any value other than 0 hands the change to a coroutine.
  float m_OnMoveEndChangeDelay = 0.0f;
  bool m_OnSwitchScreen = false;
  // All of these events must be set for the switch. The list starts with one entry, 0, so event 0
  // is what gets tested until other numbers are authored.
  std::vector<int> m_OnSwitchEventNo{0};
  int m_OnSwitchScreenNo = 0;
  // Considered only when the switch above did not apply; it needs every event of its own list to
  // be unset.
  bool m_OnSwitchScreenBeforeEvent = false;
  std::vector<int> m_OnSwitchBeforeEventNo{0};
  int m_OnSwitchBeforeEventScreenNo = 0;
  bool m_OnDestroySendMessageObj = false;
  std::string m_OnDestroySendTag;
  std::string m_OnDestroySendMessage;

  // Working state.
  ScreenCameraInfo m_CameraInfo;
  // Handle on the running glide, stored at the end of Glide and used by OnDestroy to kill it.
  engine::TweenRef m_MySequence;
  // True from the end of the delay until the glide completes or the layer is destroyed.
  bool m_OnMove = false;

  // Takes the builder of the concrete class, so a variant must call it from its own Describe to
  // get the authored fields of the base.
  template <class T>
  static void DescribeScreen(engine::TypeBuilder<T>& b);
  static void Describe(engine::TypeBuilder<ScreenController>& b) { DescribeScreen(b); }

  void Start() override;
  void OnDestroy() override;

 protected:
  // Called from Start after the move-start message and before events are saved and the view is
  // looked up.
  virtual void MoveStartHook() {}
  // Sends "MoveEnd" to the gimmick units of the layer.
  virtual void MoveEndHook();
  // Lets a variant add tweens that run with the camera glide.
  virtual void JoinGlide(engine::Tween&) {}

 private:
  engine::Co Glide();
  // An authored message, later.
  engine::Co SendLater(float seconds, std::string tag, std::string message);
  engine::Co ChangeScreenLater(float seconds, int screenNo);
  // Reached when the glide completes, when there is no main camera, or straight from Start when
  // the camera is placed at once.
  void MoveEnd();
  bool GlideIgnoredFrom(int previousScreen) const;
};

// Screen 734: its glide also raises the black-light picture of the layer.
class Screen734 : public ScreenController {
 public:
  // Found by child name in Awake; JoinGlide checks it before use, so a layer without the picture
  // still glides.
  engine::ObjectRef m_BlackLightImageObj;
  static constexpr float kBlackLightY = 51.0f;

  static void Describe(engine::TypeBuilder<Screen734>& b) { DescribeScreen(b); }
  void Awake() override;

 protected:
  void JoinGlide(engine::Tween& glide) override;
};

template <class T>
void ScreenController::DescribeScreen(engine::TypeBuilder<T>& b) {
  using S = ScreenController;
  using M = MoveButtonInfo;
  // Entries with nav go through two member pointers: "m_LeftScreenNo" is bound to
  // m_MoveButtonInfo.leftNo. The authored data thus stays flat although the panel receives one
  // struct.
  constexpr auto nav = &S::m_MoveButtonInfo;
  b.Field("m_LeftScreenNo", nav, &M::leftNo)
      .Field("m_RightScreenNo", nav, &M::rightNo)
      .Field("m_BackScreenNo", nav, &M::backNo)
      .Field("m_OnBeforeBack", nav, &M::onBeforeBack)
      .Field("m_OnEventBack", nav, &M::onEventBack)
      .Field("m_EventNo", nav, &M::eventNo)
      .Field("m_EventBackScreenNo", nav, &M::eventBackNo)
      .Field("m_OnBackSendMessage", nav, &M::onBackSendMessage)
      .Field("m_BackSendTag", nav, &M::backSendTag)
      .Field("m_BackSendMessage", nav, &M::backSendMessage)
      .Field("m_OnSaveEvent", &S::m_OnSaveEvent)
      .Field("m_SaveEventNo", &S::m_SaveEventNo)
      .Field("m_OnSaveEvent2", &S::m_OnSaveEvent2)
      .Field("m_SaveEventNo2", &S::m_SaveEventNo2)
      .Field("m_OnMoveCamera", &S::m_OnMoveCamera)
      .Field("m_MoveCameraTime", &S::m_MoveCameraTime)
      .Field("m_MoveCameraDelay", &S::m_MoveCameraDelay)
      .Field("m_IgnoreMoveCameraScreen", &S::m_IgnoreMoveCameraScreen)
      .Field("m_OnCinema", &S::m_OnCinema)
      .Field("m_OnMoveStartSendMessageObj", &S::m_OnMoveStartSendMessageObj)
      .Field("m_OnMoveStartSendTag", &S::m_OnMoveStartSendTag)
      .Field("m_OnMoveStartSendMessage", &S::m_OnMoveStartSendMessage)
      .Field("m_OnMoveEndSendMessageObj", &S::m_OnMoveEndSendMessageObj)
      .Field("m_OnMoveEndSendTag", &S::m_OnMoveEndSendTag)
      .Field("m_OnMoveEndSendMessage", &S::m_OnMoveEndSendMessage)
      .Field("m_OnMoveEndSendDelay", &S::m_OnMoveEndSendDelay)
      .Field("m_OnMoveEndSendRC", &S::m_OnMoveEndSendRC)
      .Field("m_OnMoveEndSendMessageObj2", &S::m_OnMoveEndSendMessageObj2)
      .Field("m_OnMoveEndSendTag2", &S::m_OnMoveEndSendTag2)
      .Field("m_OnMoveEndSendMessage2", &S::m_OnMoveEndSendMessage2)
      .Field("m_OnMoveEndChangeScreen", &S::m_OnMoveEndChangeScreen)
      .Field("m_OnMoveEndChangeScreenNo", &S::m_OnMoveEndChangeScreenNo)
      .Field("m_OnMoveEndChangeDelay", &S::m_OnMoveEndChangeDelay)
      .Field("m_OnSwitchScreen", &S::m_OnSwitchScreen)
      .Field("m_OnSwitchEventNo", &S::m_OnSwitchEventNo)
      .Field("m_OnSwitchScreenNo", &S::m_OnSwitchScreenNo)
      .Field("m_OnSwitchScreenBeforeEvent", &S::m_OnSwitchScreenBeforeEvent)
      .Field("m_OnSwitchBeforeEventNo", &S::m_OnSwitchBeforeEventNo)
      .Field("m_OnSwitchBeforeEventScreenNo", &S::m_OnSwitchBeforeEventScreenNo)
      .Field("m_OnDestroySendMessageObj", &S::m_OnDestroySendMessageObj)
      .Field("m_OnDestroySendTag", &S::m_OnDestroySendTag)
      .Field("m_OnDestroySendMessage", &S::m_OnDestroySendMessage);
}

}  // namespace game
