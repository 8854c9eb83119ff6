/*
 * Appends analytics events to one file held open for the object's lifetime, until a failed write
 * turns recording off for good.
 */
#include "engine/services/JsonLinesAnalytics.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/services/UserDataFolder.h"

namespace engine {

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file) : file_(std::move(file)) {
  std::error_code ec;
  // The error code keeps a failure here from throwing; a folder still missing makes the open below
  // fail.
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  out_.open(file_, std::ios::binary | std::ios::app);
  ok_ = static_cast<bool>(out_);
}

std::string JsonLinesAnalytics::Line(const AnalyticsEvent& event) {
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  // A repeated key keeps its last value.
  for (const auto& [key, value] : event.values) values[key] = value;
  nlohmann::ordered_json line;
  line["event"] = event.name;
  line["values"] = std::move(values);
  // Names come from code, but replace rather than throw should one ever not be UTF-8.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void JsonLinesAnalytics::Record(const AnalyticsEvent& event) {
  if (!ok_) return;
  out_ << Line(event) << '\n';
  // Flushing before the check exposes a buffered write error now.
  out_.flush();
  if (!out_) ok_ = false;
}

std::filesystem::path JsonLinesAnalytics::DefaultPath(std::string_view app) {
  const std::filesystem::path folder = UserDataFolder(app);
  // Joining onto an empty folder would give a path relative to the working directory.
  return folder.empty() ? folder : folder / "analytics.jsonl";
}

}  // namespace engine
