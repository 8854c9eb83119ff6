#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"
#include "game/hints/HintMessages.h"
#include "game/hints/RoomStaging.h"
#include "game/items/ItemMessages.h"

namespace game {

// What hints (HintBase) and answers (AnswerBase) share: a row of pages, one camera view per
// page, page buttons, the room staged page by page and put back on closing. The room is not
// copied: fixtures are staged through their own "state" messages and rebuild themselves from
// the saved events when asked to restore; the sparkle effects are rebuilt from their owners'
// flags; special objects are stored and put back by the subclasses' virtual steps.
//
// Every drawer or door group a shown page opened or closed is restored on closing, besides the
// groups the template flags: a page must never leave a fixture in a state the saved game does
// not give.
class HintPageSet : public engine::Component {
 public:
  std::vector<int> m_ScreenNo{0, 0};
  std::vector<engine::ObjectRef> m_PageObj;
  int m_PageCount = 0;
  bool m_OnEvent = false;
  int m_EventNo = 0;
  int m_SaveEventPageNo = 0;
  bool m_OnChangeHikidashiState1 = false, m_OnChangeHikidashiState2 = false,
       m_OnChangeHikidashiState3 = false, m_OnChangeHikidashiState4 = false,
       m_OnChangeHikidashiState5 = false, m_OnChangeHikidashiState6 = false,
       m_OnChangeHikidashiState7 = false, m_OnChangeHikidashiState8 = false;
  bool m_OnChangeHirakiState1 = false, m_OnChangeHirakiState2 = false,
       m_OnChangeHirakiState3 = false, m_OnChangeHirakiState4 = false,
       m_OnChangeHirakiState5 = false, m_OnChangeHirakiState6 = false,
       m_OnChangeHirakiState7 = false, m_OnChangeHirakiState8 = false;
  bool m_OnStartSendMessage = false;
  std::string m_StartSendTag = "RoomController";
  std::string m_StartSendMessage;
  bool m_OnEndSendMessage = false;
  std::string m_EndSendTag = "RoomController";
  std::string m_EndSendMessage;
  int m_PageNo = 0;
  int m_StartPageNo = 0;
  bool m_OnButton = false;
  engine::ObjectRef m_RightButtonObj, m_LeftButtonObj, m_CloseImageObj, m_HintItemBGObj;

  static constexpr float kPunch = 0.5f;
  static constexpr float kPunchSeconds = 0.1f;

  template <class T>
  static void DescribePages(engine::TypeBuilder<T>& b);

  void Start() override;
  void OnRightButton();
  void OnLeftButton();
  void OnCloseButton();
  void SetDispItemBG(bool shown);

  // Puts the room back, once: the drawer and door groups, the end message, RestoreObject.
  void RestoreRoom();

 protected:
  // The virtual steps, in the order they run: when the hint starts, for every page shown
  // (after its camera), on closing.
  virtual void BackUpObjectState();
  virtual void SetCameraPos();
  virtual void SetObjectState() {}
  virtual void RestoreObject();

  // Where the page buttons go on this screen shape.
  virtual void PlaceButtons() = 0;
  // Chooses the first page; m_PageNo and m_StartPageNo by default.
  virtual void SetStartPage() {}
  virtual int LastPage() const { return m_PageCount - 1; }
  virtual void SetDispButton();
  // The close button's punch has ended.
  virtual void Closed() = 0;

  void DispPage();
  void PlaceCameraAt(int screen);
  engine::GameObject* Page(int index) const;
  engine::GameObject* RoomObject(std::string_view path) const;

 private:
  void ChangePage(int step, const engine::ObjectRef& button, const char* imagePath);
  void NoteStaging(const engine::GameObject* page);

  std::array<bool, staging::kGroupCount> hikidashiMoved_{};
  std::array<bool, staging::kGroupCount> hirakiMoved_{};
  bool restored_ = false;
};

template <class T>
void HintPageSet::DescribePages(engine::TypeBuilder<T>& b) {
  using S = HintPageSet;
  b.Field("m_ScreenNo", &S::m_ScreenNo)
      .Field("m_PageObj", &S::m_PageObj)
      .Field("m_OnEvent", &S::m_OnEvent)
      .Field("m_EventNo", &S::m_EventNo)
      .Field("m_SaveEventPageNo", &S::m_SaveEventPageNo)
      .Field("m_OnChangeHikidashiState1", &S::m_OnChangeHikidashiState1)
      .Field("m_OnChangeHikidashiState2", &S::m_OnChangeHikidashiState2)
      .Field("m_OnChangeHikidashiState3", &S::m_OnChangeHikidashiState3)
      .Field("m_OnChangeHikidashiState4", &S::m_OnChangeHikidashiState4)
      .Field("m_OnChangeHikidashiState5", &S::m_OnChangeHikidashiState5)
      .Field("m_OnChangeHikidashiState6", &S::m_OnChangeHikidashiState6)
      .Field("m_OnChangeHikidashiState7", &S::m_OnChangeHikidashiState7)
      .Field("m_OnChangeHikidashiState8", &S::m_OnChangeHikidashiState8)
      .Field("m_OnChangeHirakiState1", &S::m_OnChangeHirakiState1)
      .Field("m_OnChangeHirakiState2", &S::m_OnChangeHirakiState2)
      .Field("m_OnChangeHirakiState3", &S::m_OnChangeHirakiState3)
      .Field("m_OnChangeHirakiState4", &S::m_OnChangeHirakiState4)
      .Field("m_OnChangeHirakiState5", &S::m_OnChangeHirakiState5)
      .Field("m_OnChangeHirakiState6", &S::m_OnChangeHirakiState6)
      .Field("m_OnChangeHirakiState7", &S::m_OnChangeHirakiState7)
      .Field("m_OnChangeHirakiState8", &S::m_OnChangeHirakiState8)
      .Field("m_OnStartSendMessage", &S::m_OnStartSendMessage)
      .Field("m_StartSendTag", &S::m_StartSendTag)
      .Field("m_StartSendMessage", &S::m_StartSendMessage)
      .Field("m_OnEndSendMessage", &S::m_OnEndSendMessage)
      .Field("m_EndSendTag", &S::m_EndSendTag)
      .Field("m_EndSendMessage", &S::m_EndSendMessage)
      .Field("m_PageNo", &S::m_PageNo)
      .Field("m_StartPageNo", &S::m_StartPageNo);
  b.Handler(taps::OnRightButton, &S::OnRightButton)
      .Handler(taps::OnLeftButton, &S::OnLeftButton)
      .Handler(taps::OnCloseButton, &S::OnCloseButton)
      .Handler(msgs::SetDispItemBG, &S::SetDispItemBG);
}

}  // namespace game
