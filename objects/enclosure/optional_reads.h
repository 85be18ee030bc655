// Reads of the management interface whose failure a report shows as "-"
// (or leaves out) rather than raising.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

/// The value `read` reports for `id`; nothing when the read fails.
inline std::optional<int> readOptional(int (*read)(std::uint64_t, int*), std::uint64_t id) {
  int value = 0;
  if (read(id, &value) != 0) return std::nullopt;
  return value;
}

/// The text `read` reports for `id` (dates, serial numbers, versions: all
/// short); "-" when the read fails.
inline std::string readTextOrDash(int (*read)(std::uint64_t, char*, std::size_t),
                                  std::uint64_t id) {
  char text[64] = {};
  if (read(id, text, sizeof text - 1) != 0) return "-";
  return std::string(text, strnlen(text, sizeof text));
}
