/*
 * Filters messages by level and hands the rest to a sink.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

Log::Log() {
  sink_ = [](LogLevel level, std::string_view text) {
    const char* prefix = level == LogLevel::Error     ? "error: "
                         : level == LogLevel::Warning ? "warning: "
                                                      : "";
    // The precision bounds the read, because a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
  };
}

void Log::Write(LogLevel level, std::string_view text) {
  if (level < minimum_ || !sink_) return;
  sink_(level, text);
}

void Log::Once(LogLevel level, const std::string& text) {
  // The text is remembered even when Write drops it for its level.
  if (seen_.insert(text).second) Write(level, text);
}

}  // namespace engine
