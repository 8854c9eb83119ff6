#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The time of day on the device's own clock, in its local time zone.
struct LocalTime {
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

// The device clock, behind an interface so that a run can be given the hour it needs.
class DeviceClock {
 public:
  virtual ~DeviceClock() = default;
  virtual LocalTime Now() const = 0;
};

// The machine's clock in its local time zone.
class SystemClock final : public DeviceClock {
 public:
  LocalTime Now() const override;
};

// A clock that always shows the same time: for tests and the headless player's --clock.
class FixedClock final : public DeviceClock {
 public:
  explicit FixedClock(LocalTime time) : time_(time) {}
  LocalTime Now() const override { return time_; }

 private:
  LocalTime time_;
};

// Reads "HH:MM" (hour 0 to 23 in one or two digits, minute 00 to 59 in two).
std::optional<LocalTime> ParseLocalTime(std::string_view text);

}  // namespace engine
