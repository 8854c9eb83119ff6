#include "game/room/screens/Screen720.h"

#include "engine/animation/ObjectTweens.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/core/Const.h"
#include "game/room/KozanController.h"
#include "game/room/RoomMessages.h"
#include "game/room/RoomParts.h"
#include "game/room/screens/ScreenMessages.h"

namespace game::room {

namespace {

void SetImageColor(const engine::ObjectRef& image, const engine::Color& color) {
  if (engine::GameObject* o = image.get())
    if (auto* graphic = o->GetComponent<engine::Graphic>()) graphic->m_Color = color;
}

}  // namespace

void Screen720::Describe(engine::TypeBuilder<Screen720>& b) {
  DescribeScreen(b);
  b.Handler(taps::OnTsutiyamaButton, &Screen720::OnTsutiyamaButton)
      .Handler(taps::OnLampButton, &Screen720::OnLampButton);
}

void Screen720::Awake() {
  m_BlackLightImageObj = FindPart(*this, &gameObject(), "BlackLightImage", "m_BlackLightImageObj");
  if (engine::GameObject* image = m_BlackLightImageObj.get()) {
    image->SetActive(KozanController::LightStatus(world()) == Const::Kozan::HAKKO);
    SetImageColor(m_BlackLightImageObj, kBlackLight);
  }
}

void Screen720::OnTsutiyamaButton() {
  constexpr int kSpotDug = 74;
  Go(On(kSpotDug) ? 721 : 725);
}

void Screen720::OnLampButton() {
  constexpr int kLampKeySet = 59;
  if (!On(kLampKeySet)) {
    Go(730);  // the lamp with no key in it
    return;
  }
  if (KozanController::LightStatus(world()) != Const::Kozan::KURAI) {
    // Lit goes dark, glowing goes back to lit: the lighting fades by itself.
    blackLightStarted_ = false;
    engine::SetActive(m_BlackLightImageObj, false);
    SendToTag(tags::KozanController, msgs::SetKozanLight);
    return;
  }
  // Dark: the lamp turns into a black light. The mine reads dark until the glow has faded in,
  // so a tap meanwhile would start the glow a second time.
  if (blackLightStarted_) return;
  blackLightStarted_ = true;
  FadeInBlackLight();
}

void Screen720::FadeInBlackLight() {
  SendToTag(tags::UIController, msgs::StartCinema);
  engine::Color clear = kBlackLight;
  clear.a = 0.0f;
  SetImageColor(m_BlackLightImageObj, clear);
  engine::SetActive(m_BlackLightImageObj, true);
  SendToTag(tags::KozanController, msgs::DispKozanLampHakko);
  // Bound to the screen, which holds the picture: a screen left meanwhile takes both along.
  engine::Tween& fade = engine::NewTweenOn(gameObject()).AppendInterval(kBlackLightFadeSeconds);
  if (engine::GameObject* o = m_BlackLightImageObj.get())
    if (auto* graphic = o->GetComponent<engine::Graphic>())
      fade.Join(engine::ColorTweener(*graphic, kBlackLight, kBlackLightFadeSeconds));
  fade.OnComplete([this] { SendToTag(tags::KozanController, msgs::SetKozanLight); });
}

}  // namespace game::room
