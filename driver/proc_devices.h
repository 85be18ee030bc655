// Reading "/proc/devices": one driver per line, "<major> <name>", under the
// headers "Character devices:" and "Block devices:".
#pragma once

#include <string_view>
#include <vector>

namespace zt {

struct ProcDevicesLine {
  std::string_view number;  ///< first word (the major number on driver lines)
  std::string_view name;    ///< second word
};

/// The first two words of every line that has at least two. Views point into `text`.
std::vector<ProcDevicesLine> parseProcDevices(std::string_view text);

/// The decimal number at the start of `text` as atoi reads it (leading
/// blanks, optional sign, digits; 0 without digits), saturated to the int
/// range instead of overflowing.
int leadingNumber(std::string_view text);

}  // namespace zt
