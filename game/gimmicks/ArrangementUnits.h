#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/ObjectRef.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tween.h"
#include "game/gimmicks/UnitShikake.h"

// Arrangement puzzles: a row of room objects rearranged by lifting one and swapping it with
// another, and a picture of eleven pieces put in order on a board with one empty cell.
namespace game {

struct RowVariant {
  int objects;
  PositionArray arrangement;
  bool keepsRestingPositions;  // puts every object back at rest when the unit goes
};

// A row of places with one object standing on each. Tapping a place lifts its object; tapping
// the same place puts it down; tapping another place swaps the two objects.
class RowUnit : public UnitShikake {
 public:
  static constexpr int PICK_UP_NASHI = 9;
  static constexpr float kStepSeconds = 0.2f;
  static constexpr int kMaxObjects = 5;

  std::string m_NarabikaeObj1Pass, m_NarabikaeObj2Pass, m_NarabikaeObj3Pass, m_NarabikaeObj4Pass,
      m_NarabikaeObj5Pass;
  std::vector<int> m_Kaito;
  float m_PickUpMoveValue = 0.05f;
  std::vector<engine::ObjectRef> m_NarabikaeObj;
  int m_PickUpObjNo = PICK_UP_NASHI;
  bool m_OnButton = false;
  std::vector<glm::vec3> m_PosBK;

  void OnEnable() override { m_PickUpObjNo = PICK_UP_NASHI; }

 protected:
  explicit RowUnit(const RowVariant& v);
  void Create() override;
  void Destroyed() override;
  void OnPress(int number) override;
  bool InputMatches() const override;

  template <class T>
  static void DescribeVariant(engine::TypeBuilder<T>& b, const RowVariant& v);

 private:
  engine::GameObject* Object(int number) const;
  void SaveRestingPositions();
  engine::Tween& NewMove(engine::GameObject& object);
  void Lift(engine::GameObject& object, float by, bool putDown);
  void Swap(int place, engine::GameObject& standing, engine::GameObject& lifted);

  const RowVariant& variant_;
};

template <const RowVariant& V>
class RowClass final : public RowUnit {
 public:
  RowClass() : RowUnit(V) {}
  static void Describe(engine::TypeBuilder<RowClass>& b) { DescribeVariant(b, V); }
};

inline std::span<int> Narabikae4Array(GameState& s) {
  return s.shikakeNarabikae4Pass;
}
inline std::span<int> Narabikae5Array(GameState& s) {
  return s.shikakeNarabikae5Pass;
}
inline constexpr RowVariant kNarabikae4{4, &Narabikae4Array, true};
inline constexpr RowVariant kNarabikae5{5, &Narabikae5Array, false};
using UnitShikakeNarabikae4 = RowClass<kNarabikae4>;
using UnitShikakeNarabikae5 = RowClass<kNarabikae5>;

// A picture of eleven pieces on a board of eleven cells, one piece placed from the item bar. It
// opens by itself as soon as every piece lies in its own cell: cell c holds piece c + 1.
class UnitShikakePicturePuzzle3x4 final : public UnitShikake {
 public:
  static constexpr int PARTS_NASHI = 0;
  static constexpr int kCells = 11;
  static constexpr float m_NeutralPosZ = 0.01714f;
  static constexpr float m_SelectPosZ = -0.046f;
  static constexpr float m_ChangePosZ = -0.011f;
  static constexpr float kLiftSeconds = 0.3f;
  static constexpr float kPassSeconds = 0.1f;
  static constexpr float kMoveSeconds = 0.3f;
  static const std::array<glm::vec3, kCells> m_PartsPos;

  std::vector<std::string> m_PicturePath = std::vector<std::string>(kCells);
  int m_SetPartsNo = 6;
  int m_SetItemNo = 0;
  int m_SetItemEventNo = 0;
  int m_SelectPartsNo = PARTS_NASHI;

  UnitShikakePicturePuzzle3x4();
  static void Describe(engine::TypeBuilder<UnitShikakePicturePuzzle3x4>& b);

  // Cells 1a to 3d; the board has no cell 3d (index 11), whose tap does nothing.
  void OnButton1a() { Tap(0); }
  void OnButton1b() { Tap(1); }
  void OnButton1c() { Tap(2); }
  void OnButton1d() { Tap(3); }
  void OnButton2a() { Tap(4); }
  void OnButton2b() { Tap(5); }
  void OnButton2c() { Tap(6); }
  void OnButton2d() { Tap(7); }
  void OnButton3a() { Tap(8); }
  void OnButton3b() { Tap(9); }
  void OnButton3c() { Tap(10); }
  void OnButton3d() { Tap(11); }

 private:
  void Create() override;
  void Destroyed() override;
  void OnPress(int) override {}
  bool InputMatches() const override { return Solved(); }
  void Tap(int cell);
  bool Solved() const;
  engine::GameObject* Piece(int number) const;
  int CellOf(int piece) const;
  void TweenZ(engine::GameObject& piece, float z, float seconds);

  std::vector<engine::ObjectRef> pieces_;
};

template <class T>
void RowUnit::DescribeVariant(engine::TypeBuilder<T>& b, const RowVariant& v) {
  using U = RowUnit;
  DescribeFrame(b, UnitTraits{HintForm::Single});
  static constexpr std::string U::*kPaths[] = {&U::m_NarabikaeObj1Pass, &U::m_NarabikaeObj2Pass,
                                               &U::m_NarabikaeObj3Pass, &U::m_NarabikaeObj4Pass,
                                               &U::m_NarabikaeObj5Pass};
  for (int k = 1; k <= v.objects; ++k)
    b.Field(("m_NarabikaeObj" + std::to_string(k) + "Pass").c_str(), kPaths[k - 1]);
  b.Field("m_Kaito", &U::m_Kaito).Field("m_PickUpMoveValue", &U::m_PickUpMoveValue);
  DescribeButtons(b, 1, v.objects);
}

}  // namespace game
