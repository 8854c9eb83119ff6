#include "backends/webstore/LocalStorage.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace backends {
namespace {

// Both calls hand back a string allocated with malloc: the value read, or the browser's message
// when `failed` is set. A read of a missing key gives a null pointer and no failure.
// clang-format off
EM_JS(char*, escape_storage_read, (const char* key, int* failed), {
  try {
    const value = globalThis.localStorage.getItem(UTF8ToString(key));
    HEAP32[failed >> 2] = 0;
    return value === null ? 0 : allocateUTF8(value);
  } catch (e) {
    HEAP32[failed >> 2] = 1;
    return allocateUTF8(String(e && e.message ? e.message : e));
  }
});

EM_JS(char*, escape_storage_write, (const char* key, const char* value, int size), {
  try {
    globalThis.localStorage.setItem(UTF8ToString(key), UTF8ToString(value, size));
    return 0;
  } catch (e) {
    return allocateUTF8(String(e && e.message ? e.message : e));
  }
});
// clang-format on

struct FreeText {
  void operator()(char* text) const { std::free(text); }
};
using Text = std::unique_ptr<char, FreeText>;

}  // namespace

std::optional<std::string> LocalStorage::Read(std::string_view key) const {
  const std::string name(key);
  int failed = 0;
  const Text text(escape_storage_read(name.c_str(), &failed));
  if (failed)
    throw StorageRefused("the browser's storage cannot be read: " + std::string(text.get()));
  if (!text) return std::nullopt;
  return std::string(text.get());
}

void LocalStorage::Write(std::string_view key, std::string_view value) {
  const std::string name(key);
  const std::string data(value);
  const Text failure(
      escape_storage_write(name.c_str(), data.c_str(), static_cast<int>(data.size())));
  if (failure)
    throw StorageRefused("the browser refused to store the save: " + std::string(failure.get()));
}

}  // namespace backends
