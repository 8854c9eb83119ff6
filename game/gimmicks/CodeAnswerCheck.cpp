/*
 * Registers a content check that walks an object tree, parents before children, and asks each code
 * unit it finds whether its answer is already met with nothing entered. A unit that names such a
 * field is reported as an error only if the checked file itself writes that field.
 */
#include "game/gimmicks/CodeAnswerCheck.h"

#include <string>
#include <vector>

#include "engine/content/AuthoredFields.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/GameObject.h"
#include "game/gimmicks/UnitShikake.h"

namespace game {
namespace {

void CheckUnits(const engine::AuthoredFields& authored, const std::string& file,
                const engine::GameObject& object, std::vector<engine::ContentError>& errors) {
  for (const auto& c : object.components()) {
    const auto* unit = dynamic_cast<const UnitShikake*>(c.get());
    if (!unit) continue;
    const char* field = unit->AnswerMetByNothing();
    // A unit taken whole from an included template is that template's to report.
    if (!field || !authored.Writes(*unit, field)) continue;
    errors.push_back({file, object.Path(), c->type().name + "." + field,
                      "no code is authored, so OK opens the lock with nothing entered"});
  }
  for (const auto& child : object.children()) CheckUnits(authored, file, *child, errors);
}

}  // namespace

void AddCodeAnswerCheck(engine::ContentLibrary& content) {
  content.AddTreeCheck([&content](const std::string& file, const engine::GameObject& root,
                                  std::vector<engine::ContentError>& errors) {
    // Built once for the tree's root and handed down the recursion, so children are judged against
    // the same file.
    const engine::AuthoredFields authored(content, file, root);
    CheckUnits(authored, file, root, errors);
  });
}

}  // namespace game
