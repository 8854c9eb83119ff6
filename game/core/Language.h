#pragma once

#include <string_view>

namespace game {

// The localisation code set for an interface language (a Const::Language value). Arabic runs the
// text package in English and shows ready-made right-to-left pictures instead; an unknown value
// also gives English.
std::string_view LocalizationCode(int language);

// The interface language chosen on a first start from the device's language, given as a code such
// as "ja", "zh-Hant-TW" or "pt_BR.UTF-8" (case does not matter, '_' is read like '-'). Languages
// the game has no text for, and an empty code, give English.
int LanguageFromDevice(std::string_view deviceLanguage);

// The title banner has its own pictures for the three East Asian scripts.
enum class DeviceLanguageFamily { Japanese, Chinese, Korean, Other };

DeviceLanguageFamily DeviceFamily(std::string_view deviceLanguage);

bool IsJapaneseChineseOrKorean(std::string_view deviceLanguage);

}  // namespace game
