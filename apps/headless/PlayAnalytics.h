#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/services/Analytics.h"
#include "engine/services/JsonLinesAnalytics.h"

namespace headless {

// The analytics of a play: every event is kept for `print analytics` and, with --analytics,
// appended to the file as well.
class PlayAnalytics : public engine::MemoryAnalytics {
 public:
  explicit PlayAnalytics(const std::optional<std::filesystem::path>& file) {
    if (file) file_ = std::make_unique<engine::JsonLinesAnalytics>(*file);
  }
  void Record(const engine::AnalyticsEvent& event) override {
    MemoryAnalytics::Record(event);
    if (file_) file_->Record(event);
  }
  // False when the file could not be opened or written.
  bool fileOk() const { return !file_ || file_->ok(); }

 private:
  std::unique_ptr<engine::JsonLinesAnalytics> file_;
};

}  // namespace headless
