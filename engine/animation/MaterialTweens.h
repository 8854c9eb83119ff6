#pragma once

#include <string>

#include "engine/tween/Tweener.h"

namespace engine {

class MeshRenderer;

// Tweens a float property of a renderer's material ("_Progress" from 1 to 0: a dissolve). The
// tween carrying it must be bound to the renderer's object, which the world kills with it.
TweenerPtr MaterialFloatTweener(MeshRenderer& renderer, std::string property, float to,
                                float seconds);

}  // namespace engine
