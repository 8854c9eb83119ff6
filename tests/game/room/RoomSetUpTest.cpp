/*
 * Drives a room built from a fixture by sending messages to its root, then reads the objects back
 * to see what the set-up made of the saved events and item states. The table-driven test writes a
 * save, disturbs the parts, asks for a set-up and compares the result with poses recorded
 * beforehand. Further tests compare whole-room snapshots across repeated set-ups and a relaunch,
 * or follow single messages such as those of the diamond stand and its lamp. A reference snapshot
 * has to be taken before the parts are disturbed, since the rest poses are read from it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "RoomHarness.h"
#include "engine/effects/EffectPool.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/Const.h"
#include "game/room/RoomController.h"

namespace game::room::test {
namespace {

using engine::Color;
using engine::GameObject;
namespace Item = Const::Item;
namespace State = Const::ItemInfo;

constexpr const char* kFixture = "Fixtures/RoomSetUp";

// Rotations equal up to the quaternion's sign.
bool SameRotation(const glm::quat& a, const glm::quat& b) {
  // For unit quaternions the dot product is the cosine of half the angle between the rotations,
  // and q and -q give the same rotation, so the inner abs folds the sign away. The tolerance lets
  // through about half a degree: acos(1 - 1e-5) is 0.0045 rad, and twice that is 0.0089 rad or
  // 0.51 degrees. The inputs are not normalised here, so a quaternion well off unit length fails
  // even against itself.
  return std::abs(std::abs(glm::dot(a, b)) - 1.0f) < 1e-5f;
}
bool Near(const glm::vec3& a, const glm::vec3& b) {
  // Compares axis by axis, so a difference of 1e-5 or more on one axis is enough to fail. A NaN
  // fails as well, because its comparison is false.
  return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(1e-5f)));
}
bool Near(const Color& a, const Color& b) {
  // Alpha counts like the other channels, and the limit is ten times wider than the one for
  // positions.
  return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f &&
         std::abs(a.b - b.b) < 1e-4f && std::abs(a.a - b.a) < 1e-4f;
}

// The rotation an Euler triple in degrees gives, as the transforms apply it.
glm::quat FromEuler(RoomHarness& room, const glm::vec3& degrees) {
  // Goes through a throwaway object so that the order of the three axes is the engine's own and is
  // not restated here. The rotation is copied out before the object is destroyed.
  const std::shared_ptr<GameObject> probe = room.world.CreateObject("euler probe");
  probe->SetLocalEulerAngles(degrees);
  const glm::quat q = probe->localRotation;
  room.world.Destroy(probe.get());
  return q;
}

// A message to the room's root.
void Tell(RoomHarness& room, std::string_view message, const engine::Arg& arg = {}) {
  // The tests read the room straight after this call without running a frame, so they rely on the
  // handlers having finished when it returns.
  room.world.Send(room.root, message, arg);
}

Color LampColor(RoomHarness& room) {
  // Needs the lamp and its renderer in the fixture, as neither pointer is checked. The colour is
  // returned by value, so a caller can keep it while the lamp goes on changing.
  return room.Find("NoBakeStaticObj/kinko_lamp")
      ->GetComponent<engine::MeshRenderer>()
      ->material()
      .color;
}

engine::EffectPool& Pool(RoomHarness& room) {
  return *room.Find("Effect")->GetComponent<engine::EffectPool>();
}

// What the room shows: every object below the root but the effect pool, with its shown flag,
// pose and colour.
struct Look {
  // The object's own flag, not whether its parents are shown too, so a part can count as shown
  // below a hidden group.
  bool active;
  // Position, rotation and scale are local to the parent: moving a parent changes the parent's
  // entry and leaves those of its children alone.
  glm::vec3 position;
  glm::quat rotation;
  glm::vec3 scale;
  // Empty when the object has no MeshRenderer, which the comparison tells apart from having some
  // colour.
  std::optional<Color> color;
};
using RoomLook = std::map<std::string, Look>;

// Walks the tree depth first and builds the key from the names on the way down, as in
// "door/door_slide_ita". The starting object gets no entry itself, so keys match the paths that
// the tests hand to Find.
void Collect(const GameObject& o, const std::string& path, RoomLook& out) {
  for (const auto& child : o.children()) {
    const std::string p = path.empty() ? child->name() : path + "/" + child->name();
    // Skips the pool before the recursion, so its spawned effects stay out too; their number
    // changes from set-up to set-up and would show as false differences. The test is on the full
    // path, so an object named Effect deeper in the tree is still recorded.
    if (p == "Effect") continue;
    std::optional<Color> color;
    if (auto* r = child->GetComponent<engine::MeshRenderer>()) color = r->material().color;
    // Siblings with the same name share one key, and the later one replaces the earlier.
    out[p] = {child->activeSelf(), child->localPosition, child->localRotation, child->localScale,
              color};
    Collect(*child, p, out);
  }
}
RoomLook LookOf(const RoomHarness& room) {
  RoomLook look;
  Collect(*room.root, "", look);
  return look;
}
// The differences, one line each; empty when the looks agree.
std::string Differences(const RoomLook& a, const RoomLook& b) {
  std::ostringstream out;
  // Walks the first look alone: an object that exists only in the second one goes unreported. A
  // caller that wants both directions compares twice with the arguments swapped.
  for (const auto& [path, x] : a) {
    auto it = b.find(path);
    if (it == b.end()) {
      out << path << ": missing\n";
      continue;
    }
    const Look& y = it->second;
    if (x.active != y.active) out << path << ": shown " << x.active << " vs " << y.active << "\n";
    if (!Near(x.position, y.position)) out << path << ": position differs\n";
    if (!SameRotation(x.rotation, y.rotation)) out << path << ": rotation differs\n";
    if (!Near(x.scale, y.scale)) out << path << ": scale differs\n";
    // The first half catches a colour present on one side only. When the second half runs, both
    // sides have a colour or neither has, so testing x.color is enough before both are
    // dereferenced.
    if (x.color.has_value() != y.color.has_value() || (x.color && !Near(*x.color, *y.color)))
      out << path << ": colour differs\n";
  }
  return out.str();
}

// Sets events and item states as play would have saved them.
void Save(RoomHarness& room, const std::vector<int>& events,
          const std::vector<std::pair<int, int>>& items = {}) {
  // Events are added one by one and nothing here takes one back, so a second call on the same room
  // builds on the first. A test that needs an event unset starts with a fresh harness.
  for (int e : events) room.state().SaveEventInfoProc(room.store, e);
  for (const auto& [item, state] : items)
    room.state().itemInfo[static_cast<std::size_t>(item)] = state;
  // Item states are first put into memory and then written together, also when the list is empty.
  room.state().SaveItemInfoProc(room.store);
}

// Everything play may leave changed on the parts the set-up owns.
void ScrambleOwnedParts(RoomHarness& room) {
  // These have their shown flag flipped. A part that the set-up decides to show or hide belongs in
  // this list, or a set-up that forgot it could pass because the part already happened to be
  // right.
  const char* shownOrHidden[] = {"key_on_floor",
                                 "memo_on_desk",
                                 "vase_placed",
                                 "ItemCameraGrp",
                                 "KurayamiCameraGrp",
                                 "ItemCameraGrp/itemObj/item_memo",
                                 "NoBakeStaticObj/flashRoom",
                                 "NoBakeStaticObj/set_item_isu",
                                 "NoBakeStaticObj/isu_mark",
                                 "kinko_dia_ugoku_dai/get_item_big_dia",
                                 "kinko_dia_ugoku_dai/set_item_big_dia_nisemono",
                                 "NoBakeStaticObj/tsuti_yama",
                                 "NoBakeStaticObj/tsuti_yama_hotta",
                                 "torokko/set_item_bolt",
                                 "torokko/set_item_torokko_sharin",
                                 "anime_item_supana_bolt",
                                 "tori_okimono_daiza2/set_item_tori_okimono2",
                                 "anime_item_pickel",
                                 "NoBakeStaticObj/set_item_koseki",
                                 "NoBakeStaticObj/set_item_koseki_peri",
                                 "NoBakeStaticObj/get_item_jewel3_kanetsumae",
                                 "NoBakeStaticObj/koseki_kakera",
                                 "NoBakeStaticObj/get_item_jewel4",
                                 "NoBakeStaticObj/koseki_kakera_peri",
                                 "NoBakeStaticObj/set_item_jewel3_kanetsumae",
                                 "NoBakeStaticObj/get_item_jewel3",
                                 "NoBakeStaticObj/set_item_jewel2",
                                 "NoBakeStaticObj/get_item_jewel2_heat",
                                 "NoBakeStaticObj/set_board_jewel3",
                                 "BakeNoTokiDakeLightStatic/floor_kozan_horutoko",
                                 "anime_item_lamp_key",
                                 "NoBakeStaticObj/set_item_lamp_key",
                                 "EffectObject/EFF_KanetsuFire",
                                 "kinko_hiraki/kinko_dial/kinko_dial_buttonGRP",
                                 "kinko_dial_button",
                                 "NoBakeStaticObj/set_item_rock",
                                 "NoBakeStaticObj/set_kako_item_rock",
                                 "SotoObj/police_car"};
  // Flipping instead of setting a fixed value makes each part differ from its state before the
  // call, whatever that was. Calling this twice in a row would therefore undo the flags.
  for (const char* p : shownOrHidden) {
    GameObject* o = room.Find(p);
    // A failed ASSERT returns from this helper alone, so the calling test goes on with the
    // remaining parts undisturbed. The macro also requires the helper to return void.
    ASSERT_NE(o, nullptr) << p;
    o->SetActive(!o->activeSelf());
  }
  const char* moved[] = {"hondana_gate",
                         "attache_case",
                         "kinko_dia_ugoku_dai",
                         "torokko",
                         "anime_item_supana_bolt",
                         "tori_okimono_daiza1",
                         "tori_okimono_daiza4",
                         "kobutsu_hammer",
                         "tagane1",
                         "tagane2",
                         "door/door_slide_ita",
                         "anime_item_lamp_key",
                         "hondana_book1",
                         "hondana_book3",
                         "shelf_drawer",
                         "desk_drawer"};
  // An offset and not a fixed place, so the part ends up away from where it stood on all three
  // axes. A second call moves it further still.
  for (const char* p : moved) room.Find(p)->localPosition += glm::vec3(0.3f, -0.2f, 0.1f);
  const char* turned[] = {"attache_case",
                          "attache_case/attache_case_futa",
                          "attache_case/attache_case_futa/attache_case_lock",
                          "torikago_hatch",
                          "dial_hako_futa",
                          "dial_hako_dial5",
                          "kinko_hiraki/kinko_dial",
                          "pendanto",
                          "tori_okimono_daiza2",
                          "kobutsu_hammer",
                          "tagane2",
                          "kanetsuki_hatch",
                          "door",
                          "anime_item_lamp_key",
                          "safe_door/leaf",
                          "NekoButtonController/neko2button1"};
  // No expected rotation in the table equals this triple, so a part the set-up fails to turn back
  // cannot match by chance.
  for (const char* p : turned) room.Find(p)->SetLocalEulerAngles({10.0f, 20.0f, 30.0f});
  // The table has no column for scale; a scale left at one half shows up in the tests that compare
  // whole looks.
  for (const char* p : {"kobutsu_hammer", "tagane1"}) room.Find(p)->localScale = glm::vec3(0.5f);
  // Black matches neither lamp colour the table expects. The window button's colour is covered by
  // the whole-look comparisons and not by the table.
  for (const char* p : {"NoBakeStaticObj/kinko_lamp", "mado_buttonGRP/mado_button3_2"})
    room.Find(p)->GetComponent<engine::MeshRenderer>()->material().color = Color::Black();
}

// ---- The restore, row by row ----

// A pose the restore must give a part: its rest pose, the rest pose at another height, or a
// fixed position; and its rotation.
struct Pose {
  // Rest ignores value, RestAtY reads its y alone, and At takes it whole as a local position.
  enum Kind { Rest, RestAtY, At } kind = Rest;
  glm::vec3 value{0.0f};
};
// Works through the member defaults, so Rest has to stay the default kind.
Pose Rest() {
  return {};
}
// The zeros for x and z are placeholders: the test takes those two from the part's rest position.
Pose RestAtY(float y) {
  return {Pose::RestAtY, {0.0f, y, 0.0f}};
}
Pose At(glm::vec3 p) {
  return {Pose::At, p};
}

// An empty optional means the row makes no claim about that property. {"torokko", {}, Rest()}
// checks the position and says nothing of the flag or the rotation, which is different from
// expecting the rest pose through Rest() or no turn through kIdentity.
struct PartExpect {
  const char* path;
  std::optional<bool> shown;
  std::optional<Pose> position;
  std::optional<glm::vec3> euler;  // the local rotation, in degrees
};

// One save and what the room must look like after it. Items are pairs of item number and state.
// Parts left out of a row are not checked, and neither is the lamp when its colour is missing.
struct RestoreCase {
  // Becomes the last part of the test's name, so it must be unique among the rows and made of
  // letters, digits and underscores.
  const char* name;
  std::vector<int> events;
  std::vector<std::pair<int, int>> items;
  std::vector<PartExpect> parts;
  std::optional<Color> lamp;
};

// Zero degrees on the three axes, that is, no local turn.
constexpr glm::vec3 kIdentity{0.0f};

class RoomRestore : public ::testing::TestWithParam<RestoreCase> {};

TEST_P(RoomRestore, GivesEachPartThePoseItsEventsImply) {
  const RestoreCase& c = GetParam();
  RoomHarness room(kFixture);
  // Runs one frame before the snapshot, so that what the room does at its start is already part of
  // the rest poses.
  room.Frames(1);
  // Where every part stood when the room was built.
  const RoomLook rest = LookOf(room);
  Save(room, c.events, c.items);
  // Play left things elsewhere; the restore must not depend on it.
  ScrambleOwnedParts(room);
  // The order up to here matters: snapshot, save, scramble, set-up. Scrambling before the snapshot
  // would make the wrong poses the expected ones, and scrambling after the set-up would wipe out
  // the result under test.
  Tell(room, "SetRoom");
  for (const PartExpect& p : c.parts) {
    SCOPED_TRACE(p.path);
    GameObject* o = room.Find(p.path);
    // Ends this row at the first path that is not found, since the checks below dereference the
    // object.
    ASSERT_NE(o, nullptr);
    if (p.shown) {
      EXPECT_EQ(o->activeSelf(), *p.shown);
    }
    if (p.position) {
      // Starts from the recorded rest position and replaces what the kind asks for. For the gate
      // in ShopOpened, RestAtY(2.284f) keeps the rest x and z and changes y alone; At in the same
      // row replaces all three for the attache case.
      glm::vec3 want = rest.at(p.path).position;
      if (p.position->kind == Pose::RestAtY) want.y = p.position->value.y;
      if (p.position->kind == Pose::At) want = p.position->value;
      EXPECT_TRUE(Near(o->localPosition, want))
          << o->localPosition.x << " " << o->localPosition.y << " " << o->localPosition.z;
    }
    if (p.euler) {
      EXPECT_TRUE(SameRotation(o->localRotation, FromEuler(room, *p.euler)));
    }
  }
  if (c.lamp) {
    EXPECT_TRUE(Near(LampColor(room), *c.lamp));
  }
}

// Taken from the controller, so a changed lamp colour there needs no change in the expectations
// here.
const Color kGreen = RoomController::CONST_ON_KINKO_LAMP;
const Color kRed = RoomController::CONST_OFF_KINKO_LAMP;

// Rows give just the events they need. The three diamond rows show how events combine: with 27
// alone the stand is down and empty under a red lamp; with 27 and 77 it is raised, carries the
// fake and the lamp is green; with 77 alone the real diamond is still shown and the fake hidden.
// The last argument names each test after its row, as in
// Rows/RoomRestore.GivesEachPartThePoseItsEventsImply/FreshGame.
INSTANTIATE_TEST_SUITE_P(
    Rows, RoomRestore,
    ::testing::Values(
        RestoreCase{"FreshGame",
                    {},
                    {},
                    {{"key_on_floor", true},
                     {"memo_on_desk", true},
                     {"vase_placed", false},
                     {"hondana_gate", {}, Rest()},
                     {"attache_case", {}, Rest()},
                     {"attache_case/attache_case_futa", {}, {}, kIdentity},
                     {"attache_case/attache_case_futa/attache_case_lock", {}, {}, kIdentity},
                     {"torikago_hatch", {}, {}, kIdentity},
                     {"NoBakeStaticObj/set_item_isu", false},
                     {"NoBakeStaticObj/isu_mark", true},
                     {"dial_hako_futa", {}, {}, kIdentity},
                     {"dial_hako_dial5", {}, {}, kIdentity},
                     {"kinko_hiraki/kinko_dial", {}, {}, kIdentity},
                     // The diamond on its raised stand, the lamp green.
                     {"kinko_dia_ugoku_dai", {}, RestAtY(0.2474f)},
                     {"kinko_dia_ugoku_dai/get_item_big_dia", true},
                     {"kinko_dia_ugoku_dai/set_item_big_dia_nisemono", false},
                     {"NoBakeStaticObj/tsuti_yama", true},
                     {"NoBakeStaticObj/tsuti_yama_hotta", false},
                     {"torokko", {}, Rest()},
                     {"torokko/set_item_torokko_sharin", false},
                     {"torokko/set_item_bolt", false},
                     {"anime_item_supana_bolt", false, Rest()},
                     {"pendanto", {}, {}, kIdentity},
                     {"tori_okimono_daiza1", {}, Rest(), kIdentity},
                     {"tori_okimono_daiza4", {}, Rest(), kIdentity},
                     {"tori_okimono_daiza1/set_item_tori_okimono1", false},
                     {"anime_item_pickel", false},
                     {"NoBakeStaticObj/get_item_jewel3_kanetsumae", false},
                     {"NoBakeStaticObj/koseki_kakera", false},
                     {"kobutsu_hammer", {}, Rest(), kIdentity},
                     {"tagane1", {}, Rest(), kIdentity},
                     // The furnace stands open and cold.
                     {"kanetsuki_hatch", {}, {}, glm::vec3(-110, 0, 0)},
                     {"EffectObject/EFF_KanetsuFire", false},
                     {"NoBakeStaticObj/get_item_jewel3", false},
                     {"NoBakeStaticObj/set_board_jewel1", false},
                     {"door/door_slide_ita", {}, Rest()},
                     {"door", {}, {}, kIdentity},
                     {"BakeNoTokiDakeLightStatic/floor_kozan_horutoko", true},
                     {"anime_item_lamp_key", false, Rest()},
                     {"NoBakeStaticObj/set_item_lamp_key", false},
                     {"kinko_hiraki/kinko_dial/kinko_dial_buttonGRP", true},
                     {"kinko_dial_button", false},
                     {"NoBakeStaticObj/set_kako_item_rock", false},
                     {"SotoObj/police_car", false},
                     {"ItemCameraGrp", false},
                     {"ItemCameraGrp/itemObj/item_memo", false},
                     {"KurayamiCameraGrp", false},
                     {"NoBakeStaticObj/flashRoom", false},
                     // Drawers and doors restore themselves: closed without their events.
                     {"shelf_drawer", {}, Rest()},
                     {"safe_door/leaf", {}, {}, kIdentity}},
                    kGreen},
        RestoreCase{
            "ShopOpened",
            {2, 4, 7, 11, 20, 22, 25},
            {},
            {{"hondana_gate", {}, RestAtY(2.284f)},
             {"attache_case", {}, At({-2.084f, 0.938f, 3.918f}), glm::vec3(-90, -30, 0)},
             {"attache_case/attache_case_futa", {}, {}, glm::vec3(60, 0, 0)},
             {"attache_case/attache_case_futa/attache_case_lock", {}, {}, glm::vec3(90, 0, 0)},
             {"torikago_hatch", {}, {}, glm::vec3(0, -110, 0)},
             {"NoBakeStaticObj/set_item_isu", true},
             {"NoBakeStaticObj/isu_mark", false},
             {"dial_hako_futa", {}, {}, glm::vec3(-110, 0, 0)},
             {"dial_hako_dial2", {}, {}, kIdentity},
             {"shelf_drawer", {}, At({2.0f, 1.0f, 0.9f})},
             {"safe_door/leaf", {}, {}, glm::vec3(0, -100, 0)}}},
        RestoreCase{"DiamondTakenNothingLeft",
                    {27},
                    {},
                    {{"kinko_dia_ugoku_dai", {}, Rest()},
                     {"kinko_dia_ugoku_dai/get_item_big_dia", false},
                     {"kinko_dia_ugoku_dai/set_item_big_dia_nisemono", false},
                     {"SotoObj/police_car", false}},
                    kRed},
        RestoreCase{"DiamondSwappedForTheFake",
                    {27, 77},
                    {},
                    {{"kinko_dia_ugoku_dai", {}, RestAtY(0.2474f)},
                     {"kinko_dia_ugoku_dai/get_item_big_dia", false},
                     {"kinko_dia_ugoku_dai/set_item_big_dia_nisemono", true}},
                    kGreen},
        RestoreCase{"FakeEventAloneChangesNothing",
                    {77},
                    {},
                    {{"kinko_dia_ugoku_dai/get_item_big_dia", true},
                     {"kinko_dia_ugoku_dai/set_item_big_dia_nisemono", false}},
                    kGreen},
        RestoreCase{"TunnelAndCart",
                    {6, 32, 37, 38, 39, 40},
                    {},
                    {{"NoBakeStaticObj/tsuti_yama", false},
                     {"NoBakeStaticObj/tsuti_yama_hotta", true},
                     {"torokko", {}, Rest()},
                     {"torokko/set_item_torokko_sharin", true},
                     {"torokko/set_item_bolt", true},
                     {"anime_item_supana_bolt", false},
                     {"EffectObject/EFF_KanetsuFire", true}}},
        RestoreCase{"PedestalsUpAndTurnedWithTwoOrnaments",
                    {52, 54, 57, 72},
                    {},
                    {{"tori_okimono_daiza1", {}, RestAtY(0.9916f), glm::vec3(0, 90, 0)},
                     {"tori_okimono_daiza2", {}, RestAtY(0.9916f), glm::vec3(0, -135, 0)},
                     {"tori_okimono_daiza3", {}, RestAtY(0.9916f), kIdentity},
                     {"tori_okimono_daiza4", {}, RestAtY(0.9916f), glm::vec3(0, 180, 0)},
                     {"tori_okimono_daiza1/set_item_tori_okimono1", true},
                     {"tori_okimono_daiza2/set_item_tori_okimono2", false},
                     {"tori_okimono_daiza3/set_item_tori_okimono3", true},
                     {"tori_okimono_daiza4/set_item_tori_okimono4", false},
                     {"pendanto", {}, {}, kIdentity}}},
        RestoreCase{"OreOnTheStandJewelStillThere",
                    {42, 84},
                    {},
                    {{"NoBakeStaticObj/get_item_jewel3_kanetsumae", true},
                     {"NoBakeStaticObj/koseki_kakera", true},
                     {"NoBakeStaticObj/get_item_jewel4", true},
                     {"NoBakeStaticObj/koseki_kakera_peri", true},
                     {"NoBakeStaticObj/set_item_koseki", false},
                     {"NoBakeStaticObj/set_item_koseki_peri", false}}},
        RestoreCase{"JewelsTakenFromTheStand",
                    {42, 80, 84, 85},
                    {},
                    {{"NoBakeStaticObj/get_item_jewel3_kanetsumae", false},
                     {"NoBakeStaticObj/koseki_kakera", true},
                     {"NoBakeStaticObj/get_item_jewel4", false},
                     {"NoBakeStaticObj/koseki_kakera_peri", true}}},
        RestoreCase{"HeatedJewelsWaitInTheFurnace",
                    {81, 63},
                    {},
                    {{"NoBakeStaticObj/get_item_jewel3", true},
                     {"NoBakeStaticObj/get_item_jewel2_heat", true},
                     {"NoBakeStaticObj/set_item_jewel3_kanetsumae", false},
                     {"NoBakeStaticObj/set_item_jewel2", false},
                     {"kanetsuki_hatch", {}, {}, glm::vec3(-110, 0, 0)}}},
        RestoreCase{"HeatedJewelsTaken",
                    {81, 43, 63, 82},
                    {},
                    {{"NoBakeStaticObj/get_item_jewel3", false},
                     {"NoBakeStaticObj/get_item_jewel2_heat", false}}},
        RestoreCase{"BoardDoorAndMine",
                    {64, 66, 79, 70, 74, 59},
                    {},
                    {{"NoBakeStaticObj/set_board_jewel1", true},
                     {"NoBakeStaticObj/set_board_jewel2", false},
                     {"NoBakeStaticObj/set_board_jewel3", true},
                     {"NoBakeStaticObj/set_board_jewel4", false},
                     {"NoBakeStaticObj/set_board_jewel5", true},
                     {"door/door_slide_ita", {}, RestAtY(-1.488f)},
                     {"door", {}, {}, kIdentity},
                     {"BakeNoTokiDakeLightStatic/floor_kozan_horutoko", false},
                     {"anime_item_lamp_key", false, Rest()},
                     {"NoBakeStaticObj/set_item_lamp_key", true}}},
        RestoreCase{"ItemsPickedUpPlacedAndTheRockOnTheStand",
                    {31},
                    {{1, State::GET_ITEM}, {3, State::DELETE_ITEM}, {Item::ROCK, State::PUT_ITEM}},
                    {{"key_on_floor", false},
                     {"memo_on_desk", false},
                     {"vase_placed", true},
                     {"vase_placed_too", true},
                     {"NoBakeStaticObj/set_kako_item_rock", true},
                     {"NoBakeStaticObj/set_item_rock", false}}}),
    [](const ::testing::TestParamInfo<RestoreCase>& info) { return std::string(info.param.name); });

TEST(RoomSetUp, BooksStandInTheLocksOrderUntilTheGateOpens) {
  RoomHarness room(kFixture);
  room.Frames(1);
  const RoomLook rest = LookOf(room);
  // Books are counted from 0 in the lock's order and from 1 in the object names, so book 0 is
  // hondana_book1. This gives the recorded rest place, while the next lambda reads where the book
  // stands now.
  auto restOf = [&](int book) {
    return rest.at("hondana_book" + std::to_string(book + 1)).position;
  };
  auto at = [&](int book) {
    return room.Find("hondana_book" + std::to_string(book + 1))->localPosition;
  };
  // A new game's order: book 1 stands in place 0, book 3 in place 1, and so on.
  Tell(room, "SetRoom");
  // The index is the place and the value is the book in it. Place 0 holds book 1, so hondana_book2
  // must stand where hondana_book1 rests.
  const int order[] = {1, 3, 0, 2};
  for (int place = 0; place < 4; ++place)
    EXPECT_TRUE(Near(at(order[place]), restOf(place))) << place;
  // An order that does not name each book once (a damaged lock state) would stack two books in
  // one place or reach past the four: the books stand at their rest places instead.
  room.state().shikakeNarabikae4Pass = {1, 1, 7, -2};
  // Cleared so that the count below covers the next set-up alone.
  room.log.clear();
  Tell(room, "SetRoom");
  for (int book = 0; book < 4; ++book) EXPECT_TRUE(Near(at(book), restOf(book))) << book;
  // One line for the whole order, although it has a repeated book and two numbers out of range.
  EXPECT_EQ(room.log.size(), 1u);
  // With event 2 saved the gate is open and the order no longer counts. {3, 2, 1, 0} is a valid
  // order that would put hondana_book4 in the first place, yet the books must be at rest.
  Save(room, {2});
  room.state().shikakeNarabikae4Pass = {3, 2, 1, 0};
  Tell(room, "SetRoom");
  for (int book = 0; book < 4; ++book) EXPECT_TRUE(Near(at(book), restOf(book))) << book;
}

TEST(RoomSetUp, TwiceInARowAndAfterPlayGivesTheSameRoomAndTwoSteamsOnly) {
  RoomHarness room(kFixture);
  room.Frames(1);
  // Leaves event 4 out on purpose, because the steam is expected until that event is saved further
  // down.
  Save(room, {2, 7, 27, 32, 42, 57, 72, 53}, {{Item::ROCK, State::PUT_ITEM}});
  Tell(room, "SetRoom");
  // The reference for both later comparisons. It is taken after the first set-up, so it holds the
  // poses the events imply and not the rest poses.
  const RoomLook once = LookOf(room);
  EXPECT_EQ(Pool(room).SpawnedCount("EFF_tea_steam"), 2);

  Tell(room, "SetRoom");
  EXPECT_EQ(Differences(once, LookOf(room)), "");
  // Still two and not four: a repeated set-up must not add a second pair.
  EXPECT_EQ(Pool(room).SpawnedCount("EFF_tea_steam"), 2);

  // Play moves things, leaves a looping effect and a short one running.
  ScrambleOwnedParts(room);
  // One effect of each sort, because the set-up must treat them differently: the looping one has
  // to be gone afterwards, while the short one may run on.
  GameObject* loop = Pool(room).Spawn("EFF_glow_loop", glm::vec3(0.0f), glm::vec3(0.0f));
  GameObject* spark = Pool(room).Spawn("EFF_spark", glm::vec3(0.0f), glm::vec3(0.0f));
  room.Frames(30);
  Tell(room, "SetRoom");
  EXPECT_EQ(Differences(once, LookOf(room)), "");
  EXPECT_EQ(Pool(room).SpawnedCount("EFF_tea_steam"), 2);
  EXPECT_FALSE(Pool(room).IsSpawned(loop));
  EXPECT_TRUE(Pool(room).IsSpawned(spark));
  // The steam rises over the cups.
  const auto& steam = room.Get<RoomController>("")->teaSteamEffects();
  // Checked before the dereferences below; the test stops here if one of the pair is missing.
  ASSERT_TRUE(steam[0] && steam[1]);
  EXPECT_TRUE(Near(steam[0]->WorldPosition(), glm::vec3(-2.572f, 0.957f, 4.361f)));
  EXPECT_TRUE(Near(steam[1]->WorldPosition(), glm::vec3(-2.135f, 0.957f, 4.952f)));
  EXPECT_TRUE(SameRotation(steam[0]->localRotation, FromEuler(room, {-90, 0, 0})));

  // Once the case is open the cups are cold: the pair goes and none comes back.
  Save(room, {4});
  Tell(room, "SetRoom");
  // Counting in the pool covers both halves of the rule: the running pair was removed and no new
  // one was spawned in its place.
  EXPECT_EQ(Pool(room).SpawnedCount("EFF_tea_steam"), 0);
}

TEST(RoomSetUp, ARelaunchFromTheSameStoreRestoresTheSameRoom) {
  // Declared outside the block so that it outlives the first harness, which is destroyed at the
  // closing brace. The second room then shares nothing with the first but this copy and the look.
  engine::MemoryStore saved;
  RoomLook before;
  {
    RoomHarness room(kFixture);
    room.Frames(1);
    // A new game draws the cat buttons' code and saves it with the rest.
    room.state().DeleteDataProc(room.store, room.world.random());
    // Comes after the new game's data has been written, so that these events and the item state
    // lie on top of it.
    Save(room, {4, 11, 27, 37, 42, 80, 57, 63, 70}, {{1, State::GET_ITEM}});
    ScrambleOwnedParts(room);
    Tell(room, "SetRoom");
    before = LookOf(room);
    saved = room.store;
  }
  RoomHarness relaunched(kFixture);
  // The store must be in place before the load that follows, which reads the state from it.
  relaunched.store = saved;
  relaunched.state().DataLoadProc(relaunched.store, relaunched.world.random(), BuildSwitches{},
                                  "en");
  relaunched.Frames(1);
  Tell(relaunched, "SetRoom");
  // This room was not scrambled and the first one was, so equal looks also show that the result
  // depends on the save and not on where the parts stood. Comparing in both directions catches an
  // object that exists on one side only.
  EXPECT_EQ(Differences(before, LookOf(relaunched)), "");
  EXPECT_EQ(Differences(LookOf(relaunched), before), "");
}

TEST(RoomSetUp, AsksEachSelfRestoringPartInOrder) {
  RoomHarness room(kFixture);
  room.Frames(1);
  // Drops what was recorded while the room started, leaving the messages of the one set-up below.
  room.seen.clear();
  Tell(room, "SetRoom");
  std::vector<std::string> order;
  // Keeps the four messages that ask a part to restore itself; other traffic of the set-up may
  // change without breaking this test.
  for (const auto& s : room.seen)
    if (s.message == "NoSaveGameDataInit" || s.message == "SetInitProc" ||
        s.message == "StartInitProc" || s.message == "SetInitNekoButton")
      order.push_back(s.receiver + " " + s.message);
  // Tags that nobody here carries show as the tag.
  std::vector<std::string> expected = {"ApplicationController NoSaveGameDataInit"};
  // In this fixture numbers 1 and 8 are real drawers and appear by their path. The numbers between
  // have no receiver, yet the message must still go out to their tags, so "Hikidashi2" to
  // "Hikidashi7" are expected as well.
  for (int n = 1; n <= 8; ++n)
    expected.push_back(n == 1   ? "Room/shelf_drawer SetInitProc"
                       : n == 8 ? "Room/desk_drawer SetInitProc"
                                : "Hikidashi" + std::to_string(n) + " SetInitProc");
  // The same scheme for the doors, where number 2 alone has a receiver.
  for (int n = 1; n <= 8; ++n)
    expected.push_back(n == 2 ? "Room/safe_door SetInitProc"
                              : "Hiraki" + std::to_string(n) + " SetInitProc");
  for (const char* s : {"HatchController StartInitProc", "KozanController StartInitProc",
                        "Room/NekoButtonController SetInitNekoButton", "CharaBird StartInitProc",
                        "Room/carpet StartInitProc"})
    expected.emplace_back(s);
  // Compares the whole sequence of 1 + 8 + 8 + 5 = 22 entries, so a message that is missing,
  // doubled or out of order fails.
  EXPECT_EQ(order, expected);
}

// ---- Clear view, display services ----

TEST(RoomSetUp, TheClearViewSeesTheRoomAgainAndThePoliceOnlyWhenTheStandWasLeftEmpty) {
  // The car is expected for event 27 without event 77, the same state in which the restore table
  // has an empty stand. Event 77 alone changes nothing.
  const struct {
    std::vector<int> events;
    bool police;
  } cases[] = {{{}, false}, {{27}, true}, {{27, 77}, false}, {{77}, false}};
  // A new harness for each case, since saved events add up within one room.
  for (const auto& c : cases) {
    RoomHarness room(kFixture);
    Save(room, c.events);
    Tell(room, "SetRoom");
    // The escape's flash stands over the room until the clear view is built.
    room.Find("NoBakeStaticObj/flashRoom")->SetActive(true);
    Tell(room, "SetClearObject");
    EXPECT_EQ(room.Find("SotoObj/police_car")->activeSelf(), c.police) << c.events.size();
    EXPECT_FALSE(room.Find("NoBakeStaticObj/flashRoom")->activeSelf());
    // A normal set-up after the clear view must take the car away again, also in the case that had
    // just shown it.
    Tell(room, "SetRoom");
    EXPECT_FALSE(room.Find("SotoObj/police_car")->activeSelf());
  }
}

TEST(RoomSetUp, PickedUpAndPlacedModelsFollowTheirMessages) {
  RoomHarness room(kFixture);
  Tell(room, "SetRoom");
  GameObject* key = room.Find("key_on_floor");
  GameObject* piece = room.Find("picture_piece");
  // An item number outside the list, or an empty entry, changes nothing.
  for (int item : {-1, 0, 4, 99}) Tell(room, "UnDispGetItemObj", item);
  // Checked after the four numbers that must do nothing, so that the hiding below can be put down
  // to item 1.
  EXPECT_TRUE(key->activeSelf());
  Tell(room, "UnDispGetItemObj", 1);
  EXPECT_FALSE(key->activeSelf());

  // Both records of event 31 show and hide together.
  Tell(room, "DispSetItemObj", 31);
  EXPECT_TRUE(room.Find("vase_placed")->activeSelf());
  EXPECT_TRUE(room.Find("vase_placed_too")->activeSelf());
  Tell(room, "UnDispSetItemObj", 31);
  EXPECT_FALSE(room.Find("vase_placed")->activeSelf());
  EXPECT_FALSE(room.Find("vase_placed_too")->activeSelf());

  // A record of event 0 is left alone by the set-up but follows its messages.
  Tell(room, "UnDispSetItemObj", 0);
  // Hidden first and then shown, with a set-up after each: checking one direction alone would not
  // tell a record left alone from one that is reset to that state.
  EXPECT_FALSE(piece->activeSelf());
  Tell(room, "SetRoom");
  EXPECT_FALSE(piece->activeSelf());
  Tell(room, "DispSetItemObj", 0);
  EXPECT_TRUE(piece->activeSelf());
  Tell(room, "SetRoom");
  EXPECT_TRUE(piece->activeSelf());
}

TEST(RoomSetUp, TheDiamondStandEmptiesAndRisesWithItsLamp) {
  RoomHarness room(kFixture);
  room.Frames(1);
  // Read before the first set-up, because without event 27 the set-up raises the stand to 0.2474
  // and the rest height could no longer be read.
  const glm::vec3 rest = room.Find("kinko_dia_ugoku_dai")->localPosition;
  Tell(room, "SetRoom");
  Tell(room, "KinkoDiaNashi");
  // Back at the full rest position, and both stones are hidden, whichever had been there.
  EXPECT_TRUE(Near(room.Find("kinko_dia_ugoku_dai")->localPosition, rest));
  EXPECT_FALSE(room.Find("kinko_dia_ugoku_dai/get_item_big_dia")->activeSelf());
  EXPECT_FALSE(room.Find("kinko_dia_ugoku_dai/set_item_big_dia_nisemono")->activeSelf());
  EXPECT_TRUE(Near(LampColor(room), kRed));
  // Raising it again leaves what stands on it alone.
  Tell(room, "KinkoDiaOiteiru");
  // The height alone changes; x and z stay at rest. The real diamond stays hidden, since this
  // message moves the stand and sets the lamp without looking at the events.
  EXPECT_TRUE(Near(room.Find("kinko_dia_ugoku_dai")->localPosition, {rest.x, 0.2474f, rest.z}));
  EXPECT_FALSE(room.Find("kinko_dia_ugoku_dai/get_item_big_dia")->activeSelf());
  EXPECT_TRUE(Near(LampColor(room), kGreen));
  // The partial restore puts it back as the events say.
  Tell(room, "SetKinkoDiaUgokuDai");
  // No event has been saved in this test, so the events say that the real diamond is still there.
  EXPECT_TRUE(room.Find("kinko_dia_ugoku_dai/get_item_big_dia")->activeSelf());
}

TEST(RoomSetUp, TheSafeLampSwingsBetweenRedAndDarkRedWhileTheAlarmSounds) {
  RoomHarness room(kFixture);
  Tell(room, "SetRoom");
  const Color red = RoomController::CONST_OFF_KINKO_LAMP;
  const Color dark = RoomController::CONST_ALERT_KINKO_LAMP;
  Tell(room, "StartKinkoAlert");
  // Red at once, before a frame has run: the alarm sets its starting colour itself, and the fresh
  // room's lamp was green until then.
  EXPECT_TRUE(Near(LampColor(room), red));
  // 1.7 swings a second on the game clock: 18 frames are 0.51 of a swing toward dark red.
  room.Frames(18);
  // 18 frames of 1/60 s at 1.7 swings a second give 0.3 * 1.7 = 0.51.
  EXPECT_TRUE(Near(LampColor(room), engine::Lerp(red, dark, 18 * kFrame * 1.7f)));
  // The swing ends in its 36th frame, fully dark, then turns back toward red.
  room.Frames(18);
  // After 35 frames the swing is at 0.992 and after 36 it would be at 1.02, so it is held at fully
  // dark.
  EXPECT_TRUE(Near(LampColor(room), dark));
  room.Frames(9);
  // The excess of 0.02 is not carried over: nine frames back give 0.15 * 1.7 = 0.255 of the way to
  // red, not 0.275.
  EXPECT_TRUE(Near(LampColor(room), engine::Lerp(dark, red, 9 * kFrame * 1.7f)));
  // Stopping keeps the colour of the moment.
  const Color stopped = LampColor(room);
  Tell(room, "StopKinkoAlert");
  room.Frames(20);
  EXPECT_TRUE(Near(LampColor(room), stopped));
  // A new alarm starts from red and toward dark red again.
  Tell(room, "StartKinkoAlert");
  room.Frames(1);
  // The earlier alarm was stopped on its way back to red. One frame after the restart the lamp is
  // 0.028 of the way from red to dark, so neither the old colour nor the old direction survives.
  EXPECT_TRUE(Near(LampColor(room), engine::Lerp(red, dark, kFrame * 1.7f)));
}

TEST(RoomSetUp, ARoomWithoutItsPartsIsSkippedAndReportedOnce) {
  RoomHarness room(kFixture);
  auto bare = room.world.CreateObject("Bare");
  bare->SetTag("Bare");
  // Adding the controller to an object without children makes it look for its parts at once, and
  // the log must hold something right afterwards.
  room.world.AddComponent<RoomController>(*bare);
  const std::size_t logged = room.log.size();
  EXPECT_GT(logged, 0u);
  // Sends the messages that touch parts, with the one that needs an item number on its own, and
  // then runs a frame so that the alarm started here also gets a step without a lamp.
  auto play = [&] {
    for (const char* m : {"SetRoom", "SetClearObject", "KinkoDiaNashi", "KinkoDiaOiteiru",
                          "StartKinkoAlert", "SetPosOpenAttacheCase"})
      room.world.Send(bare.get(), m);
    room.world.Send(bare.get(), "UnDispGetItemObj", 1);
    room.world.Frame(kFrame);
  };
  // The first set-up reports the parts only it looks up (the cat buttons); nothing after that.
  play();
  const std::size_t afterFirst = room.log.size();
  play();
  // Compared with the count after the first round and not with the one at creation, because the
  // first set-up may still add its own reports.
  EXPECT_EQ(room.log.size(), afterFirst);
}

}  // namespace
}  // namespace game::room::test
