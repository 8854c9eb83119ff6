#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/TypeInfo.h"
#include "engine/time/Coroutine.h"
#include "game/core/GameState.h"

namespace game {

// How a unit class states the events that must be set before its lock can open.
enum class HintForm {
  None,    // no gate
  Single,  // m_HintNo is one event
  List,    // m_HintNo lists events; all must be set, an empty list passes
};

// Which parts of the shared frame a unit class has; every class states its own.
struct UnitTraits {
  HintForm hint = HintForm::Single;
  bool deleteItem = false;
  bool sendMessage = false;
  bool moveTime = false;  // the delay of the move after unlock is authored (m_MoveScreenTime)
  bool okButton = true;
};

// One gimmick state array of the game record, chosen per unit class.
using PositionArray = std::span<int> (*)(GameState&);

// The frame shared by every lock and puzzle: a unit sits on an overlay object tagged
// "UnitShikake", directly under a screen layer. Its buttons ("GrpButtonObj") and its display
// group stay hidden until the camera has arrived ("MoveEnd"). OK checks the prerequisite
// events, then the family's input; a right input opens the lock: the lock icon opens, the
// buttons go, the event is saved, and the optional steps follow (message, item removal, a move
// to another screen after a delay).
class UnitShikake : public engine::Component {
 public:
  int m_EventNo = 0;
  bool m_OnHint = false;
  int m_HintNo = 0;               // the single form
  std::vector<int> m_HintNoList;  // the list form, authored as "m_HintNo" too
  bool m_OnMoveScreenAfterUnlock = false;
  int m_MoveScreenNo = 0;
  float m_MoveScreenTime = 1.0f;
  bool m_OnDeleteItem = false;
  int m_DeleteItemNo = 0;
  bool m_OnSendMessage = false;
  std::string m_SendTag;
  std::string m_SendMessage;

  void Awake() final;
  void OnDestroy() final;

  void MoveEnd();
  void OnOKButton();

  // Input handlers. Each class describes only those its buttons use (DescribeButtons).
  void OnButton0() { Press(0); }
  void OnButton1() { Press(1); }
  void OnButton2() { Press(2); }
  void OnButton3() { Press(3); }
  void OnButton4() { Press(4); }
  void OnButton5() { Press(5); }
  void OnButton6() { Press(6); }
  void OnButton7() { Press(7); }
  void OnButton8() { Press(8); }
  void OnButton9() { Press(9); }
  void OnButton10() { Press(10); }
  void OnButton11() { Press(11); }
  void OnButton12() { Press(12); }
  void OnButton13() { Press(13); }
  void OnButton14() { Press(14); }
  void OnButton15() { Press(15); }
  void OnButton16() { Press(16); }
  void OnButton17() { Press(17); }
  void OnButton18() { Press(18); }
  void OnLeftButton() { Press(kLeft); }
  void OnRightButton() { Press(kRight); }
  void OnUpButton() { Press(kUp); }
  void OnDownButton() { Press(kDown); }

  bool unlocked() const { return unlocked_; }

  // The answer's field when a unit with nothing entered already meets its answer (an answer
  // left at its default of empty places), so that OK would open it at once; nullptr when it does
  // not, or when the class has no such answer. The content checker reports it.
  virtual const char* AnswerMetByNothing() const { return nullptr; }

  // The frame's fields and handlers, as the class's traits allow.
  template <class T>
  static void DescribeFrame(engine::TypeBuilder<T>& b, const UnitTraits& traits);
  // OnButton<first> to OnButton<last>.
  template <class T>
  static void DescribeButtons(engine::TypeBuilder<T>& b, int first, int last);
  // OnLeftButton and OnRightButton, and with upDown also OnUpButton and OnDownButton.
  template <class T>
  static void DescribeDirections(engine::TypeBuilder<T>& b, bool upDown);

 protected:
  // Handler numbers of the direction buttons, past every numbered one.
  static constexpr int kLeft = 100;
  static constexpr int kRight = 101;
  static constexpr int kUp = 102;
  static constexpr int kDown = 103;

  explicit UnitShikake(const UnitTraits& traits, const char* displayGroup = nullptr)
      : traits_(traits), displayGroup_(displayGroup) {}

  // Family steps. Create runs when the unit is built, after the frame has found its groups.
  virtual void Create() {}
  virtual void Destroyed() {}
  // A press of the handler numbered `number` (OnButtonN is N, the direction buttons kLeft...).
  virtual void OnPress(int number) = 0;
  virtual bool InputMatches() const = 0;
  // After a wrong OK or an unmet gate.
  virtual void OnWrongInput() {}
  // The class's own success step, right after the event is saved.
  virtual void OnUnlockStep() {}

  static GameState& State();
  bool HintGatePasses() const;
  // Runs the success steps in their order.
  void Unlock();
  void PlayTapSound() const;
  // The object under which part paths are resolved: the one tagged `tag`, else the room's.
  engine::GameObject* PartRoot(const std::string& tag = {}) const;
  // A part of the room by its path below PartRoot(tag); nullptr when it is not there.
  engine::GameObject* FindPart(const std::string& path, const std::string& tag = {}) const;
  // A child of the unit by path; nullptr when it is not there.
  engine::GameObject* Child(const char* path) const;

  engine::ObjectRef m_GrpButtonObj;
  engine::ObjectRef m_DisplayGroup;
  bool m_ShowButtonsOnCreate = false;  // the picture puzzle keeps its cells visible

 private:
  void Press(int number);
  engine::Co MoveAfterUnlock();

  const UnitTraits& traits_;
  const char* displayGroup_;
  bool unlocked_ = false;
};

// An answer compared place by place with the current input over `count` places; an answer
// shorter than that never matches.
bool SamePlaces(std::span<const int> input, std::span<const int> answer, std::size_t count);
// Whether SamePlaces matches the answer against an input of `length` places that are all empty
// (0): the answer a unit meets before anything is entered.
bool MetByEmptyInput(std::size_t length, std::span<const int> answer, std::size_t count);

template <class T>
void UnitShikake::DescribeFrame(engine::TypeBuilder<T>& b, const UnitTraits& traits) {
  b.Field("m_EventNo", &UnitShikake::m_EventNo);
  if (traits.hint != HintForm::None) b.Field("m_OnHint", &UnitShikake::m_OnHint);
  if (traits.hint == HintForm::Single) b.Field("m_HintNo", &UnitShikake::m_HintNo);
  if (traits.hint == HintForm::List) b.Field("m_HintNo", &UnitShikake::m_HintNoList);
  b.Field("m_OnMoveScreenAfterUnlock", &UnitShikake::m_OnMoveScreenAfterUnlock)
      .Field("m_MoveScreenNo", &UnitShikake::m_MoveScreenNo);
  if (traits.moveTime) b.Field("m_MoveScreenTime", &UnitShikake::m_MoveScreenTime);
  if (traits.deleteItem)
    b.Field("m_OnDeleteItem", &UnitShikake::m_OnDeleteItem)
        .Field("m_DeleteItemNo", &UnitShikake::m_DeleteItemNo);
  if (traits.sendMessage)
    b.Field("m_OnSendMessage", &UnitShikake::m_OnSendMessage)
        .Field("m_SendTag", &UnitShikake::m_SendTag)
        .Field("m_SendMessage", &UnitShikake::m_SendMessage);
  b.Handler("MoveEnd", &UnitShikake::MoveEnd);
  if (traits.okButton) b.Handler("OnOKButton", &UnitShikake::OnOKButton);
}

template <class T>
void UnitShikake::DescribeButtons(engine::TypeBuilder<T>& b, int first, int last) {
  using H = void (UnitShikake::*)();
  static constexpr H kHandlers[] = {
      &UnitShikake::OnButton0,  &UnitShikake::OnButton1,  &UnitShikake::OnButton2,
      &UnitShikake::OnButton3,  &UnitShikake::OnButton4,  &UnitShikake::OnButton5,
      &UnitShikake::OnButton6,  &UnitShikake::OnButton7,  &UnitShikake::OnButton8,
      &UnitShikake::OnButton9,  &UnitShikake::OnButton10, &UnitShikake::OnButton11,
      &UnitShikake::OnButton12, &UnitShikake::OnButton13, &UnitShikake::OnButton14,
      &UnitShikake::OnButton15, &UnitShikake::OnButton16, &UnitShikake::OnButton17,
      &UnitShikake::OnButton18};
  for (int k = first; k <= last; ++k)
    b.Handler(("OnButton" + std::to_string(k)).c_str(), kHandlers[k]);
}

template <class T>
void UnitShikake::DescribeDirections(engine::TypeBuilder<T>& b, bool upDown) {
  b.Handler("OnLeftButton", &UnitShikake::OnLeftButton)
      .Handler("OnRightButton", &UnitShikake::OnRightButton);
  if (upDown)
    b.Handler("OnUpButton", &UnitShikake::OnUpButton)
        .Handler("OnDownButton", &UnitShikake::OnDownButton);
}

}  // namespace game
