// Fuzzes the headless player's script parser: any text gives commands or line-numbered errors.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "apps/headless/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const headless::Script script = headless::ParseScript(text);
  // Every error names a line of the text.
  for (const headless::ScriptError& error : script.errors) {
    if (error.line < 1) std::abort();
  }
  return 0;
}
