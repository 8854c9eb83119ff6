#include "game/room/RoomContentCheck.h"

#include <glm/gtc/quaternion.hpp>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/room/AnimeItemKey.h"
#include "game/room/HikidashiController.h"
#include "game/room/HirakiController.h"
#include "game/room/Jyutan.h"
#include "game/room/KaitenController.h"
#include "game/room/NekoButtonController.h"
#include "game/room/ShojiController.h"
#include "game/room/TokeiController.h"

namespace game::room {
namespace {

using engine::Component;
using engine::ContentError;
using engine::GameObject;

struct Checker {
  const std::string& file;
  std::vector<ContentError>& errors;

  void Report(const GameObject& where, const Component& c, std::string_view field,
              std::string message) {
    errors.push_back(
        {file, where.Path(), c.type().name + "." + std::string(field), std::move(message)});
  }

  // A part found by path below `base`.
  const GameObject* NeedPath(const GameObject& where, const Component& c, std::string_view field,
                             const GameObject& base, std::string_view path) {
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
    if (!ref && ref.path().empty()) Report(where, c, field, "needs the part it moves");
    return ref.get();
  }

  void NeedUnrotatedParents(const GameObject& where, const Component& c, std::string_view field,
                            const GameObject* part) {
    if (!part) return;
    for (const GameObject* p = part->parent(); p; p = p->parent()) {
      const glm::quat& q = p->localRotation;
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
    if (dynamic_cast<const HikidashiController*>(&c) || dynamic_cast<const AnimeItemKey*>(&c)) {
      NeedUnrotatedParents(o, c, "", &o);
    } else if (auto* hiraki = dynamic_cast<const HirakiController*>(&c)) {
      NeedUnrotatedParents(o, c, "m_Hiraki1Obj",
                           NeedRef(o, c, "m_Hiraki1Obj", hiraki->m_Hiraki1Obj));
      if (hiraki->m_OnDoubleHiraki)
        NeedUnrotatedParents(o, c, "m_Hiraki2Obj",
                             NeedRef(o, c, "m_Hiraki2Obj", hiraki->m_Hiraki2Obj));
    } else if (auto* shoji = dynamic_cast<const ShojiController*>(&c)) {
      NeedUnrotatedParents(o, c, "m_Shoji1Obj", NeedRef(o, c, "m_Shoji1Obj", shoji->m_Shoji1Obj));
      if (shoji->m_OnDoubleShoji)
        NeedUnrotatedParents(o, c, "m_Shoji2Obj", NeedRef(o, c, "m_Shoji2Obj", shoji->m_Shoji2Obj));
    } else if (auto* kaiten = dynamic_cast<const KaitenController*>(&c)) {
      NeedUnrotatedParents(o, c, "", &o);
      if (!(kaiten->m_KaitenKakudo > 0.0f))
        Report(o, c, "m_KaitenKakudo", "a turn needs an angle above 0, or it never ends");
      if (!(kaiten->m_Sokudo > 0.0f))
        Report(o, c, "m_Sokudo", "a turn needs a speed above 0, or it never ends");
    } else if (dynamic_cast<const TokeiController*>(&c)) {
      NeedUnrotatedParents(o, c, "tanshin", NeedPath(o, c, "tanshin", o, "tokei_hari_tanshin"));
      NeedUnrotatedParents(o, c, "choshin", NeedPath(o, c, "choshin", o, "tokei_hari_choshin"));
    } else if (dynamic_cast<const NekoButtonController*>(&c)) {
      for (const char* name : NekoButtonController::kButtonNames) NeedPath(o, c, name, o, name);
    } else if (dynamic_cast<const Jyutan*>(&c)) {
      const auto* animator = o.GetComponent<engine::Animator>();
      if (!animator) {
        Report(o, c, "", "needs an Animator on its object");
        return;
      }
      for (const char* state : {"close", "openStatus"})
        if (!animator->HasState(state))
          Report(o, c, "", "its Animator needs a state \"" + std::string(state) + "\"");
      bool opens = false;
      for (const auto& t : animator->m_Transitions) opens = opens || t.trigger == "open";
      if (!opens) Report(o, c, "", "its Animator needs a transition on the trigger \"open\"");
    }
  }

  void Walk(const GameObject& o) {
    for (const auto& c : o.components()) CheckComponent(o, *c);
    for (const auto& child : o.children()) Walk(*child);
  }
};

}  // namespace

void CheckRoomTree(const std::string& file, const GameObject& root,
                   std::vector<ContentError>& errors) {
  Checker{file, errors}.Walk(root);
}

}  // namespace game::room
