// "--dry-run" on the command line: the run makes every check and every read
// of its commands and changes nothing (driver/dry_run.h).
#pragma once

#include <string>
#include <vector>

/// Removes "--dry-run" when it is the first word, or the second after
/// "--json", and says whether it was there. Anywhere else it is a word of
/// the command like any other.
bool takeDryRunOption(std::vector<std::string>* words);

/// Printed when nothing but options follows "--dry-run": an interactive
/// run is not offered, as a prompt would not show that nothing changes.
constexpr const char* kDryRunNeedsCommand =
    "Error: --dry-run needs a command or -f and a command file.";
