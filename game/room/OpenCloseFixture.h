#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace game::room {

// The protocol the room's opening fixtures share (drawers, hinged doors, sliding screens): a
// logical open state, restored at set-up from an event, changed only by Open, Close and the
// set-up; the state poses put a look at once for a hint page without changing it, and Restore
// puts back the look of the logical state.
class OpenCloseFixture : public engine::Component {
 public:
  bool m_OnOpenEvent = false;
  int m_EventNo = 0;
  float m_OpenTime = 0.8f;
  bool m_OnOpen = false;

  template <class T>
  static void DescribeProtocol(engine::TypeBuilder<T>& b) {
    b.Field("m_OnOpenEvent", &OpenCloseFixture::m_OnOpenEvent)
        .Field("m_EventNo", &OpenCloseFixture::m_EventNo)
        .Field("m_OpenTime", &OpenCloseFixture::m_OpenTime);
  }

  void SetInitProc();
  void Open();
  void Close();
  void OpenState() { PoseOpen(); }
  void CloseState() { PoseClosed(); }
  void RestoreState();

 protected:
  // Each variant's poses, put at once, and its animations between them.
  virtual void PoseOpen() = 0;
  virtual void PoseClosed() = 0;
  virtual void AnimateOpen() = 0;
  virtual void AnimateClose() = 0;
  virtual void PlaySound() = 0;
};

}  // namespace game::room
