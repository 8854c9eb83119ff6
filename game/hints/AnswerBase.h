#pragma once

#include "game/hints/HintPageSet.h"

namespace game {

// An answer ("Answer/Answer<N>"): the solution of puzzle N, page by page. Unlike a hint its
// pages always move the camera, it offers no further button, and it puts the room back itself
// before it asks its board to close. Special answers derive from it (SpecialAnswers.h).
class AnswerBase : public HintPageSet {
 public:
  template <class T>
  static void DescribeAnswer(engine::TypeBuilder<T>& b) {
    DescribePages(b);
  }
  static void Describe(engine::TypeBuilder<AnswerBase>& b) { DescribeAnswer(b); }

 protected:
  void PlaceButtons() override;
  void Closed() override;
  // Camera placement is not one of an answer's virtual steps.
  void SetCameraPos() final { HintPageSet::SetCameraPos(); }
};

// A part of an answer page that exists only in Japanese: hidden in every other language.
class AnswerJPN : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<AnswerJPN>&) {}
  void OnEnable() override;
};

}  // namespace game
