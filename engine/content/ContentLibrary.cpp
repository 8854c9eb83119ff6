#include "engine/content/ContentLibrary.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <tuple>

#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

Data FromJson(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::boolean:
      return Data::Bool(j.get<bool>());
    case nlohmann::json::value_t::number_integer:
      return Data::Integer(j.get<std::int64_t>());
    case nlohmann::json::value_t::number_unsigned:
      return Data::Integer(static_cast<std::int64_t>(j.get<std::uint64_t>()));
    case nlohmann::json::value_t::number_float:
      return Data::Number(j.get<double>());
    case nlohmann::json::value_t::string:
      return Data::String(j.get<std::string>());
    case nlohmann::json::value_t::array: {
      Data::List items;
      items.reserve(j.size());
      for (const auto& e : j) items.push_back(FromJson(e));
      return Data::MakeList(std::move(items));
    }
    case nlohmann::json::value_t::object: {
      Data::Table entries;
      entries.reserve(j.size());
      for (auto it = j.begin(); it != j.end(); ++it) entries.emplace_back(it.key(), FromJson(*it));
      return Data::MakeTable(std::move(entries));
    }
    default:
      return Data();
  }
}

bool ReadVec(const Data& d, int minCount, int maxCount, glm::vec3& out) {
  if (!d.IsList() || static_cast<int>(d.size()) < minCount || static_cast<int>(d.size()) > maxCount)
    return false;
  for (std::size_t i = 0; i < d.size(); ++i) {
    if (!d[i].IsNumber()) return false;
    out[static_cast<int>(i)] = static_cast<float>(d[i].AsNumber());
  }
  return true;
}

constexpr const char* kObjectKeys[] = {"name",     "tag",      "active", "position", "rotation",
                                       "scale",    "size",     "pivot",  "stretch",  "components",
                                       "children", "template", "comment"};

bool IsObjectKey(std::string_view key) {
  for (const char* k : kObjectKeys)
    if (key == k) return true;
  return false;
}

}  // namespace

// Builds object trees from content entries, collecting every fault instead of stopping at the
// first, so that the checker can list them all.
struct ContentLibrary::Builder {
  ContentLibrary& lib;
  World& world;
  const ComponentRegistry& registry;
  std::vector<ContentError>& errors;
  std::vector<std::string> including;  // templates being built, outermost first

  void Error(const std::string& file, const std::string& path, const std::string& field,
             const std::string& message) {
    errors.push_back(ContentError{file, path, field, message});
  }

  // A template's tree, detached, with its own references resolved.
  std::shared_ptr<GameObject> BuildTemplate(std::string_view name, const std::string& fromFile,
                                            const std::string& fromPath) {
    const std::string file =
        lib.TemplateFile(name).lexically_relative(lib.root_.parent_path()).string();
    if (std::find(including.begin(), including.end(), name) != including.end()) {
      std::string cycle;
      for (const std::string& t : including) cycle += t + " -> ";
      Error(fromFile, fromPath, "template",
            "templates include each other: " + cycle + std::string(name));
      return nullptr;
    }
    if (!lib.HasTemplate(name)) {
      Error(fromFile, fromPath, "template", "unknown template \"" + std::string(name) + "\"");
      return nullptr;
    }
    std::string parseError;
    const Data* entry = lib.LoadFile(lib.TemplateFile(name), &parseError);
    if (!entry) {
      Error(file, "", "", parseError);
      return nullptr;
    }
    including.emplace_back(name);
    std::vector<Component*> created;
    auto root = BuildObject(*entry, file, "", created);
    including.pop_back();
    if (root) ResolveRefs({root.get()}, created, file, false);
    return root;
  }

  std::shared_ptr<GameObject> BuildObject(const Data& entry, const std::string& file,
                                          const std::string& parentPath,
                                          std::vector<Component*>& created) {
    if (!entry.IsTable()) {
      Error(file, parentPath, "", "an object must be a table, found " + entry.TypeName());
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
        Error(file, includePath, "template", "expected a template name");
      if (object && !name.empty()) object->SetName(name);
      if (!object) {
        dropped = true;
        object = std::make_shared<GameObject>(world, shownName.empty() ? "Object" : shownName);
      }
    } else {
      object = std::make_shared<GameObject>(world, name.empty() ? "Object" : name);
    }
    std::vector<Component*>& made = dropped ? droppedComponents : created;
    const std::string path =
        parentPath.empty() ? object->name() : parentPath + "/" + object->name();

    for (const auto& [key, value] : entry.AsTable()) {
      if (!IsObjectKey(key)) Error(file, path, key, "unknown key");
    }
    if (const Data* d = entry.Find("name"); d && !d->IsString())
      Error(file, path, "name", "expected a string, found " + d->TypeName());
    if (const Data* d = entry.Find("tag")) {
      if (d->IsString())
        object->SetTag(d->AsString());
      else
        Error(file, path, "tag", "expected a string");
    }
    if (const Data* d = entry.Find("active")) {
      if (d->IsBool())
        object->active_ = d->AsBool();
      else
        Error(file, path, "active", "expected true or false");
    }
    if (const Data* d = entry.Find("position")) {
      glm::vec3 v = object->localPosition;
      if (ReadVec(*d, 2, 3, v))
        object->localPosition = v;
      else
        Error(file, path, "position", "expected [x, y] or [x, y, z]");
    }
    if (const Data* d = entry.Find("rotation")) {
      glm::vec3 v(0.0f);
      if (ReadVec(*d, 3, 3, v))
        object->localRotation = EulerToQuat(v);
      else
        Error(file, path, "rotation", "expected Euler angles [x, y, z] in degrees");
    }
    if (const Data* d = entry.Find("scale")) {
      glm::vec3 v = object->localScale;
      if (ReadVec(*d, 3, 3, v))
        object->localScale = v;
      else
        Error(file, path, "scale", "expected [x, y, z]");
    }
    if (const Data* d = entry.Find("size")) {
      glm::vec3 v(object->rect.size, 0.0f);
      if (ReadVec(*d, 2, 2, v))
        object->SetSize(glm::vec2(v));
      else
        Error(file, path, "size", "expected [width, height]");
    }
    if (const Data* d = entry.Find("pivot")) {
      glm::vec3 v(object->rect.pivot, 0.0f);
      if (ReadVec(*d, 2, 2, v)) {
        object->hasRect = true;
        object->rect.pivot = glm::vec2(v);
      } else {
        Error(file, path, "pivot", "expected [x, y]");
      }
    }
    if (const Data* d = entry.Find("stretch")) {
      if (d->IsBool()) {
        object->hasRect = true;
        object->rect.stretch = d->AsBool();
      } else {
        Error(file, path, "stretch", "expected true or false");
      }
    }
    if (const Data* d = entry.Find("components")) ApplyComponents(*object, *d, file, path, made);
    if (const Data* d = entry.Find("children")) {
      if (!d->IsList()) {
        Error(file, path, "children", "expected a list of objects");
      } else {
        for (const Data& childEntry : d->AsList()) {
          if (auto child = BuildObject(childEntry, file, path, made))
            object->AppendChildDetached(std::move(child));
        }
      }
    }
    return dropped ? nullptr : object;
  }

  void ApplyComponents(GameObject& object, const Data& list, const std::string& file,
                       const std::string& path, std::vector<Component*>& created) {
    if (!list.IsList()) {
      Error(file, path, "components", "expected a list of components");
      return;
    }
    for (const Data& c : list.AsList()) {
      const std::string& typeName = c["type"].AsString();
      if (typeName.empty()) {
        Error(file, path, "components", "a component without \"type\"");
        continue;
      }
      const TypeInfo* type = registry.Find(typeName);
      if (!type) {
        Error(file, path, typeName, "unknown component \"" + typeName + "\"");
        continue;
      }
      // A component already on an included template's root is overridden, not doubled.
      Component* component = object.FindComponent(typeName);
      if (!component) {
        auto made = type->create();
        component = made.get();
        component->object_ = &object;
        component->type_ = type;
        object.components_.push_back(std::move(made));
      }
      created.push_back(component);
      for (const auto& [key, value] : c.AsTable()) {
        if (key == "type" || key == "comment") continue;
        const FieldInfo* field = type->FindField(key);
        if (!field) {
          Error(file, path, typeName + "." + key, "unknown field");
          continue;
        }
        std::string reason;
        if (!field->assign(*component, value, reason))
          Error(file, path, typeName + "." + key, reason);
      }
    }
  }

  // Resolves authored paths of the components built from one file: relative to the file's root
  // for a template, from the roots' names for a scene.
  void ResolveRefs(const std::vector<GameObject*>& roots, const std::vector<Component*>& created,
                   const std::string& file, bool scene) {
    for (Component* c : created) {
      for (const FieldInfo& f : c->type().fields) {
        if (!f.visitRefs) continue;
        f.visitRefs(*c, [&](ObjectRef& ref) {
          if (ref.path().empty() || ref.get()) return;
          GameObject* target = nullptr;
          const std::string& p = ref.path();
          if (p == ".") {
            target = scene ? nullptr : roots.front();
          } else if (scene) {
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
            Error(file, c->gameObject().Path(), c->type().name + "." + f.name,
                  "no object at path \"" + p + "\"");
            return;
          }
          std::string keep = p;
          ref = ObjectRef(target);
          ref.SetPath(std::move(keep));
        });
      }
    }
  }

  std::vector<std::shared_ptr<GameObject>> BuildScene(std::string_view name) {
    std::vector<std::shared_ptr<GameObject>> roots;
    const std::string file =
        lib.SceneFile(name).lexically_relative(lib.root_.parent_path()).string();
    std::string parseError;
    const Data* scene = lib.LoadFile(lib.SceneFile(name), &parseError);
    if (!scene) {
      Error(file, "", "", parseError.empty() ? "unknown scene" : parseError);
      return roots;
    }
    for (const auto& [key, value] : scene->AsTable())
      if (key != "objects" && key != "comment") Error(file, "", key, "unknown key");
    const Data& objects = (*scene)["objects"];
    if (!objects.IsList()) {
      Error(file, "", "objects", "a scene needs a list \"objects\"");
      return roots;
    }
    std::vector<Component*> created;
    for (const Data& entry : objects.AsList())
      if (auto root = BuildObject(entry, file, "", created)) roots.push_back(std::move(root));
    std::vector<GameObject*> raw;
    for (auto& r : roots) raw.push_back(r.get());
    if (!raw.empty()) ResolveRefs(raw, created, file, true);
    return roots;
  }
};

ContentLibrary::ContentLibrary(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path ContentLibrary::TemplateFile(std::string_view name) const {
  return root_ / "templates" / (std::string(name) + ".json");
}
std::filesystem::path ContentLibrary::SceneFile(std::string_view name) const {
  return root_ / "scenes" / (std::string(name) + ".json");
}
std::filesystem::path ContentLibrary::DataFile(std::string_view name) const {
  std::string_view n = name;
  if (n.substr(0, 5) == "Data/") n.remove_prefix(5);
  return root_ / "data" / (std::string(n) + ".json");
}

bool ContentLibrary::HasTemplate(std::string_view name) const {
  // Names come from content; refuse anything that would leave the templates folder.
  if (name.empty() || name.find("..") != std::string_view::npos || name.front() == '/')
    return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(TemplateFile(name), ec);
}

const Data* ContentLibrary::LoadFile(const std::filesystem::path& file, std::string* error) {
  const std::string key = file.string();
  if (auto it = files_.find(key); it != files_.end()) {
    if (!it->second && error) *error = fileErrors_[key];
    return it->second ? &*it->second : nullptr;
  }
  std::ifstream in(file);
  std::optional<Data> parsed;
  std::string problem;
  if (!in) {
    problem = "cannot read the file";
  } else {
    try {
      parsed = FromJson(nlohmann::json::parse(in));
    } catch (const nlohmann::json::exception& e) {
      problem = std::string("not valid JSON: ") + e.what();
    }
  }
  auto& slot = files_[key];
  slot = std::move(parsed);
  if (!slot) {
    fileErrors_[key] = problem;
    if (error) *error = problem;
    return nullptr;
  }
  return &*slot;
}

const Data* ContentLibrary::GetData(std::string_view name) {
  if (name.find("..") != std::string_view::npos) return nullptr;
  return LoadFile(DataFile(name));
}

GameObject* ContentLibrary::Instantiate(World& world, std::string_view name, GameObject* parent) {
  std::vector<ContentError> errors;
  Builder builder{*this, world, world.registry(), errors};
  if (!HasTemplate(name)) {
    world.log().Once(LogLevel::Warning, "template \"" + std::string(name) + "\" not found");
    return nullptr;
  }
  auto root = builder.BuildTemplate(name, "", "");
  for (const ContentError& e : errors) world.log().Once(LogLevel::Error, e.ToString());
  if (!root) return nullptr;
  GameObject* raw = root.get();
  if (parent && !parent->destroyed()) {
    parent->AppendChildDetached(std::move(root));
  } else {
    world.AttachRoot(std::move(root));
  }
  if (raw->activeInHierarchy()) world.OnActivated(*raw);
  return raw;
}

bool ContentLibrary::LoadScene(World& world, std::string_view name) {
  std::vector<ContentError> errors;
  Builder builder{*this, world, world.registry(), errors};
  auto roots = builder.BuildScene(name);
  for (const ContentError& e : errors) world.log().Once(LogLevel::Error, e.ToString());
  std::vector<GameObject*> raw;
  for (auto& r : roots) {
    raw.push_back(r.get());
    world.AttachRoot(std::move(r));
  }
  for (GameObject* r : raw)
    if (r->activeInHierarchy()) world.OnActivated(*r);
  return !raw.empty();
}

std::vector<std::string> ContentLibrary::TemplateNames(std::string_view folder) const {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  const fs::path base = root_ / "templates";
  std::error_code ec;
  if (!fs::is_directory(base / folder, ec)) return names;
  for (const auto& e : fs::recursive_directory_iterator(base / folder, ec))
    if (e.is_regular_file() && e.path().extension() == ".json")
      names.push_back(e.path().lexically_relative(base).replace_extension().generic_string());
  std::sort(names.begin(), names.end());
  return names;
}

void ContentLibrary::AddDataValidator(std::string name, DataValidator validator) {
  validators_[std::move(name)] = std::move(validator);
}

std::vector<ContentError> ContentLibrary::Check(const ComponentRegistry& registry) {
  std::vector<ContentError> errors;
  World::Services services;
  services.registry = &registry;
  services.content = this;
  World scratch(services);
  Builder builder{*this, scratch, registry, errors};
  namespace fs = std::filesystem;
  const auto relative = [this](const fs::path& p) {
    return p.lexically_relative(root_.parent_path()).string();
  };
  const auto sortedJson = [](const fs::path& dir) {
    std::vector<fs::path> files;
    std::error_code ec;
    if (fs::is_directory(dir, ec))
      for (const auto& e : fs::recursive_directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
  };
  const auto checkTree = [this, &errors](const std::string& file, const GameObject& root) {
    for (const TreeCheck& check : treeChecks_) check(file, root, errors);
  };
  for (const fs::path& f : sortedJson(root_ / "scenes")) {
    const auto roots = builder.BuildScene(
        f.lexically_relative(root_ / "scenes").replace_extension().generic_string());
    for (const auto& root : roots) checkTree(relative(f), *root);
  }
  for (const fs::path& f : sortedJson(root_ / "templates")) {
    std::string name =
        f.lexically_relative(root_ / "templates").replace_extension().generic_string();
    if (const auto root = builder.BuildTemplate(name, relative(f), ""))
      checkTree(relative(f), *root);
  }
  for (const fs::path& f : sortedJson(root_ / "data")) {
    std::string problem;
    const Data* d = LoadFile(f, &problem);
    if (!d) {
      errors.push_back(ContentError{relative(f), "", "", problem});
      continue;
    }
    const std::string name =
        "Data/" + f.lexically_relative(root_ / "data").replace_extension().generic_string();
    if (auto it = validators_.find(name); it != validators_.end()) {
      std::vector<ContentError> found;
      it->second(*d, found);
      for (ContentError& e : found) {
        e.file = relative(f);
        errors.push_back(std::move(e));
      }
    }
  }
  for (const fs::path& f : sortedJson(root_ / "localization")) {
    std::string problem;
    const Data* d = LoadFile(f, &problem);
    if (!d || !d->IsTable()) {
      errors.push_back(
          ContentError{relative(f), "", "", d ? "expected a table of texts" : problem});
      continue;
    }
    for (const auto& [key, value] : d->AsTable())
      if (!value.IsString())
        errors.push_back(ContentError{relative(f), "", key, "expected a text"});
  }
  for (const ContentCheck& check : checks_) check(*this, errors);
  // A fault in a template shows up once for the template and again for every file including
  // it; list it once.
  std::set<std::tuple<std::string, std::string, std::string, std::string>> seen;
  std::erase_if(errors, [&seen](const ContentError& e) {
    return !seen.emplace(e.file, e.objectPath, e.field, e.message).second;
  });
  return errors;
}

}  // namespace engine
