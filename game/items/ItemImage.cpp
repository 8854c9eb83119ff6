/*
 * Two components keyed by an item number. One copies the bar's picture into its own Image on each
 * enable; the other looks at the shared item state once, in Start, and deactivates its object
 * unless the state is NO_ITEM.
 */
#include "game/items/ItemImage.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/core/ApplicationController.h"
#include "game/core/StateQueries.h"
#include "game/items/ItemController.h"

namespace game {

void ItemImage::Describe(engine::TypeBuilder<ItemImage>& b) {
  b.Field("m_ItemNo", &ItemImage::m_ItemNo);
}

void ItemImage::OnEnable() {
  auto* image = gameObject().GetComponent<engine::Image>();
  ItemController* bar = ItemController::Find(world());
  // Without an Image here or a bar in the world, the sprite stays as it was.
  if (image && bar) image->m_Sprite = bar->GetItemImage(m_ItemNo);
}

void AutoDispItemImage::Describe(engine::TypeBuilder<AutoDispItemImage>& b) {
  b.Field("m_ItemNo", &AutoDispItemImage::m_ItemNo);
}

void AutoDispItemImage::Start() {
  if (!IsItemInState(ApplicationController::Shared(), m_ItemNo, Const::ItemInfo::NO_ITEM))
    gameObject().SetActive(false);
}

}  // namespace game
