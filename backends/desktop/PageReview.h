#pragma once

#include "engine/services/Platform.h"

namespace backends {

// The desktop has no in-app review: the request opens the game's page in the browser.
class PageReview : public engine::ReviewService {
 public:
  explicit PageReview(engine::Browser& browser) : browser_(browser) {}
  void RequestReview(std::string_view gamePage) override { browser_.Open(gamePage); }

 private:
  engine::Browser& browser_;
};

}  // namespace backends
