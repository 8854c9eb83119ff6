#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backends/webstore/StorageArea.h"

namespace backends {

// The browser's local storage (window.localStorage), reached from WebAssembly. Every failure the
// browser reports (a full quota, storage switched off, no storage object at all) is a
// StorageRefused carrying the browser's own message.
class LocalStorage final : public StorageArea {
 public:
  std::optional<std::string> Read(std::string_view key) const override;
  void Write(std::string_view key, std::string_view value) override;
};

}  // namespace backends
