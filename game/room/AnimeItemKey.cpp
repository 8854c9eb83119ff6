#include "game/room/AnimeItemKey.h"

#include "engine/animation/ObjectTweens.h"
#include "engine/animation/PoseTweens.h"
#include "engine/scene/GameObject.h"
#include "game/room/RoomMessages.h"

namespace game::room {
namespace {
int Axis(int authored) {
  return authored == 0 ? 0 : authored == 1 ? 1 : 2;
}
}  // namespace

void AnimeItemKey::Describe(engine::TypeBuilder<AnimeItemKey>& b) {
  b.Field("KeyHoko", &AnimeItemKey::KeyHoko)
      .Field("m_MovePos", &AnimeItemKey::m_MovePos)
      .Field("m_KeyAngle", &AnimeItemKey::m_KeyAngle)
      .Field("m_KaitenKakudo", &AnimeItemKey::m_KaitenKakudo)
      .Field("m_ScreenNo", &AnimeItemKey::m_ScreenNo);
  b.Handler(msgs::AnimeKey, &AnimeItemKey::AnimeKey);
}

void AnimeItemKey::Awake() {
  posBK_ = gameObject().localPosition;
  rotBK_ = gameObject().localRotation;
  gameObject().SetActive(false);
}

void AnimeItemKey::AnimeKey() {
  engine::GameObject& key = gameObject();
  // Its sender shows it first; a key authored hidden wakes on this message and hides itself,
  // so it is shown here again. The whole play is one tween, which runs shown or not.
  key.SetActive(true);
  key.localPosition = posBK_;
  key.localRotation = rotBK_;
  glm::vec3 pushed = posBK_;
  pushed[Axis(KeyHoko)] = m_MovePos;
  engine::NewTweenOn(key)
      .AppendInterval(0.5f)
      .Append(engine::LocalMoveTweener(key, pushed, 1.0f))
      .Append(engine::TurnAboutOwnAxisTweener(key, Axis(m_KeyAngle), m_KaitenKakudo, 0.2f))
      .AppendCallback([this] { SendToTag(tags::AudioMixerController, msgs::PlayUnlockKeySound); })
      .AppendInterval(0.5f)
      .AppendCallback([this] {
        SendToTag(tags::PanelWall, msgs::OnScreenButton, m_ScreenNo);
        gameObject().SetActive(false);
      });
}

}  // namespace game::room
