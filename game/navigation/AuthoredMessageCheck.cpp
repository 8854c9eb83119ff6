/*
 * Checks that the tag and message texts authored on sending components lead to a handler. A
 * collector shared by two library checks first walks the built trees, noting the component types
 * found under each tag and the enabled sends, and judges nothing yet. The content check then
 * compares the sends with the tags of all trees together, since a sender and its receiver may sit
 * in different files. Tree checks must therefore run before the content check, which empties the
 * collector when it is done.
 */
#include "game/navigation/AuthoredMessageCheck.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/content/AuthoredFields.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Name.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeInfo.h"
#include "engine/scene/World.h"
#include "game/core/Tags.h"
#include "game/items/GetItemButton.h"
#include "game/items/UseItemButton.h"
#include "game/items/UseKeyButton.h"
#include "game/navigation/ScreenButtons.h"
#include "game/navigation/ScreenController.h"

namespace game {
namespace {

using engine::ContentError;

// One authored send: the fields that enable it and name its tag and message, as the component
// reads them when it sends.
struct SendFields {
  const char* enabled;   // nullptr: the send is always made
  const char* fixedTag;  // a flag that sends to the room controller instead of the tag field
  const char* tag;
  const char* message;
};

struct Send {
  std::string file;
  std::string objectPath;
  std::string component;
  SendFields fields;
  bool fixedTag;  // sent to the room controller by the flag, not to the tag field
  std::string tag;
  std::string message;
};

// Gathers over every built tree which components sit on objects of each tag, and the sends;
// judges the sends once all trees are seen.
class Collector {
 public:
  void See(engine::ContentLibrary& content, const std::string& file,
           const engine::GameObject& root) {
    // Judge searches this registry for a message whose tag is unknown. It is set before a send can
    // be recorded, so Judge does not meet a null; the registry must still be valid when Report
    // runs.
    registry_ = &root.world().registry();
    const engine::AuthoredFields authored(content, file, root);
    Walk(authored, file, root);
  }

  void Report(std::vector<ContentError>& errors) {
    for (const Send& s : sends_) Judge(s, errors);
    // Emptied so that a later round of checks starts without the tags and sends of this one.
    sends_.clear();
    typesByTag_.clear();
  }

 private:
  void Walk(const engine::AuthoredFields& authored, const std::string& file,
            const engine::GameObject& object) {
    if (!object.tag().empty()) {
      // The entry is made even for an object without components, which lets Judge tell a tag that
      // no object carries from one whose objects do not handle the message.
      auto& types = typesByTag_[std::string(object.tag().str())];
      for (const auto& c : object.components()) types.insert(&c->type());
    }
    for (const auto& c : object.components()) Collect(authored, file, *c);
    for (const auto& child : object.children()) Walk(authored, file, *child);
  }

  void Collect(const engine::AuthoredFields& authored, const std::string& file,
               const engine::Component& c) {
    const auto add = [&](const SendFields& f, bool enabled, bool fixed, const std::string& tag,
                         const std::string& message) {
      if (!enabled) return;
      // A send is recorded when this file writes at least one of its fields. If a template sets
      // the flag and tag and this file changes the message alone, the resulting send is judged
      // here with the template's tag; if the file writes none of them, it is skipped.
      const bool written = (f.enabled && authored.Writes(c, f.enabled)) ||
                           (f.fixedTag && authored.Writes(c, f.fixedTag)) ||
                           authored.Writes(c, f.tag) || authored.Writes(c, f.message);
      if (!written) return;
      sends_.push_back({file, c.gameObject().Path(), c.type().name, f, fixed,
                        fixed ? std::string(tags::RoomController.name) : tag, message});
    };
    if (const auto* b = dynamic_cast<const ScreenButton*>(&c)) {
      add({"m_OnSendMessage", nullptr, "m_SendTag", "m_SendMessage"}, b->m_OnSendMessage, false,
          b->m_SendTag, b->m_SendMessage);
    } else if (const auto* m = dynamic_cast<const SendMessageButton*>(&c)) {
      // This button has no enabling flag, so the send counts as enabled; with m_OnRoomController
      // on, add ignores m_SendTag and stores the room controller's tag.
      add({nullptr, "m_OnRoomController", "m_SendTag", "m_SendMessage"}, true,
          m->m_OnRoomController, m->m_SendTag, m->m_SendMessage);
    } else if (const auto* g = dynamic_cast<const GetItemButton*>(&c)) {
      add({"m_OnSendMessage", nullptr, "m_SendMessageTag", "m_SendMessage"}, g->m_OnSendMessage,
          false, g->m_SendMessageTag, g->m_SendMessage);
    } else if (const auto* u = dynamic_cast<const UseItemButton*>(&c)) {
      add({"m_OnSendMessage", nullptr, "m_SendMessageTag", "m_SendMessage"}, u->m_OnSendMessage,
          false, u->m_SendMessageTag, u->m_SendMessage);
    } else if (const auto* k = dynamic_cast<const UseKeyButton*>(&c)) {
      add({"m_OnSendMessage", nullptr, "m_SendTag", "m_SendMessage"}, k->m_OnSendMessage, false,
          k->m_SendTag, k->m_SendMessage);
    } else if (const auto* s = dynamic_cast<const ScreenController*>(&c)) {
      // The field names are the authored ones, while the values come from the m_MoveButtonInfo
      // record.
      add({"m_OnBackSendMessage", nullptr, "m_BackSendTag", "m_BackSendMessage"},
          s->m_MoveButtonInfo.onBackSendMessage, false, s->m_MoveButtonInfo.backSendTag,
          s->m_MoveButtonInfo.backSendMessage);
      add({"m_OnMoveStartSendMessageObj", nullptr, "m_OnMoveStartSendTag",
           "m_OnMoveStartSendMessage"},
          s->m_OnMoveStartSendMessageObj, false, s->m_OnMoveStartSendTag,
          s->m_OnMoveStartSendMessage);
      add({"m_OnMoveEndSendMessageObj", "m_OnMoveEndSendRC", "m_OnMoveEndSendTag",
           "m_OnMoveEndSendMessage"},
          s->m_OnMoveEndSendMessageObj, s->m_OnMoveEndSendRC, s->m_OnMoveEndSendTag,
          s->m_OnMoveEndSendMessage);
      add({"m_OnMoveEndSendMessageObj2", nullptr, "m_OnMoveEndSendTag2", "m_OnMoveEndSendMessage2"},
          s->m_OnMoveEndSendMessageObj2, false, s->m_OnMoveEndSendTag2, s->m_OnMoveEndSendMessage2);
      add({"m_OnDestroySendMessageObj", nullptr, "m_OnDestroySendTag", "m_OnDestroySendMessage"},
          s->m_OnDestroySendMessageObj, false, s->m_OnDestroySendTag, s->m_OnDestroySendMessage);
    }
  }

  void Judge(const Send& s, std::vector<ContentError>& errors) const {
    const auto report = [&](const char* field, const std::string& message) {
      errors.push_back({s.file, s.objectPath, s.component + "." + field, message});
    };
    // With the room controller's flag on, the flag names the tag.
    const char* tagField = s.fixedTag ? s.fields.fixedTag : s.fields.tag;
    // No return here: the tag is still judged, so a send with both texts empty yields two errors.
    if (s.message.empty()) report(s.fields.message, "no message is named, so the send is lost");
    // Handler names are interned when components register them: an unknown text names none.
    const engine::Name name = engine::Name::Find(s.message);
    // A handler that does not accept an empty argument counts as none, because these sends carry
    // no value.
    const auto handles = [&name](const engine::TypeInfo& type) {
      return !name.empty() && type.FindHandler(name) && type.TakesArg(name, engine::Arg{});
    };
    if (s.tag.empty()) {
      report(tagField, "no tag is named, so the message reaches no object");
      return;
    }
    const auto tagged = typesByTag_.find(s.tag);
    if (tagged == typesByTag_.end()) {
      report(tagField, "no object carries the tag \"" + s.tag + "\"");
      if (s.message.empty()) return;
      bool anywhere = false;
      // With the tag unknown there is no set of types to search, so all registered types are
      // tried. A misspelt tag with a good message gives one error; a misspelt tag and message give
      // two.
      for (const auto& [typeName, type] : registry_->types()) anywhere = anywhere || handles(*type);
      if (!anywhere) report(s.fields.message, "no component handles \"" + s.message + "\"");
      return;
    }
    if (s.message.empty()) return;
    // One accepting type is enough, whichever object or tree it came from.
    for (const engine::TypeInfo* type : tagged->second)
      if (handles(*type)) return;
    report(s.fields.message, "no component on an object tagged \"" + s.tag + "\" handles \"" +
                                 s.message + "\" without an argument");
  }

  const engine::ComponentRegistry* registry_ = nullptr;
  std::map<std::string, std::set<const engine::TypeInfo*>> typesByTag_;
  std::vector<Send> sends_;
};

}  // namespace

void AddAuthoredMessageCheck(engine::ContentLibrary& content) {
  // Both checks hold the collector through a shared pointer, so it outlives this function and
  // carries what the trees showed over to the final check.
  auto collector = std::make_shared<Collector>();
  content.AddTreeCheck(
      [collector, &content](const std::string& file, const engine::GameObject& root,
                            std::vector<ContentError>&) { collector->See(content, file, root); });
  content.AddContentCheck([collector](engine::ContentLibrary&, std::vector<ContentError>& errors) {
    collector->Report(errors);
  });
}

}  // namespace game
