#pragma once

#include "game/hints/HintPageSet.h"

namespace game {

// A hint ("Hint/Hint<N>"): how to raise event N, page by page. Its last page may offer the
// answer; its pages may leave the camera where it is. Special hints derive from it and stage
// their own objects (SpecialHints.h).
class HintBase : public HintPageSet {
 public:
  bool m_OnAnswer = false;
  bool m_OnDoNotChangeCamera = false;
  engine::ObjectRef m_AnswerButtonObj;

  template <class T>
  static void DescribeHint(engine::TypeBuilder<T>& b) {
    DescribePages(b);
    b.Field("m_OnAnswer", &HintBase::m_OnAnswer)
        .Field("m_OnDoNotChangeCamera", &HintBase::m_OnDoNotChangeCamera);
    b.Handler(taps::OnAnserButton, &HintBase::OnAnserButton)
        .Handler(msgs::SetRestoreObject, &HintBase::SetRestoreObject);
  }
  static void Describe(engine::TypeBuilder<HintBase>& b) { DescribeHint(b); }

  void OnAnserButton();
  void SetRestoreObject() { RestoreRoom(); }

 protected:
  void PlaceButtons() override;
  void SetStartPage() override { m_PageNo = 0; }
  void SetCameraPos() override;
  void SetDispButton() override;
  void Closed() override;
};

}  // namespace game
