#pragma once

#include <string>

namespace engine {
struct MessageTrace;
}

namespace headless {

// One line of the message trace, tab-separated and without the line break: the simulated time
// in seconds with three decimals, the receiver (its tag, else its path, else "-"), the message,
// then the argument when there is one. A dropped message always has the argument column (empty
// when there is none) followed by "dropped: REASON", so the reason is always the fifth column.
std::string FormatTraceLine(const engine::MessageTrace& trace);

}  // namespace headless
