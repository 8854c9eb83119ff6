#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace backends::gles {

struct Line {
  std::vector<char32_t> chars;
  float width = 0.0f;
};

// Scripts written without spaces (kana, CJK ideographs, Hangul) may break between characters.
bool BreaksAnywhere(char32_t c);

// Characters a line may not start with: closing brackets and punctuation, small kana, the
// prolonged sound mark and the iteration marks. Where one would start a line, the character
// before it goes down with it.
bool NeverStartsLine(char32_t c);

// Splits text into lines no wider than `maxWidth` (0: only at line breaks), breaking at spaces,
// or anywhere in scripts without spaces, or inside a word too long for a line; `advance` gives
// each character's width.
std::vector<Line> LayOut(std::u32string_view text, float maxWidth,
                         const std::function<float(char32_t)>& advance);

}  // namespace backends::gles
