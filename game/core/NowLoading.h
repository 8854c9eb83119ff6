#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"
#include "engine/scene/World.h"

namespace game {

// The loading scene: loads the title scene in the background, hands over after at least four
// seconds, and animates three dots meanwhile (one, two, three, none, 0.6 s each).
class NowLoading : public engine::Component {
 public:
  engine::ObjectRef m_NLDot1Obj;
  engine::ObjectRef m_NLDot2Obj;
  engine::ObjectRef m_NLDot3Obj;
  float m_Timer = 0.0f;
  int m_AnimePhase = 0;

  static constexpr float kMinimumSeconds = 4.0f;
  static constexpr float kDotSeconds = 0.6f;

  static void Describe(engine::TypeBuilder<NowLoading>& b);
  void Start() override;
  void Update() override;

 private:
  engine::Co LoadTitle();
  void AdvanceDots();
  std::shared_ptr<engine::SceneLoad> load_;
};

// Shows the Japanese title picture of the loading scene on Japanese devices, else the English.
class NowLoadingTitle : public engine::Component {
 public:
  engine::ObjectRef m_JPNObj;
  engine::ObjectRef m_ENGObj;

  static void Describe(engine::TypeBuilder<NowLoadingTitle>& b);
  void Start() override;
};

// Keeps its object (a root) alive when the scene changes.
class DontDestroyObject : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<DontDestroyObject>&) {}
  void Awake() override;
};

}  // namespace game
