/*
 * Walks a built object tree and collects what the room's components would lack at run time.
 * CheckRoomTree looks for the room root by its tag, then Walk visits each object before its
 * children and CheckComponent picks the checks by the component's dynamic type. The Need helpers
 * report a missing part and return null, which NeedUnrotatedParents accepts, so the calls can be
 * nested without reporting one missing part twice. A finding does not stop the walk: it is
 * appended to the caller's vector and the next object follows.
 */
#include "game/room/RoomContentCheck.h"

#include <glm/gtc/quaternion.hpp>
#include <set>
#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/room/AnimeItemKey.h"
#include "game/room/CharaBird.h"
#include "game/room/HatchController.h"
#include "game/room/HikidashiController.h"
#include "game/room/HirakiController.h"
#include "game/room/Jyutan.h"
#include "game/room/KaitenController.h"
#include "game/room/KozanController.h"
#include "game/room/LastDoor.h"
#include "game/room/NekoButtonController.h"
#include "game/room/PoliceCar.h"
#include "game/room/RoomController.h"
#include "game/room/ShojiController.h"
#include "game/room/TokeiController.h"

namespace game::room {
namespace {

using engine::Component;
using engine::ContentError;
using engine::GameObject;

// Searches depth first and tests an object before its children, so the first match in tree order
// wins. The result is null when no object of the tree carries the tag.
const GameObject* FindTagged(const GameObject& o, std::string_view tag) {
  if (o.CompareTag(tag)) return &o;
  for (const auto& child : o.children())
    if (const GameObject* found = FindTagged(*child, tag)) return found;
  return nullptr;
}

struct Checker {
  // Both references belong to the caller of CheckRoomTree and must outlive the checker, which
  // exists for a single walk.
  const std::string& file;
  std::vector<ContentError>& errors;
  // The room root of this tree, for the parts found below it; a tree without one (a template
  // placed into the room later) is not checked for them.
  const GameObject* room;

  // Names the place as type and field joined by a dot. The field is empty when the finding
  // concerns the component's own object, and the name then ends with the dot.
  void Report(const GameObject& where, const Component& c, std::string_view field,
              std::string message) {
    errors.push_back(
        {file, where.Path(), c.type().name + "." + std::string(field), std::move(message)});
  }

  // A part found by path below `base`.
  const GameObject* NeedPath(const GameObject& where, const Component& c, std::string_view field,
                             const GameObject& base, std::string_view path) {
    // The path counts from `base`, which is the component's object for some checks and the room
    // root for others.
    const GameObject* part = base.FindChild(path);
    if (!part)
      Report(where, c, field,
             "needs an object \"" + std::string(path) + "\" below \"" + base.Path() +
                 "\", which the tree lacks");
    return part;
  }

  // An authored part the component moves.
  const GameObject* NeedRef(const GameObject& where, const Component& c, std::string_view field,
                            const engine::ObjectRef& ref) {
    // Only a reference with neither an object nor a path is reported. One that has a path but no
    // object passes here, and the null it returns makes the parent check skip it.
    if (!ref && ref.path().empty()) Report(where, c, field, "needs the part it moves");
    return ref.get();
  }

  // Looks at each ancestor up to the top of the tree but not at the part itself, whose own turn is
  // free. It stops at the first turned ancestor, so a part gives at most one such report.
  void NeedUnrotatedParents(const GameObject& where, const Component& c, std::string_view field,
                            const GameObject* part) {
    if (!part) return;
    for (const GameObject* p = part->parent(); p; p = p->parent()) {
      const glm::quat& q = p->localRotation;
      // The w of a rotation is the cosine of half its angle, and both 1 and -1 mean no turn, hence
      // the two absolute values. A parent turned by 10 degrees has w = 0.9962, which is 0.0038
      // away from 1 and is reported; the tolerance lets pass only turns below about 0.16 degrees.
      if (glm::abs(glm::abs(q.w) - 1.0f) > 1e-6f) {
        Report(where, c, field,
               "moves \"" + part->Path() + "\", whose parent \"" + p->Path() +
                   "\" is turned: its turns in world space and its restores in local space "
                   "would disagree; keep the parents of moving parts unrotated");
        return;
      }
    }
  }

  void CheckComponent(const GameObject& o, const Component& c) {
    // These two are checked on their own object, so there is no field to name.
    if (dynamic_cast<const HikidashiController*>(&c) || dynamic_cast<const AnimeItemKey*>(&c)) {
      NeedUnrotatedParents(o, c, "", &o);
    } else if (auto* hiraki = dynamic_cast<const HirakiController*>(&c)) {
      NeedUnrotatedParents(o, c, "m_Hiraki1Obj",
                           NeedRef(o, c, "m_Hiraki1Obj", hiraki->m_Hiraki1Obj));
      // The second leaf is asked for only when the fixture is double; a single one may leave it
      // unset.
      if (hiraki->m_OnDoubleHiraki)
        NeedUnrotatedParents(o, c, "m_Hiraki2Obj",
                             NeedRef(o, c, "m_Hiraki2Obj", hiraki->m_Hiraki2Obj));
    } else if (auto* shoji = dynamic_cast<const ShojiController*>(&c)) {
      NeedUnrotatedParents(o, c, "m_Shoji1Obj", NeedRef(o, c, "m_Shoji1Obj", shoji->m_Shoji1Obj));
      if (shoji->m_OnDoubleShoji)
        NeedUnrotatedParents(o, c, "m_Shoji2Obj", NeedRef(o, c, "m_Shoji2Obj", shoji->m_Shoji2Obj));
    } else if (auto* kaiten = dynamic_cast<const KaitenController*>(&c)) {
      NeedUnrotatedParents(o, c, "", &o);
      // Written as "not above 0" so that a NaN, which fails every comparison, is reported too.
      if (!(kaiten->m_KaitenKakudo > 0.0f))
        Report(o, c, "m_KaitenKakudo", "a turn needs an angle above 0, or it never ends");
      if (!(kaiten->m_Sokudo > 0.0f))
        Report(o, c, "m_Sokudo", "a turn needs a speed above 0, or it never ends");
    } else if (dynamic_cast<const TokeiController*>(&c)) {
      NeedUnrotatedParents(o, c, "tanshin", NeedPath(o, c, "tanshin", o, "tokei_hari_tanshin"));
      NeedUnrotatedParents(o, c, "choshin", NeedPath(o, c, "choshin", o, "tokei_hari_choshin"));
    } else if (dynamic_cast<const NekoButtonController*>(&c)) {
      // The button name serves both as the path below the component's object and as the field in
      // the report.
      for (const char* name : NekoButtonController::kButtonNames) NeedPath(o, c, name, o, name);
    } else if (dynamic_cast<const RoomController*>(&c)) {
      CheckRoomParts(o, c);
    } else if (dynamic_cast<const LastDoor*>(&c)) {
      NeedUnrotatedParents(o, c, "", &o);
    } else if (dynamic_cast<const PoliceCar*>(&c)) {
      NeedPath(o, c, "m_LampAkaRenderer", o, "police_car_lamp_aka");
    } else if (dynamic_cast<const HatchController*>(&c)) {
      NeedUnrotatedParents(o, c, "m_KodoHatchObj",
                           NeedPath(o, c, "m_KodoHatchObj", o, "kodo_hatch"));
      // The numbers in the paths start at 1, so the loop asks for kodo_hatch_jewel1 to
      // kodo_hatch_jewel5.
      for (int i = 1; i <= 5; ++i)
        NeedPath(o, c, "m_JewelObj", o, "kodo_hatch/kodo_hatch_jewel" + std::to_string(i));
      NeedPath(o, c, "m_LeafObj", o, "kodo_hatch/kodo_hatch_leaf");
      NeedPath(o, c, "m_SetItemJewelLeafObj", o, "kodo_hatch/set_item_jewel_leaf");
      NeedUnrotatedParents(o, c, "m_HashigoObj", NeedPath(o, c, "m_HashigoObj", o, "hashigo"));
    } else if (dynamic_cast<const KozanController*>(&c)) {
      if (!room) return;
      for (const auto& [surface, path, field] : KozanController::SurfacePaths())
        NeedPath(o, c, field, *room, path);
      NeedPath(o, c, "m_KozanLampHakkoObj", *room, "NoBakeStaticObj/kozan_lamp_hakko");
    } else if (dynamic_cast<const CharaBird*>(&c)) {
      NeedUnrotatedParents(o, c, "", &o);
      NeedPath(o, c, "m_LowLegREndObj", o, "birdArmature/Bone/upLeg.R/lowLeg.R/lowLeg.R_end");
      if (room)
        if (const GameObject* jewel = NeedPath(o, c, "m_GetItemJewelObj", *room, "get_item_jewel1"))
          NeedPath(o, c, "m_EffShinyStar", *jewel, "EFF_ShinyStarPearlAtach");
      CheckBirdAnimator(o, c);
    } else if (dynamic_cast<const Jyutan*>(&c)) {
      // The states and transitions can be asked for only when there is an Animator, so a missing
      // one ends this check with a single report.
      const auto* animator = o.GetComponent<engine::Animator>();
      if (!animator) {
        Report(o, c, "", "needs an Animator on its object");
        return;
      }
      for (const char* state : {"close", "openStatus"})
        if (!animator->HasState(state))
          Report(o, c, "", "its Animator needs a state \"" + std::string(state) + "\"");
      bool opens = false;
      // One transition on the trigger is enough, from whichever state it starts.
      for (const auto& t : animator->m_Transitions) opens = opens || t.trigger == "open";
      if (!opens) Report(o, c, "", "its Animator needs a transition on the trigger \"open\"");
    }
  }

  // Every part the room controller finds below its root; the parts its steps turn in world
  // space and its set-up puts back in local space sit under unrotated parents.
  void CheckRoomParts(const GameObject& o, const Component& c) {
    // These paths are compared as text with those ForEachPart hands out. An entry must be spelled
    // exactly like its path there, for example "kinko_hiraki/kinko_dial" with its parent, or the
    // part loses its parent check without notice.
    static const std::set<std::string> kTurned = {"torikago_hatch",
                                                  "dial_hako_futa",
                                                  "dial_hako_dial1",
                                                  "dial_hako_dial2",
                                                  "dial_hako_dial3",
                                                  "dial_hako_dial4",
                                                  "dial_hako_dial5",
                                                  "dial_hako_dial6",
                                                  "kinko_hiraki/kinko_dial",
                                                  "pendanto",
                                                  "tori_okimono_daiza1",
                                                  "tori_okimono_daiza2",
                                                  "tori_okimono_daiza3",
                                                  "tori_okimono_daiza4",
                                                  "kobutsu_hammer",
                                                  "tagane1",
                                                  "tagane2",
                                                  "kanetsuki_hatch",
                                                  "door"};
    // With no controller given, the handles passed to the visitor are null, so it may use only the
    // path and the field name.
    RoomController::ForEachPart(
        nullptr, [&](engine::ObjectRef*, const std::string& path, const std::string& field) {
          const GameObject* part = NeedPath(o, c, field, o, path);
          // A part that is missing was reported just above and is null here, which the parent
          // check skips.
          if (kTurned.count(path)) NeedUnrotatedParents(o, c, field, part);
        });
  }

  // The flight goes on only when the clips call the bird back, and its steps fire triggers.
  void CheckBirdAnimator(const GameObject& o, const Component& c) {
    const auto* animator = o.GetComponent<engine::Animator>();
    if (!animator) {
      Report(o, c, "m_BirdAnime", "needs an Animator on its object");
      return;
    }
    for (const char* state : {"idle", "flyCatch"})
      if (!animator->HasState(state))
        Report(o, c, "m_BirdAnime", "its Animator needs a state \"" + std::string(state) + "\"");
    for (const char* callback : {"EndTutuku", "EndFurimuku", "EndIdle"}) {
      bool called = false;
      // One state with this end message is enough; which state carries it is not checked.
      for (const auto& s : animator->m_States) called = called || s.endMessage == callback;
      if (!called)
        Report(o, c, "m_BirdAnime",
               "no clip of its Animator calls \"" + std::string(callback) +
                   "\" at its end, so the bird would stop there");
    }
    // Each trigger is looked for by itself, so an Animator lacking three of them gives three
    // reports.
    for (const char* trigger : {"chakuti", "tutuku", "furimuku", "sippopuru", "hidarikashige",
                                "jump", "migikashige", "nobi", "uekashige"}) {
      bool taken = false;
      for (const auto& t : animator->m_Transitions) taken = taken || t.trigger == trigger;
      if (!taken)
        Report(o, c, "m_BirdAnime",
               "its Animator has no transition on the trigger \"" + std::string(trigger) + "\"");
    }
  }

  // The components of an object are checked before its children are entered, so reports come in
  // tree order.
  void Walk(const GameObject& o) {
    for (const auto& c : o.components()) CheckComponent(o, *c);
    for (const auto& child : o.children()) Walk(*child);
  }
};

}  // namespace

void CheckRoomTree(const std::string& file, const GameObject& root,
                   std::vector<ContentError>& errors) {
  // The tag may sit on `root` itself or on an object further down. Without it `room` is null, and
  // the checks that start from the room root are skipped.
  Checker{file, errors, FindTagged(root, "RoomController")}.Walk(root);
}

}  // namespace game::room
