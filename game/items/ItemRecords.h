#pragma once

#include <string>

#include "engine/core/Arg.h"

namespace game {

// An item to show on the zoom board, and why the board opens (a Const::ZoomItemType value).
struct ZoomItemInfo : engine::Record {
  int itemNo = 0;
  int zoomType = 0;
  ZoomItemInfo() = default;
  ZoomItemInfo(int item, int type) : itemNo(item), zoomType(type) {}
  std::string Describe() const override {
    return "item=" + std::to_string(itemNo) + " zoom=" + std::to_string(zoomType);
  }
};

// An item that turns into another one.
struct ChangeItemInfo : engine::Record {
  int beforeItemNo = 0;
  int afterItemNo = 0;
  ChangeItemInfo() = default;
  ChangeItemInfo(int before, int after) : beforeItemNo(before), afterItemNo(after) {}
  std::string Describe() const override {
    return "before=" + std::to_string(beforeItemNo) + " after=" + std::to_string(afterItemNo);
  }
};

}  // namespace game
