/*
 * Turns authored tables into detached object trees and hands finished trees to the world.
 * BuildScene and BuildTemplate fetch a source file and run BuildObject, which recurses through
 * children and goes back through BuildTemplate for an included template. Components touched on the
 * way are gathered in a list per file, and ResolveRefs binds their references once that file's
 * tree is complete. Problems go into the shared fault list while building continues where it can;
 * Instantiate and LoadScene also log the new ones and bring the result into the scene.
 */
#include "engine/scene/SceneBuilder.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Data.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectConstruction.h"
#include "engine/scene/SceneSource.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Reads a list of minCount to maxCount numbers into the leading components of out; maxCount must
// not exceed 3, the size of the vector. Components beyond the list's length keep the value the
// caller put there. On a non-number it fails with the earlier components already written, so
// callers pass a local copy and store it only on success.
bool ReadVec(const Data& d, int minCount, int maxCount, glm::vec3& out) {
  if (!d.IsList() || static_cast<int>(d.size()) < minCount || static_cast<int>(d.size()) > maxCount)
    return false;
  for (std::size_t i = 0; i < d.size(); ++i) {
    if (!d[i].IsNumber()) return false;
    out[static_cast<int>(i)] = static_cast<float>(d[i].AsNumber());
  }
  return true;
}

// The keys BuildObject accepts on an entry; a key missing here is reported as unknown even if code
// reads it. "comment" is listed so that authors may use it, and has no effect on the object.
constexpr const char* kObjectKeys[] = {"name",     "tag",      "active", "position", "rotation",
                                       "scale",    "size",     "pivot",  "stretch",  "components",
                                       "children", "template", "comment"};

bool IsObjectKey(std::string_view key) {
  for (const char* k : kObjectKeys)
    if (key == k) return true;
  return false;
}

}  // namespace

SceneBuilder::SceneBuilder(World& world, SceneSource& source, std::vector<ContentError>& faults)
    : world_(world), source_(source), faults_(faults) {}

void SceneBuilder::Fault(const std::string& file, const std::string& path, const std::string& field,
                         const std::string& message) {
  faults_.push_back(ContentError{file, path, field, message});
}

// Logs the faults from index from onwards. The list belongs to the caller and may already hold
// older entries, so callers note its size before building and pass it here.
void SceneBuilder::LogFaults(std::size_t from) {
  for (std::size_t i = from; i < faults_.size(); ++i)
    world_.log().Once(LogLevel::Error, faults_[i].ToString());
}

std::shared_ptr<GameObject> SceneBuilder::BuildTemplate(std::string_view name,
                                                        const std::string& fromFile,
                                                        const std::string& fromPath) {
  // The check comes before the template is looked up, which ends the recursion. If A includes B
  // and B includes A, including_ holds A and B when A is asked for again, and the message reads "A
  // -> B -> A".
  if (std::find(including_.begin(), including_.end(), name) != including_.end()) {
    std::string cycle;
    for (const std::string& t : including_) cycle += t + " -> ";
    Fault(fromFile, fromPath, "template",
          "templates include each other: " + cycle + std::string(name));
    return nullptr;
  }
  const SourceFile source = source_.FindTemplate(name);
  // Without a problem text there is no such file, so the place that includes it is at fault; with
  // one, the file exists but cannot be read, and the fault names that file instead.
  if (!source.data) {
    if (source.problem.empty())
      Fault(fromFile, fromPath, "template", "unknown template \"" + std::string(name) + "\"");
    else
      Fault(source.file, "", "", source.problem);
    return nullptr;
  }
  // Pushed only after the early returns above and popped right after the build, so the stack holds
  // just the templates still being built. Including the same template twice side by side is
  // therefore no cycle.
  including_.emplace_back(name);
  std::vector<Component*> created;
  // The data is read during the whole call, while nested includes ask the source for further
  // templates, so a source must keep data it has handed out valid.
  auto root = BuildObject(*source.data, source.file, "", created);
  including_.pop_back();
  // Done before the including entry renames the root or adds children, so a template's own paths
  // resolve the same way wherever it is included.
  if (root) ResolveRefs({root.get()}, created, source.file, false);
  return root;
}

std::shared_ptr<GameObject> SceneBuilder::BuildObject(const Data& entry, const std::string& file,
                                                      const std::string& parentPath,
                                                      std::vector<Component*>& created) {
  if (!entry.IsTable()) {
    Fault(file, parentPath, "", "an object must be a table, found " + entry.TypeName());
    return nullptr;
  }
  const std::string name = entry["name"].AsString();
  std::shared_ptr<GameObject> object;
  // An entry whose template cannot be built is still checked, on a stand-in that is dropped
  // afterwards, so that its other faults are reported too.
  bool dropped = false;
  std::vector<Component*> droppedComponents;
  if (const Data* t = entry.Find("template")) {
    // Until the template is built, an unnamed entry goes by the template's own name.
    const std::string shownName = name.empty() && t->IsString()
                                      ? std::filesystem::path(t->AsString()).filename().string()
                                      : name;
    const std::string includePath = parentPath.empty() ? shownName : parentPath + "/" + shownName;
    if (t->IsString())
      object = BuildTemplate(t->AsString(), file, includePath);
    else
      Fault(file, includePath, "template", "expected a template name");
    // The including entry's name wins over the one the template gave its root; an unnamed entry
    // keeps the template's.
    if (object && !name.empty()) object->SetName(name);
    if (!object) {
      dropped = true;
      object = std::make_shared<GameObject>(world_, shownName.empty() ? "Object" : shownName);
    }
  } else {
    object = std::make_shared<GameObject>(world_, name.empty() ? "Object" : name);
  }
  std::vector<Component*>& made = dropped ? droppedComponents : created;
  // Taken after the object exists, so faults below show its final name, including one that came
  // from a template.
  const std::string path = parentPath.empty() ? object->name() : parentPath + "/" + object->name();

  for (const auto& [key, value] : entry.AsTable()) {
    if (!IsObjectKey(key)) Fault(file, path, key, "unknown key");
  }
  if (const Data* d = entry.Find("name"); d && !d->IsString())
    Fault(file, path, "name", "expected a string, found " + d->TypeName());
  if (const Data* d = entry.Find("tag")) {
    if (d->IsString())
      object->SetTag(d->AsString());
    else
      Fault(file, path, "tag", "expected a string");
  }
  if (const Data* d = entry.Find("active")) {
    if (d->IsBool())
      ObjectConstruction::SetActiveFlag(*object, d->AsBool());
    else
      Fault(file, path, "active", "expected true or false");
  }
  // Starting from the current value lets [x, y] keep the present z: on a template root at z 5, [1,
  // 2] gives (1, 2, 5). As with the other keys, an absent one leaves the template's value in
  // place.
  if (const Data* d = entry.Find("position")) {
    glm::vec3 v = object->localPosition;
    if (ReadVec(*d, 2, 3, v))
      object->localPosition = v;
    else
      Fault(file, path, "position", "expected [x, y] or [x, y, z]");
  }
  if (const Data* d = entry.Find("rotation")) {
    glm::vec3 v(0.0f);
    if (ReadVec(*d, 3, 3, v))
      object->localRotation = EulerToQuat(v);
    else
      Fault(file, path, "rotation", "expected Euler angles [x, y, z] in degrees");
  }
  if (const Data* d = entry.Find("scale")) {
    glm::vec3 v = object->localScale;
    if (ReadVec(*d, 3, 3, v))
      object->localScale = v;
    else
      Fault(file, path, "scale", "expected [x, y, z]");
  }
  if (const Data* d = entry.Find("size")) {
    glm::vec3 v(object->rect.size, 0.0f);
    if (ReadVec(*d, 2, 2, v))
      object->SetSize(glm::vec2(v));
    else
      Fault(file, path, "size", "expected [width, height]");
  }
  if (const Data* d = entry.Find("pivot")) {
    glm::vec3 v(object->rect.pivot, 0.0f);
    if (ReadVec(*d, 2, 2, v)) {
      // Set only once the value has been read, so a malformed pivot leaves both the flag and the
      // old pivot alone.
      object->hasRect = true;
      object->rect.pivot = glm::vec2(v);
    } else {
      Fault(file, path, "pivot", "expected [x, y]");
    }
  }
  if (const Data* d = entry.Find("stretch")) {
    if (d->IsBool()) {
      object->hasRect = true;
      object->rect.stretch = d->AsBool();
    } else {
      Fault(file, path, "stretch", "expected true or false");
    }
  }
  if (const Data* d = entry.Find("components")) ApplyComponents(*object, *d, file, path, made);
  if (const Data* d = entry.Find("children")) {
    if (!d->IsList()) {
      Fault(file, path, "children", "expected a list of objects");
    } else {
      for (const Data& childEntry : d->AsList()) {
        // A child that could not be built is skipped and its siblings still go in. Children of an
        // including entry are added to those the template's root already has.
        if (auto child = BuildObject(childEntry, file, path, made))
          ObjectConstruction::AppendChild(*object, std::move(child));
      }
    }
  }
  return dropped ? nullptr : object;
}

// Adds or overrides the listed components and assigns their fields. A faulty component or field is
// reported and skipped, and the rest of the list is still applied.
void SceneBuilder::ApplyComponents(GameObject& object, const Data& list, const std::string& file,
                                   const std::string& path, std::vector<Component*>& created) {
  if (!list.IsList()) {
    Fault(file, path, "components", "expected a list of components");
    return;
  }
  for (const Data& c : list.AsList()) {
    const std::string& typeName = c["type"].AsString();
    if (typeName.empty()) {
      Fault(file, path, "components", "a component without \"type\"");
      continue;
    }
    const TypeInfo* type = world_.registry().Find(typeName);
    if (!type) {
      Fault(file, path, typeName, "unknown component \"" + typeName + "\"");
      continue;
    }
    // A component already on an included template's root is overridden, not doubled.
    Component* component = object.FindComponent(typeName);
    if (!component) component = &ObjectConstruction::AddComponent(object, *type);
    // Overridden components are listed as well as new ones, since the override may write
    // references that must be resolved against this file.
    created.push_back(component);
    for (const auto& [key, value] : c.AsTable()) {
      if (key == "type" || key == "comment") continue;
      const FieldInfo* field = type->FindField(key);
      if (!field) {
        Fault(file, path, typeName + "." + key, "unknown field");
        continue;
      }
      std::string reason;
      // The assigners made by TypeBuilder store a value only after it was read in full, so a value
      // that does not fit leaves the field's default or the template's value.
      if (!field->assign(*component, value, reason))
        Fault(file, path, typeName + "." + key, reason);
    }
  }
}

// Resolves authored paths of the components built from one file: relative to the file's root
// for a template, from the roots' names for a scene.
void SceneBuilder::ResolveRefs(const std::vector<GameObject*>& roots,
                               const std::vector<Component*>& created, const std::string& file,
                               bool scene) {
  // Expects at least one root when a path has to be looked up in a template, and components that
  // are still alive.
  for (Component* c : created) {
    for (const FieldInfo& f : c->type().fields) {
      if (!f.visitRefs) continue;
      f.visitRefs(*c, [&](ObjectRef& ref) {
        // A reference that already has its object is left alone. This keeps those an included
        // template bound to its own tree when the including entry lists the same component again.
        if (ref.path().empty() || ref.get()) return;
        GameObject* target = nullptr;
        const std::string& p = ref.path();
        // "." stands for the template's root; a scene has no single root, so there it ends in a
        // fault.
        if (p == ".") {
          target = scene ? nullptr : roots.front();
        } else if (scene) {
          // For "HUD/Score/Label" the root must be named "HUD" and "Score/Label" is searched
          // beneath it; a path without a slash names the root itself. Roots may share a name, so
          // the search moves on to the next one when the child is not found.
          const auto slash = p.find('/');
          for (GameObject* r : roots) {
            if (r->name() != p.substr(0, slash)) continue;
            target = slash == std::string::npos ? r : r->FindChild(p.substr(slash + 1));
            if (target) break;
          }
        } else {
          target = roots.front()->FindChild(p);
        }
        if (!target) {
          Fault(file, c->gameObject().Path(), c->type().name + "." + f.name,
                "no object at path \"" + p + "\"");
          return;
        }
        // Copied first, because p may refer to the string inside ref, which the next line
        // overwrites. The bound reference then gets its authored path back.
        std::string keep = p;
        ref = ObjectRef(target);
        ref.SetPath(std::move(keep));
      });
    }
  }
}

std::vector<std::shared_ptr<GameObject>> SceneBuilder::BuildScene(std::string_view name) {
  std::vector<std::shared_ptr<GameObject>> roots;
  const SourceFile source = source_.FindScene(name);
  if (!source.data) {
    Fault(source.file, "", "", source.problem.empty() ? "unknown scene" : source.problem);
    return roots;
  }
  const Data& scene = *source.data;
  for (const auto& [key, value] : scene.AsTable())
    if (key != "objects" && key != "comment") Fault(source.file, "", key, "unknown key");
  const Data& objects = scene["objects"];
  if (!objects.IsList()) {
    Fault(source.file, "", "objects", "a scene needs a list \"objects\"");
    return roots;
  }
  std::vector<Component*> created;
  for (const Data& entry : objects.AsList())
    if (auto root = BuildObject(entry, source.file, "", created)) roots.push_back(std::move(root));
  std::vector<GameObject*> raw;
  for (auto& r : roots) raw.push_back(r.get());
  // Runs after the last root is built, so a reference may point to an object authored later in the
  // file. The check guards the empty case, where there is nothing to resolve.
  if (!raw.empty()) ResolveRefs(raw, created, source.file, true);
  return roots;
}

GameObject* SceneBuilder::Instantiate(std::string_view name, GameObject* parent) {
  // A template that exists but cannot be read is reported with its reason by the build.
  if (const SourceFile source = source_.FindTemplate(name);
      !source.data && source.problem.empty()) {
    world_.log().Once(LogLevel::Warning, "template \"" + std::string(name) + "\" not found");
    return nullptr;
  }
  const std::size_t from = faults_.size();
  auto root = BuildTemplate(name);
  LogFaults(from);
  if (!root) return nullptr;
  // Taken before the move, which leaves root empty. The caller gets a plain pointer and does not
  // own the object.
  GameObject* raw = root.get();
  ObjectConstruction::Enter(std::move(root), parent);
  return raw;
}

// Objects that could be built enter the scene even when others failed, so a true result does not
// mean that there were no faults.
bool SceneBuilder::LoadScene(std::string_view name) {
  const std::size_t from = faults_.size();
  auto roots = BuildScene(name);
  LogFaults(from);
  // Read before the vector is moved away on the next line.
  const bool any = !roots.empty();
  ObjectConstruction::EnterAsRoots(std::move(roots));
  return any;
}

}  // namespace engine
