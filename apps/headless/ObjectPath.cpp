/*
 * Parses the two ways a script can name an object and finds that object in a world. Parsing
 * settles the form once, in a flag and a target text, and resolving follows the flag: a plain path
 * goes to the world's own lookup, while a bare name is searched through the tree. Since the
 * constructor is private, other code obtains a first path through Parse, so malformed words are
 * refused before any lookup. Both steps return an empty result and put the reason in a string
 * supplied by the caller.
 */
#include "apps/headless/ObjectPath.h"

#include "engine/scene/World.h"

namespace headless {
namespace {

void CollectShownNamed(engine::GameObject& object, std::string_view name,
                       std::vector<engine::GameObject*>& found) {
  // Stops at an inactive object without looking at its children. Since the walk starts at the
  // roots, whatever is reached has only active ancestors, so checking each object's own flag is
  // enough.
  if (!object.activeSelf() || object.destroyed()) return;
  if (object.name() == name) found.push_back(&object);
  for (const auto& child : object.children()) CollectShownNamed(*child, name, found);
}

}  // namespace

std::optional<ObjectPath> ObjectPath::Parse(std::string_view word, std::string& error) {
  // Tested before the plain form, whose check below would refuse the leading slash.
  if (word.starts_with("//")) {
    const std::string_view name = word.substr(2);
    if (name.empty()) {
      error = "\"//\" needs the name of an object after it";
      return std::nullopt;
    }
    if (name.find('/') != std::string_view::npos) {
      error = "\"" + std::string(word) + "\": a name after \"//\" cannot contain '/'";
      return std::nullopt;
    }
    return ObjectPath(true, std::string(name));
  }
  if (word.empty()) {
    error = "an empty path";
    return std::nullopt;
  }
  // Every name along the way must be there: "a//b", "/a" and "a/" name nothing an author meant.
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = word.find('/', start);
    // An empty name shows up as a slash right where a name should start, or as the word ending
    // there. For "a//b" the second search starts at 2 and finds a slash at 2; for "a/" it starts
    // at 2, which is the word's length.
    if (slash == start || (slash == std::string_view::npos && start == word.size())) {
      error = "\"" + std::string(word) + "\": a path of names separated by single '/' was expected";
      return std::nullopt;
    }
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return ObjectPath(false, std::string(word));
}

std::vector<engine::GameObject*> ObjectPath::ShownNamed(const engine::World& world,
                                                        std::string_view name) {
  std::vector<engine::GameObject*> found;
  for (const auto& root : world.roots()) CollectShownNamed(*root, name, found);
  return found;
}

engine::GameObject* ObjectPath::Resolve(const engine::World& world, std::string& failure) const {
  // A plain path is looked up without asking whether the object is shown, so a hidden one can be
  // found too.
  if (!anywhere_) {
    engine::GameObject* object = world.FindByPath(target_);
    if (!object) failure = "no object at " + target_;
    return object;
  }
  const auto shown = ShownNamed(world, target_);
  // A bare name must be unambiguous. Taking the first of several matches would make a script
  // depend on scene order.
  if (shown.size() == 1) return shown.front();
  if (shown.empty()) {
    failure = "no shown object is named " + target_;
  } else {
    failure = std::to_string(shown.size()) + " shown objects are named " + target_ + ":";
    // Lists the path of each match, so the script's author can pick one and write it out in full.
    for (const engine::GameObject* o : shown)
      failure += (o == shown.front() ? " " : ", ") + o->Path();
  }
  return nullptr;
}

}  // namespace headless
