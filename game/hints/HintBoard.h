#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace game {

// The main camera as a board found it, put back exactly when the board closes: the rotation is
// kept as it was (the Euler angles are only what the board reports).
struct CameraSnapshot {
  bool taken = false;
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 euler{0.0f};
  float fieldOfView = 60.0f;

  static CameraSnapshot Take(const engine::World& world);
  void Restore(const engine::World& world) const;
};

// Overrides by the screen the board is opened on: the first event of the list not raised is the
// hint; when all are raised (or the condition event is not) the rule does not match.
struct HintScreenRule {
  int screen;
  int conditionEvent;  // -1: none
  std::vector<int> events;
};
const std::vector<HintScreenRule>& HintScreenRules();

// The hint board: chooses the hint for the puzzle the player is most likely stuck on, shows it
// ("Hint/Hint<N>") in place of the game view, and on closing puts back the camera, the room and
// the input lock as they were. One at a time (tag "HintBoard").
class HintBoard : public engine::Component {
 public:
  int m_HintNo = 0;
  glm::vec3 m_CameraPos{0.0f};
  glm::vec3 m_CameraRotate{0.0f};
  float m_CameraFOV = 60.0f;
  engine::ObjectRef m_HintObj;
  // The hint numbers in the order of the story; the first whose event is not raised is chosen.
  std::vector<int> m_HintJunbanNo = std::vector<int>(50, 0);

  static void Describe(engine::TypeBuilder<HintBoard>& b);

  void Start() override;
  void CloseProc();

  // The hint for the current record: the order list, then the rules of the screen shown.
  static int ChooseHint(const std::vector<int>& order, int screen, const struct GameState& gs);

 private:
  CameraSnapshot camera_;
  bool lockBefore_ = false;
  bool closed_ = false;
};

// The answer board: shows "Answer/Answer<N>" for the hint last opened, in place of the game
// view, and puts the camera and the input lock back when the answer asks it to close.
class AnswerBoard : public engine::Component {
 public:
  glm::vec3 m_CameraPos{0.0f};
  glm::vec3 m_CameraRotate{0.0f};
  float m_CameraFOV = 60.0f;

  static void Describe(engine::TypeBuilder<AnswerBoard>& b);

  void Start() override;
  void CloseProc();

 private:
  CameraSnapshot camera_;
  bool lockBefore_ = false;
  bool closed_ = false;
};

}  // namespace game
