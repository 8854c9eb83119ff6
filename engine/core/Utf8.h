#pragma once

#include <string>
#include <string_view>

namespace engine {

// The code points of UTF-8 text; a malformed sequence gives U+FFFD for its first byte and
// decoding goes on after it.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
