#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// String tables per language code, read from content/localization/<code>.json (a flat table of
// key to text). A key missing from the current language falls back to English, then to the
// key itself, so that a missing translation shows up on screen instead of an empty label.
class Localization {
 public:
  explicit Localization(std::filesystem::path folder);

  // Sets the current language by code ("en", "ja", "zh-CN" ...). An unknown code keeps the
  // English table; the code is still reported as current.
  void SetLanguage(std::string_view code);
  const std::string& language() const { return language_; }
  std::string Get(std::string_view key) const;
  bool Has(std::string_view key) const;
  // Grows each time the language changes, so that texts know when to look up again.
  int revision() const { return revision_; }

 private:
  using Table = std::map<std::string, std::string, std::less<>>;
  Table Load(std::string_view code) const;

  std::filesystem::path folder_;
  std::string language_ = "en";
  Table current_;
  Table english_;
  int revision_ = 0;
};

}  // namespace engine
