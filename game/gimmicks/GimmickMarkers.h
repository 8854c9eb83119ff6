#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

// Components that only mark an object as part of a kind of gimmick; they have no fields and do
// nothing, but content names them.
namespace game {

template <class Self>
class GimmickMarker : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Self>&) {}
};

class ShikakeButtonOshiLR final : public GimmickMarker<ShikakeButtonOshiLR> {};
class ShikakeIroAwase final : public GimmickMarker<ShikakeIroAwase> {};
class ShikakeJyogeSwitch final : public GimmickMarker<ShikakeJyogeSwitch> {};
class ShikakeTakasaawase final : public GimmickMarker<ShikakeTakasaawase> {};
class ShikakeTokei final : public GimmickMarker<ShikakeTokei> {};
class ShikakeZukei final : public GimmickMarker<ShikakeZukei> {};

}  // namespace game
