#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/TweenRef.h"

namespace game {

// The page buttons of a hint or an answer: each hands its tap to its parent, the hint.
class HintPageButton : public engine::Component {
 protected:
  void Forward(engine::Msg<> tap) const { SendTo(gameObject().parent(), tap); }
};

// The right arrow also beckons while shown: its picture slides from x = -10 to 10 over 0.5 s,
// again and again, until the arrow is hidden.
class HintRightButton : public HintPageButton {
 public:
  static constexpr float kFrom = -10.0f;
  static constexpr float kTo = 10.0f;
  static constexpr float kSeconds = 0.5f;

  static void Describe(engine::TypeBuilder<HintRightButton>& b);
  void OnEnable() override;
  void OnDisable() override;
  void OnRightButton();

 private:
  engine::TweenRef slide_;
};

class HintLeftButton : public HintPageButton {
 public:
  static void Describe(engine::TypeBuilder<HintLeftButton>& b);
  void OnLeftButton();
};

class HintCloseButton : public HintPageButton {
 public:
  static void Describe(engine::TypeBuilder<HintCloseButton>& b);
  void OnCloseButton();
};

class HintAnswerButton : public HintPageButton {
 public:
  static void Describe(engine::TypeBuilder<HintAnswerButton>& b);
  void OnAnserButton();
};

// A tap mark on a page that blinks between two pictures every 0.7 seconds.
class HintTapImage : public engine::Component {
 public:
  engine::ObjectRef m_TapImage;
  std::string m_TapSprite;
  std::string m_TapOffSprite;
  float m_Timer = 0.0f;
  bool m_OnTap = false;

  static constexpr float kBlinkSeconds = 0.7f;

  static void Describe(engine::TypeBuilder<HintTapImage>& b);
  void OnEnable() override;
  void Update() override;

 private:
  void Show(const std::string& sprite) const;
};

}  // namespace game
