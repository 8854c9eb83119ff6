#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"
#include "game/core/GameState.h"

namespace game {

// Owns the process-wide game record for the whole run: loads it at start-up, brings the game
// to the title, and offers the save procedures and the full-screen fades.
class ApplicationController : public engine::Component {
 public:
  // Build switches and developer switch, authored on the scene object.
  int setVersionNo = 1;
  int setBuildNo = 1;
  bool setNoAds = false;
  bool m_OnDebug = false;
  engine::ObjectRef m_FadeImage;
  engine::ObjectRef m_FlashImage;
  engine::ObjectRef m_DebugObj;
  engine::ObjectRef m_DebugFPSText;
  engine::ObjectRef m_DebugScreenText;
  int m_FrameCount = 0;
  float m_PrevTime = 0.0f;

  static void Describe(engine::TypeBuilder<ApplicationController>& b);

  // The process-wide record, and its reset for a relaunch inside the same process.
  static GameState& Shared();
  static void ResetShared();

  void Awake() override;
  void Start() override;
  void Update() override;

  // Save procedures on the shared record and the world's store.
  void DataLoadProc();
  void NoSaveGameDataInit();
  void DeleteDataProc();
  void SaveEventInfoProc(int n);
  void SaveEventInfoProc(int a, int b);
  void SaveItemInfoProc();
  void SaveItemTBLProc(int slot);
  void SetKaitoNekoDial();
  void SaveNekoDialProc();
  void LocalizeProc();
  void SetAspect();

  void FadeOut(float seconds);
  void FadeIn(float seconds);
  void FlashOut(float seconds);
  void FlashIn(float seconds);

  // The controller of the running scene, found by its tag; nullptr when there is none.
  static ApplicationController* Find(engine::World& world);

 private:
  void FadeTo(engine::GameObject* image, engine::Color from, engine::Color to, float seconds,
              bool blockWhileShown, bool fromCurrent);
};

}  // namespace game
