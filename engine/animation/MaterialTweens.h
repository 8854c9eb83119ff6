#pragma once

#include <string>

#include "engine/tween/Tweener.h"

namespace engine {

class MeshRenderer;

// Tweens a float property of a renderer's material ("_Progress" from 1 to 0: a dissolve). The
// renderer is reached through a handle to its object on every step, so the tween may belong to
// another object (the board that shows a model): once the model is gone it is simply no longer
// written, and the tween still runs to its end.
TweenerPtr MaterialFloatTweener(MeshRenderer& renderer, std::string property, float to,
                                float seconds);

}  // namespace engine
