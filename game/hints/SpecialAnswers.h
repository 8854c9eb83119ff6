#pragma once

#include <array>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "game/hints/AnswerBase.h"

namespace game {

// Answers that stage room objects into their solution. Each stores what it changes when it
// starts and puts it back on closing. Page 0 always shows the start state, also when the player
// comes back to it from a later page.

// The four books pushed to their solved depths.
class Answer2 : public AnswerBase {
 public:
  std::array<engine::ObjectRef, 4> m_HondanaBookObj;
  std::array<glm::vec3, 4> m_HondanaBookPosBK{};
  std::array<float, 4> m_SeikaiPos{-2.439492f, -2.349769f, -2.260404f, -2.170779f};
  static void Describe(engine::TypeBuilder<Answer2>& b) { DescribeAnswer(b); }

 protected:
  void BackUpObjectState() override;
  void RestoreObject() override;
};

// The window's 16 buttons lit red row by row in the order to press them.
class Answer15 : public AnswerBase {
 public:
  std::array<std::array<engine::ObjectRef, 4>, 4> m_MadoButtonObj;
  std::array<engine::Color, 4> m_Mado1ColorBK{}, m_Mado2ColorBK{}, m_Mado3ColorBK{},
      m_Mado4ColorBK{};
  static void Describe(engine::TypeBuilder<Answer15>& b) { DescribeAnswer(b); }

 protected:
  void BackUpObjectState() override;
  void SetObjectState() override;
  void RestoreObject() override;

 private:
  std::array<engine::Color, 4>& RowBK(int r);
  void Paint(int row, int from, int to, engine::Color color);
};

// The dial box set to this game's drawn cat-dial solution, two dials a step.
class Answer20 : public AnswerBase {
 public:
  std::array<engine::ObjectRef, 6> m_DialObj;
  std::array<glm::quat, 6> m_DialRotateBK{};
  std::array<float, 4> m_Kakudo{0.0f, 45.0f, 90.0f, 135.0f};
  static void Describe(engine::TypeBuilder<Answer20>& b) { DescribeAnswer(b); }

  // The dial angle of a solution value; values outside 0 to 3 read as 0.
  float AngleOf(int value) const;

 protected:
  void BackUpObjectState() override;
  void SetObjectState() override;
  void RestoreObject() override;

 private:
  void Turn(int dial, float degrees);
};

// As Hint50.
class Answer50 : public AnswerBase {
 public:
  engine::ObjectRef m_PendantoObj;
  glm::quat m_PendantoRotateBK{1, 0, 0, 0};
  static void Describe(engine::TypeBuilder<Answer50>& b) { DescribeAnswer(b); }

 protected:
  void BackUpObjectState() override;
  void RestoreObject() override;
};

// The four bird-figure stands turned one after the other.
class Answer57 : public AnswerBase {
 public:
  std::array<engine::ObjectRef, 4> m_DaizaObj;
  std::array<glm::quat, 4> m_DaizaRotateBK{};
  static void Describe(engine::TypeBuilder<Answer57>& b) { DescribeAnswer(b); }

 protected:
  void BackUpObjectState() override;
  void SetObjectState() override;
  void RestoreObject() override;

 private:
  void Turn(const std::array<float, 4>& yDegrees);
};

// The lamp flames lit.
class Answer59 : public AnswerBase {
 public:
  static void Describe(engine::TypeBuilder<Answer59>& b) { DescribeAnswer(b); }

 protected:
  void BackUpObjectState() override;
};

// The door's six buttons lit one by one in the order to press them; each page also puts out the
// button the next page lights, so that paging back shows the right state.
class Answer73 : public AnswerBase {
 public:
  std::array<engine::ObjectRef, 6> m_DoorButtonObj;
  std::array<engine::Color, 6> m_ColorBK{};
  engine::Color m_OffColor = engine::Color::FromRGBA8(80, 80, 80, 255);
  engine::Color m_OnColor = engine::Color::FromRGBA8(255, 220, 90, 255);
  static void Describe(engine::TypeBuilder<Answer73>& b);

 protected:
  void BackUpObjectState() override;
  void SetObjectState() override;
  void RestoreObject() override;

 private:
  void Paint(int button, engine::Color color);
};

}  // namespace game
