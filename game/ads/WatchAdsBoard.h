#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace game {

// The offer of a rewarded video before a hint (WatchAdsBoard) or an answer
// (WatchAdsAnswerBoard): confirming plays the video, whose reward opens the board; without ads
// in force the board opens at once. Closing the offer leaves everything else as it was.
class OfferBoard : public engine::Component {
 public:
  engine::ObjectRef m_CheckButtonObj, m_CloseButtonObj;
  engine::ObjectRef m_TextObj, m_NetTextObj, m_ARTextImageObj, m_ARNetTextImageObj;
  bool m_OnButton = false;

  template <class T>
  static void DescribeOffer(engine::TypeBuilder<T>& b);

  void Awake() override;
  void OnCheckButton();
  void OnCloseButton();

 protected:
  // Opens the board at once (no ads in force) or shows the video that opens it.
  virtual void Confirmed() = 0;
};

class WatchAdsBoard : public OfferBoard {
 public:
  static void Describe(engine::TypeBuilder<WatchAdsBoard>& b) { DescribeOffer(b); }

 protected:
  void Confirmed() override;
};

class WatchAdsAnswerBoard : public OfferBoard {
 public:
  static void Describe(engine::TypeBuilder<WatchAdsAnswerBoard>& b) { DescribeOffer(b); }

 protected:
  void Confirmed() override;
};

// Says that no video can be shown now; closes on its button.
class ErrorMovieAdBoard : public engine::Component {
 public:
  engine::ObjectRef m_CloseButtonObj, m_Text1Obj, m_Text2Obj, m_ARTextImage1Obj, m_ARTextImage2Obj;
  bool m_OnButton = false;

  static void Describe(engine::TypeBuilder<ErrorMovieAdBoard>& b);
  void Awake() override;
  void OnCloseButton();
};

}  // namespace game
