#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace game {

// Asked on the title before a new game replaces a saved one: yes wipes the progress and starts,
// no closes the board.
class NewGameKakuninBoard : public engine::Component {
 public:
  engine::ObjectRef m_CheckButtonObj, m_CloseButtonObj;
  engine::ObjectRef m_Text1Obj, m_Text2Obj, m_ARTextImage1Obj, m_ARTextImage2Obj;
  bool m_OnButton = false;

  static void Describe(engine::TypeBuilder<NewGameKakuninBoard>& b);
  void Awake() override;
  void OnCheckButton();
  void OnCloseButton();
};

}  // namespace game
