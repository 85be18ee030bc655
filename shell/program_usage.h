// "--help" and "--version": what an administrator tries first. They answer
// before anything else starts (no root check, no controller, no system
// file), print to standard output and exit 0. The shell's own "help" is a
// command and stays one.
#pragma once

#include <ostream>
#include <string>

/// Whether `word` is "--help" or "--version".
bool isProgramUsageOption(const std::string& word);

/// Prints the usage (for "--help") or the version line (for "--version")
/// under the name the program was started as.
void printProgramUsage(const std::string& option, const std::string& program, std::ostream& out);
