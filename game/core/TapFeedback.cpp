/*
 * Plays the punch as a single-step tween on the picture and moves `done` into its completion
 * callback.
 */
#include "game/core/TapFeedback.h"

#include "engine/animation/ObjectTweens.h"
#include "engine/scene/GameObject.h"

namespace game {

void PunchTap(engine::GameObject& picture, float punch, float seconds, std::function<void()> done) {
  engine::NewTweenOn(picture)
      .Append(engine::PunchScaleTweener(picture, glm::vec3(punch), seconds, 1, 0.0f))
      .OnComplete(std::move(done));
}

}  // namespace game
