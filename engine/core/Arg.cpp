/*
 * Renders a message argument and its kind as text, both chosen by which alternative the variant
 * holds.
 */
#include "engine/core/Arg.h"

#include <cstdio>

namespace engine {

std::string Arg::Describe() const {
  switch (value_.index()) {
    case 0:
      return "";
    case 1:
      return std::to_string(std::get<int>(value_));
    case 2: {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%g", static_cast<double>(std::get<float>(value_)));
      return buf;
    }
    case 3:
      return std::get<bool>(value_) ? "true" : "false";
    case 4:
      return std::get<std::string>(value_);
    default:
      return std::get<std::shared_ptr<const Record>>(value_)->Describe();
  }
}

const char* Arg::KindName() const {
  // Indexed by value_.index(), so the order here must match the variant's alternatives in Arg.h,
  // as must the cases in Describe.
  static constexpr const char* kNames[] = {"nothing", "int", "float", "bool", "string", "record"};
  return kNames[value_.index()];
}

}  // namespace engine
