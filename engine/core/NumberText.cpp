#include "engine/core/NumberText.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace engine {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (Lower(text[i]) != word[i]) return false;
  return true;
}

// "nan(...)": letters, digits and '_' between the parentheses.
bool IsNanWithPayload(std::string_view text) {
  if (text.size() < 5 || !EqualsIgnoringCase(text.substr(0, 4), "nan(") || text.back() != ')')
    return false;
  for (const char c : text.substr(4, text.size() - 5)) {
    if (!IsDigit(c) && !(Lower(c) >= 'a' && Lower(c) <= 'z') && c != '_') return false;
  }
  return true;
}

// Digits with at most one '.' and at least one digit, then an optional complete exponent.
bool IsDecimal(std::string_view text) {
  std::size_t i = 0;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i == text.size()) return true;
  if (Lower(text[i]) != 'e') return false;
  ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t exponentStart = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i > exponentStart && i == text.size();
}

}  // namespace

std::optional<double> ParseDouble(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  const std::string_view magnitude = negative ? text.substr(1) : text;
  const double sign = negative ? -1.0 : 1.0;
  if (EqualsIgnoringCase(magnitude, "inf") || EqualsIgnoringCase(magnitude, "infinity"))
    return sign * std::numeric_limits<double>::infinity();
  if (EqualsIgnoringCase(magnitude, "nan") || IsNanWithPayload(magnitude))
    return std::copysign(std::numeric_limits<double>::quiet_NaN(), sign);
  if (!IsDecimal(magnitude)) return std::nullopt;

  // strtod reads the decimal point of the C locale, which a program may have changed.
  std::string copy(magnitude);
  if (const char point = *std::localeconv()->decimal_point; point != '.') {
    for (char& c : copy)
      if (c == '.') c = point;
  }
  errno = 0;
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return std::nullopt;
  // Out of range: an overflow to infinity, or an underflow all the way to zero. A result that
  // lands among the subnormal numbers is a value, even where strtod flags it.
  if (errno == ERANGE && (std::isinf(value) || value == 0.0)) return std::nullopt;
  return sign * value;
}

}  // namespace engine
