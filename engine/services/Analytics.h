#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

// One custom event: a name and its values by key.
struct AnalyticsEvent {
  std::string name;
  std::vector<std::pair<std::string, int>> values;
  friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

// Where the game's custom events go. Recording never fails the game: a service that cannot
// write drops the event and says so in its own way.
class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void Record(const AnalyticsEvent& event) = 0;
};

// Keeps the events in memory: for tests, and for runs that write no file.
class MemoryAnalytics : public Analytics {
 public:
  void Record(const AnalyticsEvent& event) override { events_.push_back(event); }
  const std::vector<AnalyticsEvent>& events() const { return events_; }
  // Events of that name with that value under `key`.
  int Count(std::string_view name, std::string_view key, int value) const {
    int n = 0;
    for (const auto& e : events_)
      if (e.name == name)
        for (const auto& [k, v] : e.values)
          if (k == key && v == value) ++n;
    return n;
  }
  void Clear() { events_.clear(); }

 private:
  std::vector<AnalyticsEvent> events_;
};

}  // namespace engine
