#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace game {

// The clear view's buttons: back to the title and the review. Six seconds after the view shows,
// the review is requested unless a button was pressed meanwhile.
class ClearButtonObj : public engine::Component {
 public:
  engine::ObjectRef m_TitleImageObj, m_ReviewImageObj;
  bool m_OnButton = false;

  static constexpr float kReviewDelay = 6.0f;
  static constexpr float kTitleDelay = 0.5f;

  static void Describe(engine::TypeBuilder<ClearButtonObj>& b);
  void OnEnable() override;
  void OnGoTitleButton();
  void OnReviewButton();

 private:
  engine::Co ReviewLater();
  engine::Co TitleAfterAd();
  // Any button pressed since the view showed; the review button clears m_OnButton when it is
  // done, yet it must still keep the review from being asked for a second time.
  bool pressed_ = false;
};

// The clear text, or its Arabic picture.
class ClearObj : public engine::Component {
 public:
  engine::ObjectRef m_TextObj, m_ARTextObj;
  static void Describe(engine::TypeBuilder<ClearObj>& b);
  void OnEnable() override;
};

// The stamp grows from its start size to its end size over a second each time it shows.
class ClearStamp : public engine::Component {
 public:
  glm::vec2 m_StartSize{0.0f};
  glm::vec2 m_EndSize{0.0f};
  static constexpr float kGrowSeconds = 1.0f;
  static void Describe(engine::TypeBuilder<ClearStamp>& b);
  void OnEnable() override;
};

}  // namespace game
