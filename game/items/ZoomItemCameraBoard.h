#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace game {

// A 3D model of an item shown in the item camera. Its owner creates it and names the model with
// DispStart; closing it ends the zoom like the item zoom board does.
class ZoomItemCameraBoard : public engine::Component {
 public:
  engine::ObjectRef m_ItemCameraGrpObj;
  engine::ObjectRef m_CloseButtonObj;
  engine::ObjectRef m_CloseImageObj;
  engine::ObjectRef m_ItemObj;
  bool m_OnButton = false;

  static void Describe(engine::TypeBuilder<ZoomItemCameraBoard>& b);
  void Awake() override;
  void Start() override;
  void DispStart(const std::string& model);
  void OnCloseButton();
};

}  // namespace game
