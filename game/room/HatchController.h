#pragma once

#include <array>
#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/TypeInfo.h"

namespace game::room {

// The floor hatch of the tunnel: the jewel leaf is set into its lid, the lid's five jewels light
// up one by one, then the lid opens and the ladder goes down. Restored from event 6 (open).
//
// The leaf leaves the item bar when it is set, before event 6 is raised by the opening: when the
// placing raises an event of its own, `m_SetLeafEventNo` names it, and a set-up before the
// opening shows the leaf in the lid rather than losing it.
class HatchController : public engine::Component {
 public:
  static constexpr int kOpenEvent = 6;
  static constexpr float kLadderDownY = -0.171f;

  engine::Color m_JewelOffColor = engine::Color::FromRGBA8(80, 80, 80, 255);
  engine::Color m_JewelOnColor = engine::Color::White();
  int m_SetLeafEventNo = 0;

  static void Describe(engine::TypeBuilder<HatchController>& b);
  void Awake() override;

  void StartInitProc();
  void SetItemJewelLeaf();
  void ChangeColorJewel();
  void OpenHatch();
  void UnDispMienaiObject();

 private:
  engine::Co LightJewels();
  engine::Co SoundLeafStar();

  engine::ObjectRef m_KodoHatchObj;
  std::array<engine::ObjectRef, 5> m_JewelObj;
  engine::ObjectRef m_LeafObj;
  engine::ObjectRef m_SetItemJewelLeafObj;
  engine::ObjectRef m_HashigoObj;
  glm::vec3 hashigoPosBK_{0.0f};
};

}  // namespace game::room
