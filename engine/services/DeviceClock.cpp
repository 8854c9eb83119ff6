/*
 * Reads the machine's local time of day and parses clock text, giving nullopt rather than a
 * partial time.
 */
#include "engine/services/DeviceClock.h"

#include <ctime>

namespace engine {

LocalTime SystemClock::Now() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return LocalTime{local.tm_hour, local.tm_min};
}

std::optional<LocalTime> ParseLocalTime(std::string_view text) {
  const std::size_t colon = text.find(':');
  // Exactly two characters must follow the colon: "7:05" has it at index 1 and size 4, while "7:5"
  // fails.
  if (colon == std::string_view::npos || colon == 0 || colon > 2 || text.size() != colon + 3)
    return std::nullopt;
  auto digits = [](std::string_view s) -> std::optional<int> {
    int v = 0;
    for (char c : s) {
      // Signs and spaces are refused too, so "-1:30" gives nullopt.
      if (c < '0' || c > '9') return std::nullopt;
      v = v * 10 + (c - '0');
    }
    return v;
  };
  const auto hour = digits(text.substr(0, colon));
  const auto minute = digits(text.substr(colon + 1));
  if (!hour || !minute || *hour > 23 || *minute > 59) return std::nullopt;
  return LocalTime{*hour, *minute};
}

}  // namespace engine
