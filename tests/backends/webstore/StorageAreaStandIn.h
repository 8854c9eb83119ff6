#pragma once

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "backends/webstore/StorageArea.h"

namespace backends::testing_support {

// The browser's storage in memory, with a log of the writes, that can be told to refuse.
class StorageAreaStandIn final : public StorageArea {
 public:
  std::optional<std::string> Read(std::string_view key) const override {
    if (refuseReads) throw StorageRefused("reading refused");
    const auto it = items.find(key);
    if (it == items.end()) return std::nullopt;
    return it->second;
  }
  void Write(std::string_view key, std::string_view value) override {
    if (refuseWrites) throw StorageRefused("the quota has been exceeded");
    items[std::string(key)] = std::string(value);
    writes.emplace_back(key);
  }

  std::map<std::string, std::string, std::less<>> items;
  std::vector<std::string> writes;
  bool refuseReads = false;
  bool refuseWrites = false;
};

// The browser's storage as files in a folder, one per key (keys are plain names here), so that
// it outlives the store that wrote it, as the browser's does a page.
class FolderStorageArea final : public StorageArea {
 public:
  explicit FolderStorageArea(std::string folder) : folder_(std::move(folder)) {}

  std::optional<std::string> Read(std::string_view key) const override {
    std::ifstream in(folder_ + "/" + std::string(key), std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void Write(std::string_view key, std::string_view value) override {
    std::ofstream out(folder_ + "/" + std::string(key), std::ios::binary | std::ios::trunc);
    out << value;
    if (!out.flush()) throw StorageRefused("cannot write " + std::string(key));
  }

 private:
  std::string folder_;
};

}  // namespace backends::testing_support
