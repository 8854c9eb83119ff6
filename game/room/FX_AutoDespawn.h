#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace game::room {

// On an effect template of the pool "Effect": each time the pool hands the instance out, it is
// checked every half second (the first check half a second after the spawn) and returned once
// its particle systems, its children's included, have all died.
class FX_AutoDespawn : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<FX_AutoDespawn>& b);
  void OnSpawned();

 private:
  engine::Co CheckAlive();
};

}  // namespace game::room
