#pragma once

#include <string>

#include "engine/scene/TypeInfo.h"
#include "game/core/SingletonComponent.h"

namespace game {

// Asks the player for a review through the platform's review service (on the desktop, which
// has no in-app review, the game's page opens).
class ReviewManager : public SingletonComponent<ReviewManager> {
 public:
  std::string m_AppleStoreId;
  std::string m_GoogleStoreId;
  bool canReviewInApp = false;

  static void Describe(engine::TypeBuilder<ReviewManager>& b);
  bool CanReviewInApp() const { return canReviewInApp; }
  void RequestReview();
};

}  // namespace game
