#include "game/items/ZoomMissionMemoBoard.h"

#include "engine/animation/MaterialTweens.h"
#include "engine/animation/ObjectTweens.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/audio/AudioMessages.h"
#include "game/core/ApplicationController.h"
#include "game/core/Tags.h"
#include "game/items/ItemMessages.h"
#include "game/items/ZoomBoardSteps.h"
#include "game/ui/UIMessages.h"

namespace game {

void ZoomMissionMemoBoard::Describe(engine::TypeBuilder<ZoomMissionMemoBoard>& b) {
  b.Field("m_LanguageTexture", &ZoomMissionMemoBoard::m_LanguageTexture)
      .Field("m_OnEvent", &ZoomMissionMemoBoard::m_OnEvent)
      .Field("m_EventNo", &ZoomMissionMemoBoard::m_EventNo);
  b.Handler(taps::OnCloseButton, &ZoomMissionMemoBoard::OnCloseButton);
}

void ZoomMissionMemoBoard::Awake() {
  m_ItemCameraGrpObj = engine::ObjectRef(zoomboard::ItemCameraGroup(world()));
  engine::SetActive(m_ItemCameraGrpObj, true);
  m_CloseButtonObj = engine::ObjectRef(gameObject().FindChild("CloseButton"));
}

void ZoomMissionMemoBoard::Start() {
  SendToTag(tags::UIController, msgs::UnDispMenuButtonForZoomBoard);
  if (m_ItemCameraGrpObj) zoomboard::HideItemModels(*m_ItemCameraGrpObj.get());
  if (engine::GameObject* room = world().FindWithTag(tags::RoomController.name))
    m_ItemObj = engine::ObjectRef(room->FindChild(kModelPath));
  if (m_OnEvent) ApplicationController::Shared().SaveEventInfoProc(world().store(), m_EventNo);
  SetProgress(1.0f);
  ShowLanguagePicture();
  engine::SetActive(m_ItemObj, true);
  engine::SetActive(m_CloseButtonObj, true);
  SendToTag(tags::ItemController, msgs::SetActiveItemSlot, false);
}

engine::MeshRenderer* ZoomMissionMemoBoard::Renderer() const {
  return m_ItemObj ? m_ItemObj->GetComponent<engine::MeshRenderer>() : nullptr;
}

// The picture of the language of the moment; a language without one (or a number outside the
// list) shows the model's own authored picture, whatever an earlier opening showed.
void ZoomMissionMemoBoard::ShowLanguagePicture() {
  engine::MeshRenderer* r = Renderer();
  if (!r) return;
  const int language = ApplicationController::Shared().language;
  const bool listed = language >= 0 && language < static_cast<int>(m_LanguageTexture.size());
  const std::string& picture =
      listed ? m_LanguageTexture[static_cast<std::size_t>(language)] : r->m_Texture;
  r->material().texture = picture.empty() ? r->m_Texture : picture;
}

void ZoomMissionMemoBoard::SetProgress(float value) {
  if (engine::MeshRenderer* r = Renderer()) r->material().SetFloat(kProgress, value);
}

void ZoomMissionMemoBoard::OnCloseButton() {
  if (m_OnButton) return;
  m_OnButton = true;
  engine::SetActive(m_CloseButtonObj, false);
  SendToTag(tags::AudioMixerController, msgs::PlayBurnMemoSound);
  // The tween belongs to the board, so that it ends with it; it reaches the model through a
  // handle. Without a model to burn, the three seconds pass all the same.
  engine::Tween& burn = engine::NewTweenOn(gameObject());
  if (engine::MeshRenderer* r = Renderer())
    burn.Append(engine::MaterialFloatTweener(*r, kProgress, 0.0f, kBurnSeconds));
  else
    burn.AppendInterval(kBurnSeconds);
  burn.OnComplete([this] { Burnt(); });
}

void ZoomMissionMemoBoard::Burnt() {
  burnt_ = true;
  SendToTag(tags::UIController, msgs::DispMenuButtonForZoomBoard);
  SendToTag(tags::ItemController, msgs::SetActiveItemSlot, true);
  engine::SetActive(m_ItemObj, false);
  engine::SetActive(m_ItemCameraGrpObj, false);
  world().Destroy(&gameObject());
}

void ZoomMissionMemoBoard::OnDestroy() {
  // Removed by another board before the memo had burnt: the bar it hid must not stay hidden.
  if (!burnt_) SendToTag(tags::ItemController, msgs::SetActiveItemSlot, true);
}

}  // namespace game
