#include "game/core/Language.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "game/core/Const.h"

namespace game {
namespace {

namespace Lang = Const::Language;

constexpr std::array<std::string_view, Const::kLanguageCount> kLocalizationCodes = {
    "en", "ja", "zh-CN", "zh-TW", "ko", "es", "de", "fr", "ru", "it", "pt", "en"};

// Primary language subtags with a language of their own; Chinese is told apart further below.
constexpr std::array<std::pair<std::string_view, int>, 10> kPrimaryLanguages = {{
    {"ja", Lang::JAPANESE},
    {"ko", Lang::KOREAN},
    {"es", Lang::SPANISH},
    {"de", Lang::GERMAN},
    {"fr", Lang::FRENCH},
    {"ru", Lang::RUSSIAN},
    {"it", Lang::ITALIAN},
    {"pt", Lang::PORTUGUESE},
    {"ar", Lang::ARABIC},
    {"zh", Lang::CHINESE_SIMPLIFIED},
}};

// Lower-cased subtags of a device language code. Locale names from the environment carry an
// encoding (".UTF-8") or a modifier ("@euro") that say nothing about the language.
std::vector<std::string> Subtags(std::string_view code) {
  if (const auto end = code.find_first_of(".@"); end != std::string_view::npos) {
    code = code.substr(0, end);
  }
  std::vector<std::string> subtags(1);
  for (const char c : code) {
    if (c == '-' || c == '_') {
      subtags.emplace_back();
    } else {
      subtags.back().push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
  }
  return subtags;
}

// Chinese is traditional when the script says so, or, without a script, when the region is one
// that writes traditional characters. Chinese without any variant is simplified.
int ChineseVariant(const std::vector<std::string>& subtags) {
  for (std::size_t i = 1; i < subtags.size(); ++i) {
    if (subtags[i] == "hant") return Lang::CHINESE_TRADITIONAL;
    if (subtags[i] == "hans") return Lang::CHINESE_SIMPLIFIED;
  }
  for (std::size_t i = 1; i < subtags.size(); ++i) {
    const std::string& region = subtags[i];
    if (region == "tw" || region == "hk" || region == "mo") return Lang::CHINESE_TRADITIONAL;
  }
  return Lang::CHINESE_SIMPLIFIED;
}

}  // namespace

std::string_view LocalizationCode(int language) {
  if (language < 0 || language >= Const::kLanguageCount) return kLocalizationCodes[Lang::ENGLISH];
  return kLocalizationCodes[static_cast<std::size_t>(language)];
}

int LanguageFromDevice(std::string_view deviceLanguage) {
  const std::vector<std::string> subtags = Subtags(deviceLanguage);
  for (const auto& [primary, language] : kPrimaryLanguages) {
    if (subtags.front() != primary) continue;
    return language == Lang::CHINESE_SIMPLIFIED ? ChineseVariant(subtags) : language;
  }
  return Lang::ENGLISH;
}

DeviceLanguageFamily DeviceFamily(std::string_view deviceLanguage) {
  const std::string primary = Subtags(deviceLanguage).front();
  if (primary == "ja") return DeviceLanguageFamily::Japanese;
  if (primary == "zh") return DeviceLanguageFamily::Chinese;
  if (primary == "ko") return DeviceLanguageFamily::Korean;
  return DeviceLanguageFamily::Other;
}

bool IsJapaneseChineseOrKorean(std::string_view deviceLanguage) {
  return DeviceFamily(deviceLanguage) != DeviceLanguageFamily::Other;
}

}  // namespace game
