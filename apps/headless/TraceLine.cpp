/*
 * Builds the text of one message trace by appending column after column to a string.
 */
#include "apps/headless/TraceLine.h"

#include <cstdio>

#include "engine/scene/World.h"

namespace headless {

std::string FormatTraceLine(const engine::MessageTrace& trace) {
  char time[32];
  std::snprintf(time, sizeof time, "%.3f", trace.time);
  std::string line = time;
  line += '\t';
  if (!trace.receiverTag.empty())
    line += trace.receiverTag;
  else if (trace.receiver)
    line += trace.receiver->Path();
  else
    line += '-';
  line += '\t';
  line += trace.message;
  if (!trace.arg.IsNone() || !trace.delivered) {
    line += '\t';
    line += trace.arg.Describe();
  }
  if (!trace.delivered) {
    line += "\tdropped: ";
    // dropReason may be null, which must not be appended to a string.
    line += trace.dropReason ? trace.dropReason : "unknown";
  }
  return line;
}

}  // namespace headless
