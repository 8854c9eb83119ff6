// Line breaking: a closing mark never starts a line in the scripts written without spaces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/gles/TextLayout.h"

namespace backends::gles {
namespace {

// Every character 10 wide: a line of 50 holds five.
std::vector<std::u32string> Lines(std::u32string_view text, float maxWidth) {
  std::vector<std::u32string> out;
  for (const Line& line : LayOut(text, maxWidth, [](char32_t) { return 10.0f; }))
    out.emplace_back(line.chars.begin(), line.chars.end());
  return out;
}

TEST(TextLayout, AClosingMarkTakesTheCharacterBeforeItDownRatherThanStartALine) {
  struct Case {
    std::u32string_view text;
    float maxWidth;
    std::vector<std::u32string> lines;
  };
  const Case cases[] = {
      // Text without spaces breaks anywhere.
      {U"あいうえおか", 50, {U"あいうえお", U"か"}},
      // The full stop would start the second line: the character before it goes down with it.
      {U"あいうえお。", 50, {U"あいうえ", U"お。"}},
      // Back past small kana and closing marks to a character that may start a line.
      {U"あいうチェッ", 50, {U"あいう", U"チェッ"}},
      {U"あいうえ」。", 50, {U"あいう", U"え」。"}},
      // Hangul, and Chinese with a full-width comma.
      {U"가나다라마.", 50, {U"가나다라", U"마."}},
      {U"一二三四五，", 50, {U"一二三四", U"五，"}},
      // After a Latin word in such text the whole word goes down.
      {U"按一下OK。", 50, {U"按一下", U"OK。"}},
      // Words with spaces break at the space, the full stop staying with its word.
      {U"one two.", 70, {U"one", U"two."}},
      // A line of nothing but closing marks has none to give up: the last one starts a line.
      {U"。。。。。。", 50, {U"。。。。。", U"。"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Lines(c.text, c.maxWidth), c.lines) << "case " << (&c - cases);
}

}  // namespace
}  // namespace backends::gles
