/*
 * Checks how a device language code is turned into the game's language number, how that number is
 * turned into a localization code, and how device codes are grouped into East Asian families. The
 * tests are tables of input and expected result, with no state shared between them. Codes that are
 * unknown, empty or malformed have a defined result too: English, or the family Other.
 */
#include "game/core/Language.h"

#include <gtest/gtest.h>

#include "game/core/Const.h"

namespace game {
namespace {

namespace Lang = Const::Language;

// One device code and the language number it must lead to.
struct DeviceCase {
  std::string_view device;
  int language;
};

class LanguageFromDeviceTest : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(LanguageFromDeviceTest, PicksTheInterfaceLanguage) {
  // The device code is added to the message, since the generated test names carry only an index.
  EXPECT_EQ(LanguageFromDevice(GetParam().device), GetParam().language) << GetParam().device;
}

// Upper and lower case count alike, "-" and "_" both separate subtags, and an ending such as
// ".UTF-8" does no harm. Chinese is simplified unless the script is Hant or, with no script given,
// the region is TW, HK or MO. So "zh-Hant-CN" is traditional and plain "zh" simplified. A code
// whose first subtag is no supported language gives English, as "nl" does.
INSTANTIATE_TEST_SUITE_P(
    DeviceCodes, LanguageFromDeviceTest,
    ::testing::Values(
        DeviceCase{"ja", Lang::JAPANESE}, DeviceCase{"ja-JP", Lang::JAPANESE},
        DeviceCase{"JA_jp", Lang::JAPANESE}, DeviceCase{"ja_JP.UTF-8", Lang::JAPANESE},
        DeviceCase{"zh", Lang::CHINESE_SIMPLIFIED}, DeviceCase{"zh-CN", Lang::CHINESE_SIMPLIFIED},
        DeviceCase{"zh-Hans", Lang::CHINESE_SIMPLIFIED},
        DeviceCase{"zh-SG", Lang::CHINESE_SIMPLIFIED},
        // The script decides over the region.
        DeviceCase{"zh-Hans-HK", Lang::CHINESE_SIMPLIFIED},
        DeviceCase{"zh-TW", Lang::CHINESE_TRADITIONAL},
        DeviceCase{"zh-HK", Lang::CHINESE_TRADITIONAL},
        DeviceCase{"zh_mo", Lang::CHINESE_TRADITIONAL},
        DeviceCase{"zh-Hant", Lang::CHINESE_TRADITIONAL},
        DeviceCase{"zh-Hant-TW", Lang::CHINESE_TRADITIONAL},
        DeviceCase{"zh-Hant-CN", Lang::CHINESE_TRADITIONAL}, DeviceCase{"ko", Lang::KOREAN},
        DeviceCase{"ko-KR", Lang::KOREAN}, DeviceCase{"es-MX", Lang::SPANISH},
        DeviceCase{"de", Lang::GERMAN}, DeviceCase{"fr-CA", Lang::FRENCH},
        DeviceCase{"ru", Lang::RUSSIAN}, DeviceCase{"it", Lang::ITALIAN},
        DeviceCase{"pt-BR", Lang::PORTUGUESE}, DeviceCase{"ar-EG", Lang::ARABIC},
        DeviceCase{"en-GB", Lang::ENGLISH}, DeviceCase{"nl", Lang::ENGLISH},
        DeviceCase{"", Lang::ENGLISH}, DeviceCase{"-", Lang::ENGLISH},
        // Only the language subtag counts: a region code or a longer word is not a language.
        DeviceCase{"jp", Lang::ENGLISH}, DeviceCase{"en-JA", Lang::ENGLISH},
        DeviceCase{"jav", Lang::ENGLISH}, DeviceCase{"C", Lang::ENGLISH}));

TEST(LocalizationCode, GivesTheCodeOfEachLanguageAndEnglishForArabicAndUnknown) {
  // Arabic is a language of its own in the game but shares the code "en". The last two rows are
  // numbers that stand for no language; they must give "en" as well instead of reading outside a
  // table.
  const std::pair<int, std::string_view> cases[] = {{Lang::ENGLISH, "en"},
                                                    {Lang::JAPANESE, "ja"},
                                                    {Lang::CHINESE_SIMPLIFIED, "zh-CN"},
                                                    {Lang::CHINESE_TRADITIONAL, "zh-TW"},
                                                    {Lang::KOREAN, "ko"},
                                                    {Lang::SPANISH, "es"},
                                                    {Lang::GERMAN, "de"},
                                                    {Lang::FRENCH, "fr"},
                                                    {Lang::RUSSIAN, "ru"},
                                                    {Lang::ITALIAN, "it"},
                                                    {Lang::PORTUGUESE, "pt"},
                                                    {Lang::ARABIC, "en"},
                                                    {-1, "en"},
                                                    {Const::kLanguageCount, "en"}};
  for (const auto& [language, code] : cases) {
    EXPECT_EQ(LocalizationCode(language), code) << language;
  }
}

// Only the language subtag decides the family. The script in "zh-Hant-TW" makes no difference
// here, and "en-JP" is Other despite its Japanese region.
TEST(DeviceFamily, TellsTheEastAsianScriptsApart) {
  EXPECT_EQ(DeviceFamily("ja-JP"), DeviceLanguageFamily::Japanese);
  EXPECT_EQ(DeviceFamily("zh-Hant-TW"), DeviceLanguageFamily::Chinese);
  EXPECT_EQ(DeviceFamily("ZH"), DeviceLanguageFamily::Chinese);
  EXPECT_EQ(DeviceFamily("ko_KR"), DeviceLanguageFamily::Korean);
  EXPECT_EQ(DeviceFamily("en-JP"), DeviceLanguageFamily::Other);
  EXPECT_EQ(DeviceFamily(""), DeviceLanguageFamily::Other);
  // Checks one code from within the three families and one from outside them.
  EXPECT_TRUE(IsJapaneseChineseOrKorean("ko"));
  EXPECT_FALSE(IsJapaneseChineseOrKorean("ar-EG"));
}

}  // namespace
}  // namespace game
