/*
 * Gives the boards their shared choice between text and Arabic picture, and a tap punch that is
 * followed by an action.
 */
#include "game/ui/BoardHelpers.h"

#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/TapFeedback.h"

namespace game {

bool ArabicShown() {
  return ApplicationController::Shared().language == Const::Language::ARABIC;
}

void ShowTextOrArabic(const engine::ObjectRef& text, const engine::ObjectRef& arabic) {
  const bool ar = ArabicShown();
  engine::SetActive(text, !ar);
  engine::SetActive(arabic, ar);
}

void PunchThen(const engine::ObjectRef& picture, float seconds, std::function<void()> done) {
  if (engine::GameObject* p = picture.get()) {
    PunchTap(*p, kBoardPunch, seconds, std::move(done));
    return;
  }
  // Callers release their button locks or close their boards in `done`, so it has to run without a
  // picture too. It must hold a callable function.
  done();
}

}  // namespace game
