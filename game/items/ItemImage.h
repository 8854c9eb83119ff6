#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace game {

// A picture of an item elsewhere in the interface: each time it is shown, its image takes the
// item bar's picture of the item.
class ItemImage : public engine::Component {
 public:
  int m_ItemNo = 0;
  static void Describe(engine::TypeBuilder<ItemImage>& b);
  void OnEnable() override;
};

// An item lying in the room: hidden from the start once the item has been taken, so the room
// shows only the items still to be found.
class AutoDispItemImage : public engine::Component {
 public:
  int m_ItemNo = 0;
  static void Describe(engine::TypeBuilder<AutoDispItemImage>& b);
  void Start() override;
};

}  // namespace game
