/*
 * Turns the JSON files under the content root into Data and checks the content as a whole. Lookups
 * by name become paths and go through LoadFile, which keeps each result, failures included, in a
 * store that several libraries can share. Check builds the scenes and templates in a scratch world
 * and runs the tree checks on them, then goes through the data files, the localization tables and
 * the registered content checks, gathering the faults in one list. Validators and checks take part
 * only if they are registered before Check is called.
 */
#include "engine/content/ContentLibrary.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <tuple>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Utf8.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Converts a parsed JSON value and, by calling itself, everything inside it.
Data FromJson(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::boolean:
      return Data::Bool(j.get<bool>());
    case nlohmann::json::value_t::number_integer:
      return Data::Integer(j.get<std::int64_t>());
    case nlohmann::json::value_t::number_unsigned: {
      // Beyond what an integer holds the value stays a (rounded) number, so that the field
      // that reads it reports it out of range rather than seeing it wrap to a negative one.
      const std::uint64_t u = j.get<std::uint64_t>();
      // The JSON library reads a whole number without a minus sign as unsigned, so a plain 5
      // arrives here and must come out as an Integer, just as -5 does above.
      if (std::in_range<std::int64_t>(u)) return Data::Integer(static_cast<std::int64_t>(u));
      return Data::Number(static_cast<double>(u));
    }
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
      // The JSON library keeps an object's keys sorted, so the table's entries follow that order
      // and not the file's.
      for (auto it = j.begin(); it != j.end(); ++it) entries.emplace_back(it.key(), FromJson(*it));
      return Data::MakeTable(std::move(entries));
    }
    // A JSON null ends up here and becomes an empty Data.
    default:
      return Data();
  }
}

}  // namespace

namespace {

// Every audio player's clip is a file of the content's audio folder. Content without one (test
// fixtures) is not checked for it.
void CheckClips(const std::filesystem::path& audio, const std::string& file,
                const GameObject& object, std::vector<ContentError>& errors) {
  for (const auto& component : object.components()) {
    const auto* source = dynamic_cast<const AudioSource*>(component.get());
    // A player without a clip is no fault.
    if (!source || source->m_Clip.empty()) continue;
    // The name is judged first, so only a plain clip name is made into a path and looked for on
    // disk.
    if (!IsClipName(source->m_Clip))
      errors.push_back(ContentError{file, object.Path(), "AudioSource.m_Clip",
                                    "\"" + source->m_Clip + "\" is not a plain clip name"});
    else if (!std::filesystem::is_regular_file(audio / (source->m_Clip + ".ogg")))
      errors.push_back(ContentError{file, object.Path(), "AudioSource.m_Clip",
                                    "no clip \"" + source->m_Clip + "\" in content/audio"});
  }
  for (const auto& child : object.children()) CheckClips(audio, file, *child, errors);
}

}  // namespace

// With a store passed in, files that another library has loaded through it are not parsed again;
// with null the library makes its own.
ContentLibrary::ContentLibrary(std::filesystem::path root, std::shared_ptr<ParsedFiles> parsed)
    : root_(std::move(root)),
      parsed_(parsed ? std::move(parsed) : std::make_shared<ParsedFiles>()) {
  // The engine's own data asset: the sound mixer's groups.
  AddDataValidator("Data/AudioMixer", [](const Data& data, std::vector<ContentError>& errors) {
    std::string error;
    // The file is left empty because a validator is given only the data; Check fills it in.
    if (!AudioMixer::FromData(data, error)) errors.push_back(ContentError{"", "", "", error});
  });
  // The check keeps a pointer to this library, so it relies on the library staying at the same
  // address.
  AddTreeCheck(
      [this](const std::string& file, const GameObject& root, std::vector<ContentError>& errors) {
        // The folder is looked for when the check runs, not when the library is made.
        if (std::filesystem::is_directory(root_ / "audio"))
          CheckClips(root_ / "audio", file, root, errors);
      });
}

// A name may contain folders: "ui/button" is templates/ui/button.json.
std::filesystem::path ContentLibrary::TemplateFile(std::string_view name) const {
  return root_ / "templates" / (std::string(name) + ".json");
}
std::filesystem::path ContentLibrary::SceneFile(std::string_view name) const {
  return root_ / "scenes" / (std::string(name) + ".json");
}
std::filesystem::path ContentLibrary::DataFile(std::string_view name) const {
  std::string_view n = name;
  // The prefix is optional, so "Data/AudioMixer" and "AudioMixer" lead to the same file.
  if (n.substr(0, 5) == "Data/") n.remove_prefix(5);
  return root_ / "data" / (std::string(n) + ".json");
}

bool ContentLibrary::HasTemplate(std::string_view name) const {
  // Names come from content; refuse anything that would leave the templates folder.
  if (name.empty() || name.find("..") != std::string_view::npos || name.front() == '/')
    return false;
  // With an error code the test answers false when the file system reports a failure, instead of
  // throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(TemplateFile(name), ec);
}

const Data* ContentLibrary::LoadFile(const std::filesystem::path& file, std::string* error) {
  // The key is the path as spelled, so two spellings of one file would be two entries. Check
  // depends on equal spelling when it compares the English table by its pointer.
  const std::string key = file.string();
  auto& files = parsed_->files;
  // An entry without data is a file that failed before: it is not tried again, and the caller gets
  // the message kept from the first time. For the same reason a file changed on disk after its
  // first load is not noticed through this store.
  if (auto it = files.find(key); it != files.end()) {
    if (!it->second && error) *error = parsed_->errors[key];
    return it->second ? &*it->second : nullptr;
  }
  std::ifstream in(file, std::ios::binary);
  std::optional<Data> parsed;
  std::string problem;
  if (!in) {
    problem = "cannot read the file";
  } else {
    try {
      // Parsed from memory: reading the stream a character at a time is several times slower.
      const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      parsed = FromJson(nlohmann::json::parse(text));
    } catch (const nlohmann::json::exception& e) {
      problem = std::string("not valid JSON: ") + e.what();
    }
  }
  auto& slot = files[key];
  slot = std::move(parsed);
  if (!slot) {
    parsed_->errors[key] = problem;
    if (error) *error = problem;
    return nullptr;
  }
  // The pointer leads into the shared store; the caller does not own what it points to.
  return &*slot;
}

// Returns null alike for a refused name, a file that cannot be read and one that is not JSON; the
// reason is not passed on.
const Data* ContentLibrary::GetData(std::string_view name) {
  if (name.find("..") != std::string_view::npos) return nullptr;
  return LoadFile(DataFile(name));
}

// Paths in messages start at the content folder's own name, such as content/scenes/menu.json, and
// so do not depend on where the content lies.
std::string ContentLibrary::Shown(const std::filesystem::path& file) const {
  return file.lexically_relative(root_.parent_path()).string();
}

SourceFile ContentLibrary::FindTemplate(std::string_view name) {
  SourceFile found;
  found.file = Shown(TemplateFile(name));
  // A template that does not exist comes back with an empty problem, while one that exists but
  // cannot be loaded has the reason in it, so a caller can tell the two apart.
  if (!HasTemplate(name)) return found;
  found.data = LoadFile(TemplateFile(name), &found.problem);
  return found;
}

SourceFile ContentLibrary::FindScene(std::string_view name) {
  SourceFile found;
  found.file = Shown(SceneFile(name));
  // Unlike a template, a scene is not tested for existence first, so a missing one comes back with
  // "cannot read the file" as its problem.
  found.data = LoadFile(SceneFile(name), &found.problem);
  return found;
}

std::vector<std::string> ContentLibrary::TemplateNames(std::string_view folder) const {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  const fs::path base = root_ / "templates";
  std::error_code ec;
  if (!fs::is_directory(base / folder, ec)) return names;
  // The names are taken relative to the templates folder even when a subfolder is searched, so
  // each can be passed straight to FindTemplate.
  for (const auto& e : fs::recursive_directory_iterator(base / folder, ec))
    if (e.is_regular_file() && e.path().extension() == ".json")
      names.push_back(e.path().lexically_relative(base).replace_extension().generic_string());
  // A directory is listed in no particular order; sorting makes the result the same on every
  // machine.
  std::sort(names.begin(), names.end());
  return names;
}

// The name needs the "Data/" prefix, since Check looks validators up in that form. A second
// validator for a name replaces the first.
void ContentLibrary::AddDataValidator(std::string name, DataValidator validator) {
  validators_[std::move(name)] = std::move(validator);
}

std::vector<ContentError> ContentLibrary::Check(const ComponentRegistry& registry) {
  std::vector<ContentError> errors;
  // The trees are built in a world of their own, with the component registry and this library as
  // its services, and are dropped once they are checked.
  World::Services services;
  services.registry = &registry;
  services.content = this;
  World scratch(services);
  SceneBuilder builder(scratch, *this, errors);
  namespace fs = std::filesystem;
  const auto relative = [this](const fs::path& p) { return Shown(p); };
  // A missing folder gives an empty list, so content without scenes, templates, data or
  // translations simply skips that part. The sorting keeps the faults in the same order from run
  // to run.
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
  // Templates are built on their own as well, so a fault is found even in one that no scene
  // includes.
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
    // The file data/levels/one.json is looked up as "Data/levels/one". A data file without a
    // validator is only required to parse.
    if (auto it = validators_.find(name); it != validators_.end()) {
      // The validator fills a list of its own, so that the file name is written into its faults
      // and not into those already gathered.
      std::vector<ContentError> found;
      it->second(*d, found);
      for (ContentError& e : found) {
        e.file = relative(f);
        errors.push_back(std::move(e));
      }
    }
  }
  // The bundled font says which characters it draws; a text it cannot draw is a fault. Content
  // without a bundled font (test fixtures) is not checked for it.
  std::u32string fontCharacters;
  if (std::ifstream chars(root_ / "fonts" / "ui.chars", std::ios::binary); chars) {
    std::ostringstream text;
    text << chars.rdbuf();
    fontCharacters = DecodeUtf8(text.str());
    // Sorted for the binary search that is done below for each character of each text.
    std::sort(fontCharacters.begin(), fontCharacters.end());
  }
  // Every language is shown the English text where its own table lacks a key; a key the English
  // table has and another lacks is reported, so a half-translated board is not shipped unseen.
  const Data* english = nullptr;
  // Loaded ahead of the loop because the other tables are measured against it. When the loop
  // reaches en.json the store returns this same pointer, which is how the table avoids being
  // compared with itself.
  if (fs::exists(root_ / "localization" / "en.json"))
    english = LoadFile(root_ / "localization" / "en.json", nullptr);
  for (const fs::path& f : sortedJson(root_ / "localization")) {
    std::string problem;
    const Data* d = LoadFile(f, &problem);
    if (!d || !d->IsTable()) {
      errors.push_back(
          ContentError{relative(f), "", "", d ? "expected a table of texts" : problem});
      continue;
    }
    // The comparison goes one way: a key that another language has and English lacks is not
    // reported.
    if (english && english->IsTable() && d != english)
      for (const auto& [key, value] : english->AsTable())
        if (!d->Find(key))
          errors.push_back(ContentError{relative(f), "", key,
                                        "no text for this key (the English text is shown)"});
    for (const auto& [key, value] : d->AsTable()) {
      if (!value.IsString()) {
        errors.push_back(ContentError{relative(f), "", key, "expected a text"});
        continue;
      }
      // An empty set means there is no character list to judge by; without this line every text
      // would be reported.
      if (fontCharacters.empty()) continue;
      std::string missing;
      for (char32_t c : DecodeUtf8(value.AsString())) {
        // A line break is layout and needs no glyph in the font.
        if (c == U'\n' || std::binary_search(fontCharacters.begin(), fontCharacters.end(), c))
          continue;
        // The longest code point, U+10FFFF, takes nine characters with its leading space, so 16
        // leaves room for the terminator.
        char code[16];
        std::snprintf(code, sizeof code, " U+%04X", static_cast<unsigned>(c));
        if (missing.find(code) == std::string::npos) missing += code;
      }
      if (!missing.empty())
        errors.push_back(
            ContentError{relative(f), "", key,
                         "the bundled font cannot draw" + missing + " (run tools/make-font.py)"});
    }
  }
  // These run before the repeats are removed, so what they report twice is listed once too.
  for (const ContentCheck& check : checks_) check(*this, errors);
  // A fault in a template shows up once for the template and again for every file including
  // it; list it once.
  std::set<std::tuple<std::string, std::string, std::string, std::string>> seen;
  // Faults are equal only if file, object, field and message all agree; the first of them stays
  // and the order is kept. The set is captured by reference so that copies the algorithm makes of
  // the lambda share it.
  std::erase_if(errors, [&seen](const ContentError& e) {
    return !seen.emplace(e.file, e.objectPath, e.field, e.message).second;
  });
  return errors;
}

}  // namespace engine
