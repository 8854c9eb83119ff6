#include "engine/core/Utf8.h"

namespace engine {
namespace {

// The number of continuation bytes a lead byte announces; -1 for a byte that cannot lead.
int ContinuationBytes(unsigned char lead) {
  if (lead < 0x80) return 0;
  if ((lead >> 5) == 0x6) return 1;
  if ((lead >> 4) == 0xE) return 2;
  if ((lead >> 3) == 0x1E) return 3;
  return -1;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  // The least code point of each length: a longer form of a smaller one is malformed.
  static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  static constexpr unsigned char kLeadBits[] = {0x7F, 0x1F, 0x0F, 0x07};
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = ContinuationBytes(lead);
    bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < text.size();
    char32_t code = ok ? lead & kLeadBits[extra] : 0;
    for (int k = 1; ok && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      ok = (next >> 6) == 0x2;
      code = (code << 6) | (next & 0x3F);
    }
    ok = ok && code >= kLeast[extra] && !(code >= 0xD800 && code <= 0xDFFF) && code <= 0x10FFFF;
    out.push_back(ok ? code : U'\uFFFD');
    i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
  }
  return out;
}

}  // namespace engine
