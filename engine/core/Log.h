#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine's log. Messages go to a sink (stderr unless replaced); `Once` keeps a message that
// would repeat every frame or every load (a missing template, say) to a single line.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  Log();
  void SetSink(Sink sink) { sink_ = std::move(sink); }
  void Write(LogLevel level, std::string_view text);
  void Info(std::string_view text) { Write(LogLevel::Info, text); }
  void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  void Error(std::string_view text) { Write(LogLevel::Error, text); }
  // Writes the text only the first time it is seen by this log.
  void Once(LogLevel level, const std::string& text);
  void SetMinimumLevel(LogLevel level) { minimum_ = level; }

 private:
  Sink sink_;
  LogLevel minimum_ = LogLevel::Warning;
  std::set<std::string> seen_;
};

}  // namespace engine
