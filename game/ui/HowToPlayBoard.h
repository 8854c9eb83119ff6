#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/TweenRef.h"

namespace game {

// Opens the how-to-play board.
class HowToPlayButton : public engine::Component {
 public:
  bool m_OnButton = false;
  static void Describe(engine::TypeBuilder<HowToPlayButton>& b);
  void OnHowToPlayButton();
};

// Five pages of how to play, leafed through in a circle.
class HowToPlayBoard : public engine::Component {
 public:
  engine::ObjectRef m_Page1Obj, m_Page2Obj, m_Page3Obj, m_Page4Obj, m_Page5Obj;
  engine::ObjectRef m_LeftButtonObj, m_RightButtonObj, m_LeftButtonImageObj, m_RightButtonImageObj,
      m_CloseImageObj;
  std::array<engine::ObjectRef, 5> m_PageObjTable;
  int m_PageNo = 0;
  bool m_OnButton = false;

  static void Describe(engine::TypeBuilder<HowToPlayBoard>& b);
  void Start() override;
  void OnLeftButton();
  void OnRightButton();
  void OnCloseButton();

 private:
  void Turn(int step, const engine::ObjectRef& image);
};

// Every page: its number mark, and its texts or their Arabic pictures.
class HowToPlayPage : public engine::Component {
 public:
  engine::ObjectRef m_PageMarkObj, m_LocalizeObj, m_LocalizeARObj;

  template <class T>
  static void DescribePage(engine::TypeBuilder<T>& b) {
    b.Field("m_PageMarkObj", &HowToPlayPage::m_PageMarkObj)
        .Field("m_LocalizeObj", &HowToPlayPage::m_LocalizeObj)
        .Field("m_LocalizeARObj", &HowToPlayPage::m_LocalizeARObj);
  }
  static void Describe(engine::TypeBuilder<HowToPlayPage>& b) { DescribePage(b); }
  void OnEnable() override { DispPage(); }
  virtual void DispPage();
};

// Page 1: a blinking tap mark.
class HowToPlayPage1 : public HowToPlayPage {
 public:
  engine::ObjectRef m_TapImage;
  std::string m_TapSprite, m_TapOffSprite;
  float m_Timer = 0.0f;
  bool m_OnTap = false;
  static constexpr float kBlinkSeconds = 0.7f;

  static void Describe(engine::TypeBuilder<HowToPlayPage1>& b);
  void DispPage() override;
  void Update() override;
};

// Pages 2 to 4: a looping demonstration that starts from its start state each time the page is
// shown and stops when it is hidden.
class HowToPlayDemoPage : public HowToPlayPage {
 public:
  void DispPage() override;
  void OnDisable() override { demo_.Kill(); }

 protected:
  virtual void StartState() = 0;
  // The demonstration, one loop of it; the loop ends by setting the start state again.
  virtual void Build(engine::Tween& tween) = 0;

 private:
  engine::TweenRef demo_;
};

class HowToPlayPage2 : public HowToPlayDemoPage {
 public:
  engine::ObjectRef m_TapImageObj, m_SelectImageObj, m_DoorObj, m_OpenDoorObj;
  static void Describe(engine::TypeBuilder<HowToPlayPage2>& b);

 protected:
  void StartState() override;
  void Build(engine::Tween& tween) override;
};

class HowToPlayPage3 : public HowToPlayDemoPage {
 public:
  engine::ObjectRef m_TapImageObj, m_SelectImageObj, m_ScaleUpObj;
  static void Describe(engine::TypeBuilder<HowToPlayPage3>& b);

 protected:
  void StartState() override;
  void Build(engine::Tween& tween) override;
};

class HowToPlayPage4 : public HowToPlayDemoPage {
 public:
  engine::ObjectRef m_TapImageObj, m_SelectImage1Obj, m_SelectImage2Obj, m_ScaleUpObj,
      m_ScaleUpItemImageObj, m_ScaleUpJoinItemImageObj;
  static void Describe(engine::TypeBuilder<HowToPlayPage4>& b);

 protected:
  void StartState() override;
  void Build(engine::Tween& tween) override;
};

class HowToPlayPage5 : public HowToPlayPage {
 public:
  static void Describe(engine::TypeBuilder<HowToPlayPage5>& b) { DescribePage(b); }
};

// The credits, with a link to the music's source.
class SpecialThanksBoard : public engine::Component {
 public:
  bool m_OnButton = false;
  static void Describe(engine::TypeBuilder<SpecialThanksBoard>& b);
  void OnCloseButton();
  void OnLinkBGMButton();
};

// Colours its image in the theme colour.
class SetThemeColor : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SetThemeColor>&) {}
  void Start() override;
};

}  // namespace game
