#pragma once

#include <glm/gtc/quaternion.hpp>

#include "game/hints/HintBase.h"

namespace game {

// Hints that must show room objects in a state the player may not have brought about yet. Each
// first runs the base step (the sparkles hidden on start, rebuilt on closing), then its own.
// Page numbers count from 0; pages not handled leave the objects as they are.

// The star pearl's sparkle and the bird's jewel, one after the other.
class Hint12 : public HintBase {
 public:
  static void Describe(engine::TypeBuilder<Hint12>& b) { DescribeHint(b); }

 protected:
  void SetObjectState() override;
};

// The bird's jewel sparkles throughout.
class Hint13 : public HintBase {
 public:
  static void Describe(engine::TypeBuilder<Hint13>& b) { DescribeHint(b); }

 protected:
  void BackUpObjectState() override;
};

// The safe's diamond: pages 0 to 3 before the diamond is taken (or once it is back in place),
// page 4 alone once it is taken and not replaced. The camera always moves.
class Hint28 : public HintBase {
 public:
  int m_LastPageNo = 0;
  static void Describe(engine::TypeBuilder<Hint28>& b) { DescribeHint(b); }

 protected:
  void SetStartPage() override;
  int LastPage() const override { return m_LastPageNo; }
  void SetCameraPos() override { HintPageSet::SetCameraPos(); }
};

// The hint's own loupe picture, hidden until page 3.
class Hint29 : public HintBase {
 public:
  engine::ObjectRef m_LoupeObj;
  static void Describe(engine::TypeBuilder<Hint29>& b) { DescribeHint(b); }

 protected:
  void BackUpObjectState() override;
  void SetObjectState() override;
};

// The pendant turned to its front, then about.
class Hint48 : public HintBase {
 public:
  engine::ObjectRef m_PendantoObj;
  glm::quat m_PendantoRotateBK{1, 0, 0, 0};
  static void Describe(engine::TypeBuilder<Hint48>& b) { DescribeHint(b); }

 protected:
  void BackUpObjectState() override;
  void SetObjectState() override;
  void RestoreObject() override;
};

// The carpet down, then lifted.
class Hint49 : public HintBase {
 public:
  static void Describe(engine::TypeBuilder<Hint49>& b) { DescribeHint(b); }

 protected:
  void BackUpObjectState() override;
  void SetObjectState() override;
  void RestoreObject() override;
};

// Every page over the lifted carpet (what is painted under it), whether the player has turned
// the carpet back or it lies flat again after a relaunch; on closing the carpet is as it was.
class HintOverCarpet : public HintBase {
 public:
  static void Describe(engine::TypeBuilder<HintOverCarpet>& b) { DescribeHint(b); }

 protected:
  void BackUpObjectState() override;
  void RestoreObject() override;
};

// The pendant turned about over the lifted carpet.
class Hint50 : public HintBase {
 public:
  engine::ObjectRef m_PendantoObj;
  glm::quat m_PendantoRotateBK{1, 0, 0, 0};
  static void Describe(engine::TypeBuilder<Hint50>& b) { DescribeHint(b); }

 protected:
  void BackUpObjectState() override;
  void RestoreObject() override;
};

// The lamp flames lit.
class Hint59 : public HintBase {
 public:
  static void Describe(engine::TypeBuilder<Hint59>& b) { DescribeHint(b); }

 protected:
  void BackUpObjectState() override;
};

// The lamp flames lit while the mine is bright, and put out again if it is not.
class Hint60 : public HintBase {
 public:
  static void Describe(engine::TypeBuilder<Hint60>& b) { DescribeHint(b); }

 protected:
  void BackUpObjectState() override;
  void RestoreObject() override;
};

}  // namespace game
