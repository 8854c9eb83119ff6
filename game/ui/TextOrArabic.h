#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace game {

// A localised text that Arabic shows as its ready-made right-to-left picture instead: whenever
// the object is shown (a hint page turned to, a board opened), one of the two is shown by the
// language of the moment. The room's hint and answer pages carry one per text.
class TextOrArabic : public engine::Component {
 public:
  engine::ObjectRef m_TextObj, m_ARTextObj;
  static void Describe(engine::TypeBuilder<TextOrArabic>& b);
  void OnEnable() override;
};

}  // namespace game
