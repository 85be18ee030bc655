// The machine-readable run modes chosen by a first option: "--json" (every
// report as a JSON document), "--check" (a monitoring-plugin answer and its
// exit status) and "--metrics" (Prometheus text exposition). The text
// reports are left exactly as they are.
#pragma once

#include <string>
#include <vector>

class Shell;

/// Whether `word` is one of the machine-readable options.
bool isMachineOutputOption(const std::string& word);
/// The options, for the completion and the manual.
std::vector<std::string> machineOutputOptions();

/// Runs the mode `words.front()` names with the remaining words (a command,
/// or "-f" and a file for --json) and returns the exit status. Every error
/// is answered in the mode's own form on standard output.
int runMachineOutput(const std::vector<std::string>& words);
