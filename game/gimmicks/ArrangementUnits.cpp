/*
 * Runs two kinds of swapping puzzle whose arrangement lives in the game state, not in the unit. A
 * tap on a row goes through OnPress to Lift or Swap; the row's array changes when the swap's tween
 * ends, and m_OnButton turns taps away until then. A tap on the picture goes to Tap, which writes
 * the board at once, lets the tween catch up and unlocks the puzzle when the order is right.
 * Create has to run first, since it finds the scene objects that the taps move.
 */
#include "game/gimmicks/ArrangementUnits.h"

#include <algorithm>

#include "engine/animation/ObjectTweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/Const.h"
#include "game/gimmicks/GimmickMessages.h"
#include "game/gimmicks/GimmickParts.h"

namespace game {
namespace {

// Passed to the base constructor by RowUnit. RowUnit::DescribeVariant builds the same traits by
// hand for DescribeFrame, so a change here has to be made there as well.
constexpr UnitTraits kSingle{HintForm::Single};
constexpr UnitTraits kPictureTraits{HintForm::None, false, false, false, false};

}  // namespace

// ---- rearrangement rows ----

RowUnit::RowUnit(const RowVariant& v)
    : UnitShikake(kSingle), m_Kaito(static_cast<std::size_t>(v.objects), 0), variant_(v) {}

// Object numbers count from 0. The range test also covers PICK_UP_NASHI: 9 lies beyond the at most
// five objects, so asking for the lifted object while none is lifted gives null.
engine::GameObject* RowUnit::Object(int number) const {
  return number >= 0 && static_cast<std::size_t>(number) < m_NarabikaeObj.size()
             ? m_NarabikaeObj[static_cast<std::size_t>(number)].get()
             : nullptr;
}

// The index in m_NarabikaeObj is the object's number, the same number the row's array stores for a
// place. Resting positions are read last because they need the objects found.
void RowUnit::Create() {
  const std::string* paths[] = {&m_NarabikaeObj1Pass, &m_NarabikaeObj2Pass, &m_NarabikaeObj3Pass,
                                &m_NarabikaeObj4Pass, &m_NarabikaeObj5Pass};
  m_NarabikaeObj.clear();
  for (int i = 0; i < variant_.objects; ++i) m_NarabikaeObj.emplace_back(FindPart(*paths[i]));
  if (variant_.keepsRestingPositions) SaveRestingPositions();
}

// Indexed by object number, not by place. A missing object gets a zero vector as filler so that
// the later entries keep their index.
void RowUnit::SaveRestingPositions() {
  m_PosBK.clear();
  for (int i = 0; i < variant_.objects; ++i) {
    engine::GameObject* object = Object(i);
    m_PosBK.push_back(object ? object->localPosition : glm::vec3(0.0f));
  }
}

void RowUnit::Destroyed() {
  // A lifted object or a swap cut short never stays in the air.
  if (!variant_.keepsRestingPositions) return;
  for (int i = 0; i < variant_.objects && static_cast<std::size_t>(i) < m_PosBK.size(); ++i)
    if (engine::GameObject* object = Object(i))
      object->localPosition = m_PosBK[static_cast<std::size_t>(i)];
}

engine::Tween& RowUnit::NewMove(engine::GameObject& object) {
  // A row that keeps resting positions puts its objects back when it goes, so its moves go with
  // it. A row that does not lets a move end in the room, so that what the room shows and what
  // the row's array says agree even when the player leaves in the middle of a swap.
  return variant_.keepsRestingPositions ? engine::NewTweenOn(gameObject())
                                        : engine::NewTweenOn(object);
}

// The sign of by gives the direction: with the default 0.05 an object resting at y 1.00 goes to
// 1.05 and, on -0.05, back. m_PickUpObjNo is cleared at the end of the way down, whereas OnPress
// sets it before the way up.
void RowUnit::Lift(engine::GameObject& object, float by, bool putDown) {
  engine::Tween& tween = NewMove(object);
  engine::ClaimProperty(tween, object, engine::ObjectProperty::LocalPosition);
  // The tween can outlive this unit when NewMove has put it on the object, so the callback tests
  // self before it touches a member.
  const engine::ObjectRef self(&gameObject());
  tween.Append(engine::LocalMoveYTweener(object, object.localPosition.y + by, kStepSeconds))
      .OnComplete([this, self, putDown] {
        if (!self) return;
        if (putDown) m_PickUpObjNo = PICK_UP_NASHI;
        m_OnButton = false;
      });
}

// Exchanges two objects in three steps: the standing one rises, both cross, both come down. With a
// lift of 0.05 and a resting height of 1.00, the lifted object is already at 1.05 and the standing
// one goes to 1.10. They cross 0.05 apart, then drop by 0.05 and 0.10 to 1.00.
void RowUnit::Swap(int place, engine::GameObject& standing, engine::GameObject& lifted) {
  const float lift = m_PickUpMoveValue;
  const glm::vec3 t0 = standing.localPosition;
  const glm::vec3 l0 = lifted.localPosition;  // already raised by one lift
  const float tHigh = t0.y + 2.0f * lift;
  // Each object keeps its own height while x and z are exchanged.
  const glm::vec3 tOver(l0.x, tHigh, l0.z);
  const glm::vec3 lOver(t0.x, l0.y, t0.z);
  const int liftedNo = m_PickUpObjNo;
  engine::Tween& tween = NewMove(standing);
  engine::ClaimProperty(tween, standing, engine::ObjectProperty::LocalPosition);
  engine::ClaimProperty(tween, lifted, engine::ObjectProperty::LocalPosition);
  const engine::ObjectRef self(&gameObject());
  const RowVariant* variant = &variant_;
  tween.Append(engine::LocalMoveYTweener(standing, tHigh, kStepSeconds))
      .Append(engine::LocalMoveTweener(standing, tOver, kStepSeconds))
      .Join(engine::LocalMoveTweener(lifted, lOver, kStepSeconds))
      .Append(engine::LocalMoveYTweener(standing, tHigh - 2.0f * lift, kStepSeconds))
      .Join(engine::LocalMoveYTweener(lifted, l0.y - lift, kStepSeconds))
      .OnComplete([this, self, variant, place, liftedNo] {
        // The row holds object numbers by place. With row 2 0 1 3, object 1 lifted and place 0
        // tapped, PlaceOf finds place 2 and the row becomes 1 0 2 3.
        std::span<int> row = variant->arrangement(State());
        SwapPlaces(row, place, PlaceOf(row, liftedNo, 0));
        if (!self) return;
        m_PickUpObjNo = PICK_UP_NASHI;
        // m_PosBK still describes the row before the swap; left like that, Destroyed would put the
        // two objects back where the array no longer has them.
        if (variant_.keepsRestingPositions) SaveRestingPositions();
        m_OnButton = false;
      });
}

// The number counts from 1 and names a place, and the array turns that place into an object
// number: with row 2 0 1 3, button 1 acts on object 2. A tap is dropped while a move runs or when
// an object it needs is missing.
void RowUnit::OnPress(int number) {
  const int p = number - 1;
  if (p < 0 || p >= variant_.objects || m_OnButton) return;
  std::span<int> row = variant_.arrangement(State());
  const int standingNo = row[static_cast<std::size_t>(p)];
  engine::GameObject* standing = Object(standingNo);
  engine::GameObject* lifted = Object(m_PickUpObjNo);
  if (!standing || (m_PickUpObjNo != PICK_UP_NASHI && !lifted)) return;
  // Set after the tests above because the end of a tween is what clears it: a return between here
  // and the move would leave the row deaf to taps.
  m_OnButton = true;
  PlayTapSound();
  if (m_PickUpObjNo == PICK_UP_NASHI) {
    m_PickUpObjNo = standingNo;
    Lift(*standing, m_PickUpMoveValue, false);
  } else if (m_PickUpObjNo == standingNo) {
    Lift(*standing, -m_PickUpMoveValue, true);
  } else {
    Swap(p, *standing, *lifted);
  }
}

bool RowUnit::InputMatches() const {
  return SamePlaces(variant_.arrangement(State()), m_Kaito,
                    static_cast<std::size_t>(variant_.objects));
}

// ---- picture puzzle ----

const std::array<glm::vec3, UnitShikakePicturePuzzle3x4::kCells>
    UnitShikakePicturePuzzle3x4::m_PartsPos = {glm::vec3(-0.53503f, 0.24826f, m_NeutralPosZ),
                                               glm::vec3(-0.18254f, 0.24826f, m_NeutralPosZ),
                                               glm::vec3(0.16994f, 0.24826f, m_NeutralPosZ),
                                               glm::vec3(0.52242f, 0.24826f, m_NeutralPosZ),
                                               glm::vec3(-0.53503f, -0.02921f, m_NeutralPosZ),
                                               glm::vec3(-0.18254f, -0.02921f, m_NeutralPosZ),
                                               glm::vec3(0.16994f, -0.02921f, m_NeutralPosZ),
                                               glm::vec3(0.52242f, -0.02921f, m_NeutralPosZ),
                                               glm::vec3(-0.53503f, -0.30669f, m_NeutralPosZ),
                                               glm::vec3(-0.18254f, -0.30669f, m_NeutralPosZ),
                                               glm::vec3(0.16994f, -0.30669f, m_NeutralPosZ)};

UnitShikakePicturePuzzle3x4::UnitShikakePicturePuzzle3x4() : UnitShikake(kPictureTraits) {
  m_ShowButtonsOnCreate = true;
}

void UnitShikakePicturePuzzle3x4::Describe(engine::TypeBuilder<UnitShikakePicturePuzzle3x4>& b) {
  using U = UnitShikakePicturePuzzle3x4;
  DescribeFrame(b, kPictureTraits);
  b.Field("m_PicturePath", &U::m_PicturePath)
      .Field("m_SetPartsNo", &U::m_SetPartsNo)
      .Field("m_SetItemNo", &U::m_SetItemNo)
      .Field("m_SetItemEventNo", &U::m_SetItemEventNo)
      .Handler("OnButton1a", &U::OnButton1a)
      .Handler("OnButton1b", &U::OnButton1b)
      .Handler("OnButton1c", &U::OnButton1c)
      .Handler("OnButton1d", &U::OnButton1d)
      .Handler("OnButton2a", &U::OnButton2a)
      .Handler("OnButton2b", &U::OnButton2b)
      .Handler("OnButton2c", &U::OnButton2c)
      .Handler("OnButton2d", &U::OnButton2d)
      .Handler("OnButton3a", &U::OnButton3a)
      .Handler("OnButton3b", &U::OnButton3b)
      .Handler("OnButton3c", &U::OnButton3c)
      .Handler("OnButton3d", &U::OnButton3d);
}

void UnitShikakePicturePuzzle3x4::Create() {
  pieces_.clear();
  for (const std::string& path : m_PicturePath) pieces_.emplace_back(FindPart(path));
}

// Piece numbers count from 1, so piece 1 is pieces_[0]. 0 marks an empty cell or no selection and
// gives null, which lets callers pass a board value straight in.
engine::GameObject* UnitShikakePicturePuzzle3x4::Piece(int number) const {
  return number >= 1 && static_cast<std::size_t>(number) <= pieces_.size()
             ? pieces_[static_cast<std::size_t>(number - 1)].get()
             : nullptr;
}

int UnitShikakePicturePuzzle3x4::CellOf(int piece) const {
  return PlaceOf(State().shikakePicturePuzzle3x4Pass, piece, -1);
}

void UnitShikakePicturePuzzle3x4::Destroyed() {
  // Every piece on the board drops back into its cell: a selected piece, or one caught half
  // way through a swap, never stays above the board.
  const auto& board = State().shikakePicturePuzzle3x4Pass;
  for (int c = 0; c < kCells; ++c)
    if (engine::GameObject* piece = Piece(board[static_cast<std::size_t>(c)]))
      piece->localPosition = m_PartsPos[static_cast<std::size_t>(c)];
}

bool UnitShikakePicturePuzzle3x4::Solved() const {
  const auto& board = State().shikakePicturePuzzle3x4Pass;
  for (int c = 0; c < kCells; ++c)
    if (board[static_cast<std::size_t>(c)] != c + 1) return false;
  return true;
}

void UnitShikakePicturePuzzle3x4::TweenZ(engine::GameObject& piece, float z, float seconds) {
  glm::vec3 to = piece.localPosition;
  to.z = z;
  engine::Tween& tween = engine::NewTweenOn(gameObject());
  engine::ClaimProperty(tween, piece, engine::ObjectProperty::LocalPosition);
  tween.Append(engine::LocalMoveTweener(piece, to, seconds));
}

// Takes the first case that fits: place the item, select, put down, or swap. Only placing and
// swapping change the board, so only they can reach the Solved test at the end.
void UnitShikakePicturePuzzle3x4::Tap(int cell) {
  if (cell < 0 || cell >= kCells) return;
  // Once the event flag of m_EventNo is set, the board stays as it is. A number outside the range
  // skips this test instead of indexing with it.
  if (m_EventNo >= 0 && m_EventNo < Const::kEventCount &&
      State().eventInfo[static_cast<std::size_t>(m_EventNo)])
    return;
  auto& board = State().shikakePicturePuzzle3x4Pass;
  const auto c = static_cast<std::size_t>(cell);
  const bool pieceSelectedInBar =
      m_SetItemNo >= 0 && m_SetItemNo < Const::kItemInfoCount &&
      State().itemInfo[static_cast<std::size_t>(m_SetItemNo)] == Const::ItemInfo::SELECT_ITEM;
  engine::GameObject* selected = Piece(m_SelectPartsNo);

  // Comes before the selection cases, so a selected item wins over a lifted piece: the tap fills
  // the empty cell with m_SetPartsNo, and the lifted piece goes back down in its own cell.
  if (pieceSelectedInBar && board[c] == 0) {
    PlayTapSound();
    SendToTag(tags::ItemController, msgs::DeleteItem, m_SetItemNo);
    State().SaveEventInfoProc(world().store(), m_SetItemEventNo);
    board[c] = m_SetPartsNo;
    SendToTag(tags::RoomController, msgs::DispSetItemObj, m_SetItemEventNo);
    if (engine::GameObject* placed = Piece(m_SetPartsNo)) placed->localPosition = m_PartsPos[c];
    if (selected) TweenZ(*selected, m_NeutralPosZ, kLiftSeconds);
    m_SelectPartsNo = PARTS_NASHI;
  } else if (m_SelectPartsNo == PARTS_NASHI) {
    engine::GameObject* piece = Piece(board[c]);
    if (!piece) return;  // an empty cell, with nothing to move into it
    PlayTapSound();
    m_SelectPartsNo = board[c];
    TweenZ(*piece, m_SelectPosZ, kLiftSeconds);
    return;
  } else if (board[c] == m_SelectPartsNo) {
    PlayTapSound();
    if (selected) TweenZ(*selected, m_NeutralPosZ, kLiftSeconds);
    m_SelectPartsNo = PARTS_NASHI;
    return;
  } else {
    const int from = CellOf(m_SelectPartsNo);
    if (from < 0) {
      m_SelectPartsNo = PARTS_NASHI;
      return;
    }
    const auto f = static_cast<std::size_t>(from);
    PlayTapSound();
    engine::GameObject* other = Piece(board[c]);
    // Say piece 3 in cell 2 is selected and cell 5 holds piece 7: piece 7 goes to cell 2 and piece
    // 3 to cell 5. A smaller z is higher off the board, so they cross at -0.011 and -0.046, 0.035
    // apart. The steps take 0.1, 0.3 and 0.1 seconds.
    if (other && selected) {
      // The other piece rises a little, the two pass each other, and both settle.
      const glm::vec3 oAt = m_PartsPos[f];
      const glm::vec3 sAt = m_PartsPos[c];
      engine::Tween& tween = engine::NewTweenOn(gameObject());
      engine::ClaimProperty(tween, *other, engine::ObjectProperty::LocalPosition);
      engine::ClaimProperty(tween, *selected, engine::ObjectProperty::LocalPosition);
      tween
          .Append(engine::LocalMoveTweener(
              *other, glm::vec3(other->localPosition.x, other->localPosition.y, m_ChangePosZ),
              kPassSeconds))
          .Append(
              engine::LocalMoveTweener(*other, glm::vec3(oAt.x, oAt.y, m_ChangePosZ), kMoveSeconds))
          .Join(engine::LocalMoveTweener(*selected, glm::vec3(sAt.x, sAt.y, m_SelectPosZ),
                                         kMoveSeconds))
          .Append(engine::LocalMoveTweener(*other, oAt, kPassSeconds))
          .Join(engine::LocalMoveTweener(*selected, sAt, kPassSeconds));
    } else if (selected) {
      engine::Tween& tween = engine::NewTweenOn(gameObject());
      engine::ClaimProperty(tween, *selected, engine::ObjectProperty::LocalPosition);
      tween
          .Append(engine::LocalMoveTweener(
              *selected, glm::vec3(m_PartsPos[c].x, m_PartsPos[c].y, m_SelectPosZ), kMoveSeconds))
          .Append(engine::LocalMoveTweener(*selected, m_PartsPos[c], kPassSeconds));
    }
    const bool wasEmpty = board[c] == 0;
    // Written while the tween still runs. Destroyed places pieces by the board, so a swap cut
    // short still ends with both pieces in their new cells.
    std::swap(board[c], board[f]);
    m_SelectPartsNo = PARTS_NASHI;
    // With a cell left empty the picture cannot be whole yet.
    if (wasEmpty) return;
  }
  if (Solved()) Unlock();
}

}  // namespace game
