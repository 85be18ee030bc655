/*
 * Splits /proc/devices text into lines and keeps the first two blank-separated words of each as
 * views into the caller's text; also reads a leading decimal number like atoi, clamped to the int
 * range.
 */
#include "driver/proc_devices.h"

#include <climits>

namespace zt {
namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view nextWord(std::string_view line, size_t* position) {
  size_t start = *position;
  while (start < line.size() && isBlank(line[start])) ++start;
  size_t end = start;
  while (end < line.size() && !isBlank(line[end])) ++end;
  *position = end;
  return line.substr(start, end - start);
}

}  // namespace

std::vector<ProcDevicesLine> parseProcDevices(std::string_view text) {
  std::vector<ProcDevicesLine> lines;
  while (!text.empty()) {
    const size_t newline = text.find('\n');
    const std::string_view line = text.substr(0, newline);
    // A last line without a newline leaves an empty rest and ends the loop.
    text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
    size_t position = 0;
    const std::string_view number = nextWord(line, &position);
    const std::string_view name = nextWord(line, &position);
    // Lines of fewer than two words are dropped; headers such as "Character devices:" are kept, so
    // callers must filter them.
    if (!name.empty()) lines.push_back({number, name});
  }
  return lines;
}

int leadingNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (isBlank(text[i]) || text[i] == '\n')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // Digits stop once past INT_MAX and the value becomes INT_MAX + 1, so negating it gives
    // exactly INT_MIN: "-99999999999999" yields -2147483648.
    if (value > INT_MAX) {
      value = static_cast<long long>(INT_MAX) + 1;
      break;
    }
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace zt
