#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace game {

// The sound board: the two volume sliders and the sound switch. A slider changes the heard
// volume at once; the two volumes are stored only when the board closes.
class SoundBoard : public engine::Component {
 public:
  engine::ObjectRef m_MusicVolumeSlider, m_EffectVolumeSlider;
  engine::ObjectRef m_CloseImageObj;
  engine::ObjectRef m_MusicTitleTextObj, m_SoundTitleTextObj;
  engine::ObjectRef m_ARMusicTitleImageObj, m_ARSoundTitleImageObj;
  bool m_OnButton = false;

  static void Describe(engine::TypeBuilder<SoundBoard>& b);
  void Awake() override;
  void Start() override;

  void OnValueChangeMusicSlider(float value);
  void OnValueChangeSoundSlider(float value);
  void OnCloseButton();
};

// The sound switch on the sound board: mutes and unmutes everything, stored at once.
class MusicButton : public engine::Component {
 public:
  engine::ObjectRef m_OnImageObj, m_OffImageObj;
  bool m_OnButton = false;

  static void Describe(engine::TypeBuilder<MusicButton>& b);
  void OnEnable() override { ShowImage(); }
  void OnMusicButton();

 private:
  void ShowImage();
};

// The music button of the menu bar: shows the sound switch and opens the sound board.
class MenuMusicButton : public engine::Component {
 public:
  engine::ObjectRef m_OnImageObj, m_OffImageObj;
  bool m_OnButton = false;

  static void Describe(engine::TypeBuilder<MenuMusicButton>& b);
  void OnEnable() override { SetButtonImage(); }
  void SetButtonImage();
  void OnMusicButton();
};

}  // namespace game
