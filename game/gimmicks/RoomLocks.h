#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/TypeInfo.h"
#include "engine/time/Coroutine.h"
#include "game/gimmicks/GimmickParts.h"
#include "game/gimmicks/UnitShikake.h"

// Locks written for particular fixtures of the room: the safe's keypad and the window of four
// columns of light segments. (The cat dial is a step dial, in DialUnits.)
namespace game {

// The safe's keypad: a five-digit code typed on the room's own keys, shown by a guide of red
// and blue marks. While the unit is on screen the safe shows an operable key set instead of its
// own key group; the swap is undone when the unit goes, solved or not.
class ShikakeKinko final : public UnitShikake {
 public:
  static constexpr int kEmpty = 99;
  static constexpr int kKeys = 10;
  static constexpr float kFlashSeconds = 0.1f;
  static constexpr float kFilledScale = 1.4f;
  static constexpr float kEmptyScale = 1.0f;
  static constexpr const char* kKeyGroupPath = "kinko_hiraki/kinko_dial/kinko_dial_buttonGRP";
  static constexpr const char* kKeySetPath = "kinko_dial_button";

  std::vector<int> m_Kaito = std::vector<int>(5, 0);
  engine::Color m_GuideColorRedOn = engine::Color::White();
  engine::Color m_GuideColorRedOff = engine::Color::White();
  engine::Color m_GuideColorBlueOn = engine::Color::White();
  engine::Color m_GuideColorBlueOff = engine::Color::White();
  std::vector<int> m_InputAngoTBL;
  engine::ObjectRef m_KinkoDialButtonGRP;
  engine::ObjectRef m_KinkoDialButton;
  engine::Color m_ButtonOffColor = engine::Color::FromRGBA8(185, 185, 185, 255);
  engine::Color m_ButtonOnColor = engine::Color::FromRGBA8(255, 255, 255, 255);
  bool m_OnButton = false;

  ShikakeKinko();
  static void Describe(engine::TypeBuilder<ShikakeKinko>& b);

 private:
  void Create() override;
  void Destroyed() override;
  void OnPress(int number) override;
  bool InputMatches() const override;
  void OnWrongInput() override { Clear(); }
  void OnUnlockStep() override { ShowRoomKeys(); }

  void Clear();
  void DrawGuide();
  void ShowRoomKeys();
  engine::Co Flash(int key);

  std::array<engine::ObjectRef, kKeys> keys_;
  CodeGuide guide_;
};

// Four columns of four light segments; a press raises a column one level, past the top to none.
// The levels are shared with the other four-column height units.
class ShikakeTakasaMado final : public UnitShikake {
 public:
  static constexpr int kColumns = 4;
  static constexpr int kSegments = 4;
  static constexpr int kTopLevel = 4;
  static constexpr const char* kPrefix = "mado_buttonGRP/";

  std::vector<int> m_Ango = std::vector<int>(kColumns, 0);
  engine::Color m_OffColor = engine::Color::White();
  engine::Color m_OnColor = engine::Color::White();

  ShikakeTakasaMado();
  static void Describe(engine::TypeBuilder<ShikakeTakasaMado>& b);

 private:
  void Create() override;
  void OnPress(int number) override;
  bool InputMatches() const override;
  void PaintColumn(int column);

  std::array<std::array<engine::ObjectRef, kSegments>, kColumns> segments_;
};

}  // namespace game
