/*
 * Puts the selector, lock, arrangement and symbol wheel classes into the component registry, each
 * under a string equal to its class name. Many names differ only by a digit or a short suffix, and
 * the compiler doesn't compare the string with the template argument, so a line copied for a new
 * unit has to be changed in both places.
 */
#include "game/registration/Registration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/gimmicks/ArrangementUnits.h"
#include "game/gimmicks/DialUnits.h"
#include "game/gimmicks/GimmickMarkers.h"
#include "game/gimmicks/RoomLocks.h"
#include "game/gimmicks/SelectorUnits.h"
#include "game/gimmicks/ShikakeButton.h"
#include "game/gimmicks/WheelUnits.h"

namespace game {

void RegisterSelectorAndWheelUnits(engine::ComponentRegistry& r) {
  // Gimmick units: colour, slider, abacus and height selectors
  r.Register<UnitShikakeIroAwase3>("UnitShikakeIroAwase3");
  r.Register<UnitShikakeIroAwase6>("UnitShikakeIroAwase6");
  r.Register<UnitShikakeToggle5>("UnitShikakeToggle5");
  r.Register<UnitShikakeSoroban5x3>("UnitShikakeSoroban5x3");
  r.Register<UnitShikakeTakasa4>("UnitShikakeTakasa4");
  r.Register<UnitShikakeTakasa5>("UnitShikakeTakasa5");
  // The Obj variants are types of their own next to UnitShikakeTakasa4 and UnitShikakeTakasa5, so
  // each size has two separate entries.
  r.Register<UnitShikakeTakasaObj4>("UnitShikakeTakasaObj4");
  r.Register<UnitShikakeTakasaObj5>("UnitShikakeTakasaObj5");
  r.Register<ShikakeIroAwaseColor3>("ShikakeIroAwaseColor3");
  // Three close names are in use: ShikakeIroAwaseColor3, this one, and ShikakeIroAwase in the next
  // group. They are different classes and can't stand in for one another.
  r.Register<ShikakeIroAwaseColor>("ShikakeIroAwaseColor");
  // Gimmick units: the room's own locks, the pressed look and the markers
  r.Register<ShikakeKinko>("ShikakeKinko");
  r.Register<ShikakeNekoDial>("ShikakeNekoDial");
  r.Register<ShikakeTakasaMado>("ShikakeTakasaMado");
  r.Register<ShikakeButton>("ShikakeButton");
  r.Register<ShikakeButtonOshiLR>("ShikakeButtonOshiLR");
  r.Register<ShikakeIroAwase>("ShikakeIroAwase");
  r.Register<ShikakeJyogeSwitch>("ShikakeJyogeSwitch");
  r.Register<ShikakeTakasaawase>("ShikakeTakasaawase");
  r.Register<ShikakeTokei>("ShikakeTokei");
  r.Register<ShikakeZukei>("ShikakeZukei");
  // Gimmick units: arrangement puzzles
  r.Register<UnitShikakeNarabikae4>("UnitShikakeNarabikae4");
  r.Register<UnitShikakeNarabikae5>("UnitShikakeNarabikae5");
  r.Register<UnitShikakePicturePuzzle3x4>("UnitShikakePicturePuzzle3x4");
  // Gimmick units: symbol wheels
  r.Register<UnitShikakeSuji3>("UnitShikakeSuji3");
  // The digit belongs to the class name and isn't passed to the registry, so Suji3 to Suji6 take
  // four classes and four lines.
  r.Register<UnitShikakeSuji4>("UnitShikakeSuji4");
  r.Register<UnitShikakeSuji5>("UnitShikakeSuji5");
  r.Register<UnitShikakeSuji6>("UnitShikakeSuji6");
  r.Register<UnitShikakeMoji4>("UnitShikakeMoji4");
  r.Register<UnitShikakeMoji5>("UnitShikakeMoji5");
  r.Register<UnitShikakeRomanSuji4>("UnitShikakeRomanSuji4");
  r.Register<UnitShikakeZukei3>("UnitShikakeZukei3");
  r.Register<UnitShikakeZukei4>("UnitShikakeZukei4");
  r.Register<UnitShikakeZukei5>("UnitShikakeZukei5");
  r.Register<UnitShikakeZukei2x2>("UnitShikakeZukei2x2");
  // ZukeiSuji2x2 is registered apart from Zukei2x2 above; the shared 2x2 ending doesn't make them
  // one type.
  r.Register<UnitShikakeZukeiSuji2x2>("UnitShikakeZukeiSuji2x2");
  r.Register<UnitShikakeZukeiKaiten4>("UnitShikakeZukeiKaiten4");
}

}  // namespace game
