/*
 * Pairs the objects of a built tree with the entries of the file they came from, by working out
 * again which entries build and in which order. The constructor finds the root's entry, Walk
 * records each object that has an entry here along with the chain of templates open at that point,
 * and Writes answers from that record. The record holds plain pointers, so the tree and the parsed
 * files must outlive it. A method that steps into an included template pushes its name on the
 * chain and pops it afterwards, leaving the chain as the caller had it.
 */
#include "engine/content/AuthoredFields.h"

#include <algorithm>
#include <filesystem>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Data.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeInfo.h"

namespace engine {
namespace {

// Looks at the entry's own list alone; IncludedHasType follows the templates.
bool MentionsType(const Data& entry, std::string_view type) {
  for (const Data& c : entry["components"].AsList())
    if (c["type"].AsString() == type) return true;
  return false;
}

}  // namespace

AuthoredFields::AuthoredFields(ContentLibrary& content, const std::string& file,
                               const GameObject& root)
    : content_(content) {
  namespace fs = std::filesystem;
  // The file is given relative to the folder above the content root. With a root named content,
  // content/templates/ui/button.json becomes templates/ui/button.json, whose first part tells a
  // template from a scene.
  const fs::path path = content.root().parent_path() / file;
  const Data* data = content.LoadFile(path);
  const fs::path inside = path.lexically_relative(content.root());
  const auto first = inside.begin();
  if (!data || first == inside.end()) {
    unmatched_ = true;
    return;
  }
  Including including;
  // For templates/ui/button.json the chain starts with "ui/button", so an include of itself
  // further down is recognised.
  if (*first == "templates") {
    // The loader builds a template with its own name on the chain of includes.
    including.push_back(
        inside.lexically_relative("templates").replace_extension().generic_string());
    Walk(*data, root, including);
    return;
  }
  // A scene: the root is the entry of its name among those that build.
  const Data* match = nullptr;
  int matches = 0;
  for (const Data& entry : (*data)["objects"].AsList()) {
    if (!Builds(entry, including) || BuiltName(entry, including) != root.name()) continue;
    match = &entry;
    ++matches;
  }
  // No match at all is treated like several: the tree counts as unmatched.
  if (matches == 1)
    Walk(*match, root, including);
  else
    unmatched_ = true;
}

bool AuthoredFields::Writes(const Component& component, std::string_view field) const {
  if (unmatched_) return true;
  const auto it = entries_.find(&component.gameObject());
  if (it == entries_.end()) return false;
  const Data& entry = *it->second.entry;
  const std::string& type = component.type().name;
  bool mentioned = false;
  for (const Data& c : entry["components"].AsList()) {
    if (c["type"].AsString() != type) continue;
    if (c.Find(field)) return true;
    mentioned = true;
  }
  // A copy, since the search pushes and pops names on the chain it is given.
  Including including = it->second.including;
  // The entry names the type but not the field. If an included template has that type too, the
  // field's value is the template's affair; if none has, this file added the component and answers
  // for its defaults.
  return mentioned && !IncludedHasType(entry, type, including);
}

void AuthoredFields::Walk(const Data& entry, const GameObject& object, Including& including) {
  // The chain is stored as a copy because the caller's goes on changing during the walk.
  entries_[&object] = Written{&entry, including};
  // Built children: the included template's first, then the entry's own that build.
  std::size_t next = 0;
  // If the template builds two children, the entry's first child that builds is the object's
  // children[2]. Entries that do not build are passed over without using up a position.
  if (const Data* included = IncludedEntry(entry, including)) {
    including.push_back(entry["template"].AsString());
    next = BuiltChildren(*included, including);
    including.pop_back();
  }
  const auto& children = object.children();
  for (const Data& child : entry["children"].AsList()) {
    if (!Builds(child, including)) continue;
    // The tree has fewer children than the entries call for, so the remaining entries have no
    // object to be recorded under.
    if (next >= children.size()) return;
    Walk(child, *children[next++], including);
  }
}

const Data* AuthoredFields::IncludedEntry(const Data& entry, const Including& including) const {
  const Data* t = entry.Find("template");
  if (!t || !t->IsString()) return nullptr;
  const std::string& name = t->AsString();
  // A template already on the chain would include itself without end; refusing it here is what
  // stops the recursion of the methods below.
  if (std::find(including.begin(), including.end(), name) != including.end()) return nullptr;
  if (!content_.HasTemplate(name)) return nullptr;
  return content_.LoadFile(content_.TemplateFile(name));
}

bool AuthoredFields::Builds(const Data& entry, Including& including) const {
  if (!entry.IsTable()) return false;
  if (!entry.Find("template")) return true;
  const Data* included = IncludedEntry(entry, including);
  // An entry whose template cannot be had does not build at all, whatever else it holds, and the
  // same goes for a fault deeper in the chain.
  if (!included) return false;
  including.push_back(entry["template"].AsString());
  const bool builds = Builds(*included, including);
  including.pop_back();
  return builds;
}

std::size_t AuthoredFields::BuiltChildren(const Data& entry, Including& including) const {
  std::size_t count = 0;
  if (const Data* included = IncludedEntry(entry, including)) {
    including.push_back(entry["template"].AsString());
    count = BuiltChildren(*included, including);
    including.pop_back();
  }
  // The entry's own children are judged after the pop, on the entry's chain and not the
  // template's.
  for (const Data& child : entry["children"].AsList())
    if (Builds(child, including)) ++count;
  return count;
}

// The nearest name wins: the entry's own, else that of the template it includes, and so on
// inwards, with "Object" when none gives one.
std::string AuthoredFields::BuiltName(const Data& entry, Including& including) const {
  const std::string& name = entry["name"].AsString();
  if (!name.empty()) return name;
  const Data* included = IncludedEntry(entry, including);
  if (!included) return "Object";
  including.push_back(entry["template"].AsString());
  std::string builtName = BuiltName(*included, including);
  including.pop_back();
  return builtName;
}

bool AuthoredFields::IncludedHasType(const Data& entry, std::string_view type,
                                     Including& including) const {
  const Data* included = IncludedEntry(entry, including);
  if (!included) return false;
  including.push_back(entry["template"].AsString());
  const bool has = MentionsType(*included, type) || IncludedHasType(*included, type, including);
  including.pop_back();
  return has;
}

}  // namespace engine
