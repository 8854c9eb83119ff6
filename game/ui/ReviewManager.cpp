/*
 * Passes the game's page from the link table to the platform's review service, but only after the
 * https test; a missing page arrives as an empty string, fails that test and is logged once
 * instead.
 */
#include "game/ui/ReviewManager.h"

#include "game/ui/OutsideLinks.h"

namespace game {

void ReviewManager::Describe(engine::TypeBuilder<ReviewManager>& b) {
  b.Field("m_AppleStoreId", &ReviewManager::m_AppleStoreId)
      .Field("m_GoogleStoreId", &ReviewManager::m_GoogleStoreId)
      .Field("canReviewInApp", &ReviewManager::canReviewInApp);
}

void ReviewManager::RequestReview() {
  const std::string page = GamePage(world());
  if (!engine::IsHttpsAddress(page)) {
    world().log().Once(engine::LogLevel::Warning,
                       "review: refused, the game's page is not an https address");
    return;
  }
  world().platform().review->RequestReview(page);
}

}  // namespace game
