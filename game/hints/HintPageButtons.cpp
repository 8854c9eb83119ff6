/*
 * Passes taps on a hint's or answer's buttons onward and runs two small animations. Each button
 * hands its own message to Forward and does nothing else with the tap. The right button also
 * slides its image for as long as it is enabled, and HintTapImage swaps two sprites on a timer.
 */
#include "game/hints/HintPageButtons.h"

#include "engine/animation/ObjectTweens.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "game/hints/HintMessages.h"
#include "game/items/ItemMessages.h"

namespace game {

void HintRightButton::Describe(engine::TypeBuilder<HintRightButton>& b) {
  b.Handler(taps::OnRightButton, &HintRightButton::OnRightButton);
}

void HintRightButton::OnRightButton() {
  Forward(taps::OnRightButton);
}

void HintRightButton::OnEnable() {
  engine::GameObject* image = gameObject().FindChild("RightImageObj/Image");
  if (!image) return;
  // Puts the image back at the start, since an earlier slide may have been stopped midway; its
  // depth is kept.
  image->localPosition = glm::vec3(kFrom, 0.0f, image->localPosition.z);
  engine::Tween& t = engine::NewTweenOn(*image);
  t.Append(engine::LocalMoveTweener(*image, glm::vec3(kTo, 0.0f, image->localPosition.z), kSeconds))
      .SetLoops(-1, engine::LoopType::Restart);
  // The slide loops without end, so the reference is kept for OnDisable; otherwise each enabling
  // would add another tween to the same image.
  slide_ = world().tweens().Ref(t);
}

void HintRightButton::OnDisable() {
  slide_.Kill(false);
}

void HintLeftButton::Describe(engine::TypeBuilder<HintLeftButton>& b) {
  b.Handler(taps::OnLeftButton, &HintLeftButton::OnLeftButton);
}
void HintLeftButton::OnLeftButton() {
  Forward(taps::OnLeftButton);
}

void HintCloseButton::Describe(engine::TypeBuilder<HintCloseButton>& b) {
  b.Handler(taps::OnCloseButton, &HintCloseButton::OnCloseButton);
}
void HintCloseButton::OnCloseButton() {
  Forward(taps::OnCloseButton);
}

void HintAnswerButton::Describe(engine::TypeBuilder<HintAnswerButton>& b) {
  b.Handler(taps::OnAnserButton, &HintAnswerButton::OnAnserButton);
}
void HintAnswerButton::OnAnserButton() {
  Forward(taps::OnAnserButton);
}

void HintTapImage::Describe(engine::TypeBuilder<HintTapImage>& b) {
  b.Field("m_TapImage", &HintTapImage::m_TapImage)
      .Field("m_TapSprite", &HintTapImage::m_TapSprite)
      .Field("m_TapOffSprite", &HintTapImage::m_TapOffSprite);
}

void HintTapImage::Show(const std::string& sprite) const {
  // With m_TapImage unset, the component's own object is the one that blinks.
  engine::GameObject* o = m_TapImage ? m_TapImage.get() : &gameObject();
  if (auto* image = o->GetComponent<engine::Image>()) image->m_Sprite = sprite;
}

void HintTapImage::OnEnable() {
  m_Timer = 0.0f;
  m_OnTap = false;
  Show(m_TapOffSprite);
}

void HintTapImage::Update() {
  m_Timer += world().deltaTime();
  if (m_Timer < kBlinkSeconds) return;
  // m_OnTap tells which sprite is up; it is false after enabling, so the first swap shows
  // m_TapSprite.
  Show(m_OnTap ? m_TapOffSprite : m_TapSprite);
  m_OnTap = !m_OnTap;
  // The excess time is dropped, so a long frame causes one swap and not several.
  m_Timer = 0.0f;
}

}  // namespace game
