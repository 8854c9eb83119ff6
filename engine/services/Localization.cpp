#include "engine/services/Localization.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace engine {

Localization::Localization(std::filesystem::path folder) : folder_(std::move(folder)) {
  english_ = Load("en");
  current_ = english_;
}

Localization::Table Localization::Load(std::string_view code) const {
  Table table;
  // Codes come from the game's own table, but never let one name a file outside the folder.
  for (char c : code)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) return table;
  std::ifstream in(folder_ / (std::string(code) + ".json"), std::ios::binary);
  if (!in) return table;
  try {
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto j = nlohmann::json::parse(text);
    for (auto it = j.begin(); it != j.end(); ++it)
      if (it->is_string()) table.emplace(it.key(), it->get<std::string>());
  } catch (const nlohmann::json::exception&) {
    table.clear();  // the content checker reports the file; play goes on in English
  }
  return table;
}

void Localization::SetLanguage(std::string_view code) {
  language_ = std::string(code);
  current_ = code == "en" ? english_ : Load(code);
  ++revision_;
}

std::string Localization::Get(std::string_view key) const {
  if (auto it = current_.find(key); it != current_.end()) return it->second;
  if (auto it = english_.find(key); it != english_.end()) return it->second;
  return std::string(key);
}

bool Localization::Has(std::string_view key) const {
  return current_.count(key) > 0 || english_.count(key) > 0;
}

}  // namespace engine
