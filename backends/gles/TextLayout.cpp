#include "backends/gles/TextLayout.h"

#include <cstddef>
#include <utility>

namespace backends::gles {

bool BreaksAnywhere(char32_t c) {
  return (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool NeverStartsLine(char32_t c) {
  static constexpr std::u32string_view kClosing =
      U")]},.:;!?）］｝〕〉》」』】〙〗、。，．：；！？‥…ー々ゝゞヽヾ・"
      U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
  return kClosing.find(c) != std::u32string_view::npos;
}

std::vector<Line> LayOut(std::u32string_view text, float maxWidth,
                         const std::function<float(char32_t)>& advance) {
  std::vector<Line> lines(1);
  std::size_t lastBreak = 0;  // index in the current line after which it may break; 0 none
  for (char32_t c : text) {
    if (c == U'\n') {
      lines.emplace_back();
      lastBreak = 0;
      continue;
    }
    Line& line = lines.back();
    const float width = advance(c);
    if (maxWidth > 0.0f && !line.chars.empty() && line.width + width > maxWidth && c != U' ') {
      // Where the line is cut: what follows goes down to the next line (0: nothing does).
      std::size_t cut = 0;
      if (NeverStartsLine(c)) {
        // Back past the characters that may not start a line either, to one that may: in a
        // script without spaces it goes down with them, else its whole word does.
        std::size_t k = line.chars.size();
        while (k > 0 && NeverStartsLine(line.chars[k - 1])) --k;
        if (k > 1 && BreaksAnywhere(line.chars[k - 1]))
          cut = k - 1;
        else
          cut = lastBreak;
      } else if (!BreaksAnywhere(c)) {
        cut = lastBreak;
      }
      Line next;
      if (cut > 0) {
        next.chars.assign(line.chars.begin() + static_cast<std::ptrdiff_t>(cut), line.chars.end());
        line.chars.resize(cut);
      }
      while (!line.chars.empty() && line.chars.back() == U' ') line.chars.pop_back();
      line.width = 0.0f;
      for (char32_t k : line.chars) line.width += advance(k);
      for (char32_t k : next.chars) next.width += advance(k);
      lines.push_back(std::move(next));
      lastBreak = 0;
    }
    Line& current = lines.back();
    if (current.chars.empty() && c == U' ') continue;
    current.chars.push_back(c);
    current.width += width;
    if (c == U' ' || BreaksAnywhere(c)) lastBreak = current.chars.size();
  }
  return lines;
}

}  // namespace backends::gles
