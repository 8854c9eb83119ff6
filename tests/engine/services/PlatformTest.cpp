/*
 * Checks two filters for data from outside: one accepts or refuses a link address, the other turns
 * picture bytes into RGBA pixels or gives a reason for refusing them. Both are fed good input next
 * to input that is wrong in one particular way.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/services/PictureDecode.h"
#include "engine/services/Platform.h"

namespace engine {
namespace {

TEST(HttpsAddress, OnlyHttpsWithAHostAndNothingThatCouldSplitIt) {
  const struct {
    const char* address;
    bool accepted;
  } cases[] = {
      {"https://studio.example/privacy", true},
      {"HTTPS://studio.example", true},
      {"https://studio.example/a?b=c#d", true},
      {"http://studio.example/privacy", false},
      {"https://", false},
      {"https:///path", false},
      {"https://?q", false},
      {"https://studio.example/a b", false},
      {"https://studio.example/\ttab", false},
      {"https://studio.example/\nnext", false},
      {" https://studio.example", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"--help", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsHttpsAddress(c.address), c.accepted) << c.address;
  EXPECT_FALSE(IsHttpsAddress(std::string("https://a\0b", 11)));
}

// A file that cannot be opened gives an empty vector and no error.
std::vector<std::uint8_t> Fixture(const std::string& name) {
  std::ifstream in(std::string(ESCAPE_TEST_FIXTURES) + "/pictures/" + name, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

TEST(PictureDecode, DecodesPngAndRefusesAnythingElseOrTooLarge) {
  std::string error;
  const auto banner = DecodePicture(Fixture("banner.png"), 2048, 2048, error);
  ASSERT_TRUE(banner) << error;
  EXPECT_EQ(banner->width, 640);
  EXPECT_EQ(banner->height, 100);
  // Four bytes for each pixel, 256000 in all. The assertion stops the test before the indexing
  // below could leave the buffer.
  ASSERT_EQ(banner->rgba.size(), 640u * 100u * 4u);
  EXPECT_EQ(banner->rgba[0], 40);
  EXPECT_EQ(banner->rgba[3], 255);

  // One side over its limit is enough: the height here is just 1.
  EXPECT_FALSE(DecodePicture(Fixture("too-wide.png"), 2048, 2048, error));
  EXPECT_EQ(error, "the picture is 4096x1, more than 2048x2048");
  const std::vector<std::uint8_t> html{'<', 'h', 't', 'm', 'l', '>'};
  EXPECT_FALSE(DecodePicture(html, 2048, 2048, error));
  EXPECT_EQ(error, "not a PNG or JPEG picture");
  EXPECT_FALSE(DecodePicture({}, 2048, 2048, error));
  // A header that promises a picture whose data is cut off.
  std::vector<std::uint8_t> cut = Fixture("banner.png");
  // Sixty bytes cover the PNG signature (8) and the header chunk (25), so the size can be read but
  // the pixels cannot be complete.
  cut.resize(60);
  EXPECT_FALSE(DecodePicture(cut, 2048, 2048, error));
}

}  // namespace
}  // namespace engine
