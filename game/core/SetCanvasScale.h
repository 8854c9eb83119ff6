#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace game {

// Fits the interface canvas of its object to the screen shape: 3:4 screens match the reference
// height, 1:2 and tall screens the reference width, all others expand to show the whole layout.
class SetCanvasScale : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SetCanvasScale>&) {}
  void Start() override;
};

}  // namespace game
