#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace engine {
class MeshRenderer;
}

namespace game {

// The opened mission memo, shown as a 3D model in the item camera. Closing it burns the memo
// away: its material's "_Progress" runs from 1 to 0 over three seconds, and only then do the item
// bar and the game buttons come back. The memo's words are written on the model's picture, one
// picture per language (m_LanguageTexture, by the game's language number): the model lies over
// the interface, so no text of the board could be read on it. With m_OnEvent, showing the memo
// raises m_EventNo (the memo has been read, and has left the bar).
class ZoomMissionMemoBoard : public engine::Component {
 public:
  engine::ObjectRef m_ItemCameraGrpObj;
  engine::ObjectRef m_CloseButtonObj;
  engine::ObjectRef m_ItemObj;
  std::vector<std::string> m_LanguageTexture;
  bool m_OnEvent = false;  // raise m_EventNo when the memo shows: it has been read
  int m_EventNo = 0;
  bool m_OnButton = false;

  static void Describe(engine::TypeBuilder<ZoomMissionMemoBoard>& b);
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnCloseButton();

  bool burning() const { return m_OnButton && !burnt_; }

  static constexpr const char* kModelPath = "ItemCameraGrp/itemObj/item_mission_memo_open";
  static constexpr const char* kProgress = "_Progress";
  static constexpr float kBurnSeconds = 3.0f;

 private:
  engine::MeshRenderer* Renderer() const;
  void ShowLanguagePicture();
  void SetProgress(float value);
  void Burnt();

  bool burnt_ = false;
};

}  // namespace game
