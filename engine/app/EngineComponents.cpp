/*
 * Ties the engine's component types to the names content uses and adds the engine's own content
 * check. Both functions only fill an object that the caller owns, and neither depends on the other
 * having run.
 */
#include "engine/app/EngineComponents.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentLibrary.h"
#include "engine/effects/EffectPool.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Enclosure.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenTransition.h"
#include "engine/render/ZoomCamera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonCheck.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRow.h"
#include "engine/ui/Slider.h"

namespace engine {

// Each string is part of the content format: renaming a C++ class is free, but changing its string
// breaks the files that use it. A new engine component needs a line here.
void RegisterEngineComponents(ComponentRegistry& registry) {
  registry.Register<AudioSource>("AudioSource");
  registry.Register<Camera>("Camera");
  registry.Register<Light>("Light");
  registry.Register<Enclosure>("Enclosure");
  registry.Register<Canvas>("Canvas");
  registry.Register<Image>("Image");
  registry.Register<Text>("Text");
  registry.Register<RawImage>("RawImage");
  registry.Register<Button>("Button");
  registry.Register<RectMask>("RectMask");
  registry.Register<ScrollRow>("ScrollRow");
  registry.Register<Slider>("Slider");
  registry.Register<MeshRenderer>("MeshRenderer");
  registry.Register<ZoomCamera>("ZoomCamera");
  registry.Register<Animator>("Animator");
  registry.Register<ParticleSystem>("ParticleSystem");
  registry.Register<EffectPool>("EffectPool");
  registry.Register<ScreenTransition>("ScreenTransition");
}

void RegisterEngineContentChecks(ContentLibrary& content) {
  // The closure keeps a reference to the library it is added to, so the library must stay at the
  // same address for as long as the check can run.
  content.AddTreeCheck([&content](const std::string& file, const GameObject& root,
                                  std::vector<ContentError>& errors) {
    CheckButtonHandlers(content, file, root, errors);
  });
}

}  // namespace engine
