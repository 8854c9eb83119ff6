#include "engine/services/Platform.h"

#include <cctype>

namespace engine {

bool IsHttpsAddress(std::string_view address) {
  constexpr std::string_view scheme = "https://";
  if (address.size() <= scheme.size()) return false;
  for (std::size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(address[i])) != scheme[i]) return false;
  for (char c : address) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return false;
  }
  // A host must follow the scheme: "https:///path" and "https://?x" name none.
  const char first = address[scheme.size()];
  return first != '/' && first != '?' && first != '#';
}

}  // namespace engine
