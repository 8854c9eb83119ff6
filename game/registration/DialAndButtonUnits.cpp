/*
 * Enters the dial, lever and push-button gimmick units into the engine's component registry, each
 * under a string equal to its class name.
 */
#include "game/registration/Registration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/gimmicks/ButtonUnits.h"
#include "game/gimmicks/DialUnits.h"

namespace game {

// Only fills the registry it is given and keeps nothing itself. A further unit needs its own line,
// with its class declared in an included header.
void RegisterDialAndButtonUnits(engine::ComponentRegistry& r) {
  // Gimmick units: rotary dials and levers
  r.Register<UnitShikakeDial3>("UnitShikakeDial3");
  r.Register<UnitShikakeDial4>("UnitShikakeDial4");
  r.Register<UnitShikakeDial5>("UnitShikakeDial5");
  r.Register<UnitShikakeDial6>("UnitShikakeDial6");
  r.Register<UnitShikakeTokei2>("UnitShikakeTokei2");
  r.Register<UnitShikakeKinkoDial>("UnitShikakeKinkoDial");
  r.Register<UnitShikakeCrankHandle>("UnitShikakeCrankHandle");
  r.Register<UnitShikakeSwitch5>("UnitShikakeSwitch5");
  r.Register<UnitShikakeSwitch6>("UnitShikakeSwitch6");
  // Gimmick units: push-button codes
  r.Register<UnitShikakeButtonOshi2UI>("UnitShikakeButtonOshi2UI");
  r.Register<UnitShikakeButtonOshi3>("UnitShikakeButtonOshi3");
  r.Register<UnitShikakeButtonOshi4>("UnitShikakeButtonOshi4");
  r.Register<UnitShikakeButtonOshi5>("UnitShikakeButtonOshi5");
  r.Register<UnitShikakeButtonOshi6>("UnitShikakeButtonOshi6");
  // The numbers jump from 6 to 9: each entry stands for a separate class, not for a size setting,
  // so 7 and 8 are not entered here.
  r.Register<UnitShikakeButtonOshi9>("UnitShikakeButtonOshi9");
  r.Register<UnitShikakeButtonOshiLR>("UnitShikakeButtonOshiLR");
  r.Register<UnitShikakeButtonOshiLRUD>("UnitShikakeButtonOshiLRUD");
  r.Register<UnitShikakeJunbanOshi5>("UnitShikakeJunbanOshi5");
  r.Register<UnitShikakeJunbanOshi6>("UnitShikakeJunbanOshi6");
  r.Register<UnitShikakeJunbanOshi8>("UnitShikakeJunbanOshi8");
  r.Register<UnitShikakeJunbanOshi9>("UnitShikakeJunbanOshi9");
  r.Register<UnitShikakeJunbanOshi10>("UnitShikakeJunbanOshi10");
  // These two are grouped with the push-button codes, whereas UnitShikakeSwitch5 and
  // UnitShikakeSwitch6 stand among the dials and levers.
  r.Register<UnitShikakeSwitchOshi15>("UnitShikakeSwitchOshi15");
  r.Register<UnitShikakeSwitchOshi18>("UnitShikakeSwitchOshi18");
}

}  // namespace game
