#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Reads all of `text` as a floating-point number, as std::from_chars reads one in its general
// format: an optional '-', digits with at most one '.', an optional exponent ("e-3"), or "inf",
// "infinity", "nan", "nan(...)" in any case; no leading '+', spaces or hexadecimal. The value is
// the nearest double, whatever the C locale says a decimal point is. nullopt when the text is not
// such a number, has anything after it, or is out of the range of a double (too large, or so
// small that it reads as zero although it is not).
//
// It is written on strtod, not on the floating-point std::from_chars, because not every C++
// library the game is built with has the latter.
std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine
