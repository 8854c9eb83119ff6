#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace game {

// A book opened close up, with the sound of a page turning.
class ZoomBookBoard : public engine::Component {
 public:
  engine::ObjectRef m_CloseImageObj;
  bool m_OnButton = false;

  static void Describe(engine::TypeBuilder<ZoomBookBoard>& b);
  void Start() override;
  void OnCloseButton();
};

}  // namespace game
