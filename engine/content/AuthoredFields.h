#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class ContentLibrary;
class Data;
class GameObject;

// Which component fields of a built tree its own file writes, as against those it takes
// unchanged from the templates it includes. A check of built trees (ContentLibrary::AddTreeCheck)
// asks it so that a fault of an included template is reported once, under the template's own
// file, and not again for every file that includes it: an including entry can only add to the
// included root (fields, components, children), so a fault it does not write is the
// template's.
class AuthoredFields {
 public:
  // `file` and `root` as a tree check receives them.
  AuthoredFields(ContentLibrary& content, const std::string& file, const GameObject& root);

  // Whether the file writes the field of the component: the component's entry in this file
  // names the field, or this file adds the component to its object (its defaults are then this
  // file's choice too).
  bool Writes(const Component& component, std::string_view field) const;

 private:
  using Including = std::vector<std::string>;  // templates being built, outermost first
  void Walk(const Data& entry, const GameObject& object, Including& including);
  // The same questions the content loader answers as it builds an entry.
  const Data* IncludedEntry(const Data& entry, const Including& including) const;
  bool Builds(const Data& entry, Including& including) const;
  std::size_t BuiltChildren(const Data& entry, Including& including) const;
  std::string BuiltName(const Data& entry, Including& including) const;
  bool IncludedHasType(const Data& entry, std::string_view type, Including& including) const;

  struct Written {
    const Data* entry;
    Including including;
  };
  ContentLibrary& content_;
  // Objects whose entry is in this file; the others come whole from an included template.
  std::unordered_map<const GameObject*, Written> entries_;
  // The tree could not be matched to its file (two scene roots of one name): every field then
  // counts as written, so that no fault goes unreported.
  bool unmatched_ = false;
};

}  // namespace engine
