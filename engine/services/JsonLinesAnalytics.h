#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/services/Analytics.h"

namespace engine {

// Appends every event to a file as one JSON object a line, written out at once so that a crash
// loses nothing: {"event":"hint_watch","values":{"hint_no":12}}. The file and its folder are
// made when missing. A file that cannot be opened or written leaves `ok()` false and the events
// are dropped; the game goes on.
class JsonLinesAnalytics : public Analytics {
 public:
  explicit JsonLinesAnalytics(std::filesystem::path file);

  void Record(const AnalyticsEvent& event) override;
  bool ok() const { return ok_; }
  const std::filesystem::path& file() const { return file_; }

  // The event as its line, without the line end.
  static std::string Line(const AnalyticsEvent& event);
  // analytics.jsonl in the user's data folder (UserDataFolder); empty when there is none.
  static std::filesystem::path DefaultPath(std::string_view app);

 private:
  std::filesystem::path file_;
  std::ofstream out_;
  bool ok_ = false;
};

}  // namespace engine
