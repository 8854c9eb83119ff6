#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace game {

// A tap area that places the selected item in the room: the item leaves the bar (or turns into
// another item), the placement event is raised, and the room shows the placed model.
class SetItemButton : public engine::Component {
 public:
  int m_ItemNo = 0;
  int m_EventNo = 0;
  bool m_OnMoveScreen = false;
  int m_MoveScreenNo = 0;
  float m_DelayTime = 0.0f;
  bool m_OnCinema = false;
  bool m_ChangeItem = false;
  int m_ChangeItemNo = 0;
  bool m_OnPlaySound = false;
  std::string m_PlaySoundName;

  static void Describe(engine::TypeBuilder<SetItemButton>& b);
  void OnSetItemButton();

 private:
  engine::Co MoveLater();
};

}  // namespace game
