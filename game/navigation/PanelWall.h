#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"
#include "game/navigation/MoveButtonInfo.h"

namespace game {

// The navigation panel: owns the current screen layer and the left, right and back buttons.
// Every change of screen goes through "OnScreenButton".
class PanelWall : public engine::Component {
 public:
  engine::ObjectRef m_PanelWallCanvasParent;
  engine::ObjectRef m_LeftButtonObj;
  engine::ObjectRef m_RightButtonObj;
  engine::ObjectRef m_BackButtonObj;
  // The current screen's targets and back rules, as its controller handed them over; a target
  // of 0 has no button.
  MoveButtonInfo m_MoveButtonInfo;
  // Screen number to the screen it was first entered from.
  std::map<int, int> backScreenTable;

  static void Describe(engine::TypeBuilder<PanelWall>& b);

  void GameStartInitProc();
  void OnScreenButton(int screenNo);
  void SetMoveButton(const MoveButtonInfo& info);
  void SetBackButton(int screenNo);
  void DispMoveButton();
  void UnDispMoveButton();
  void ClearScreen();
  void UnDispScreen();
  void DispScreen();
  void OnLeftButton();
  void OnRightButton();
  void OnBackButton();

  // Loads screen n: records the previous screen, replaces the layer. No input-lock check.
  void ScreenButtonProc(int n);

  static constexpr float kTabletButtonX = 310.0f;
};

}  // namespace game
