// The "-t SECONDS" of --check: a monitoring engine kills a check that
// overruns its own limit and reports a bare error; answering UNKNOWN first
// names the cause.
#pragma once

#include <string>
#include <vector>

/// Takes the words after --check: none, or "-t" and 1 to 99999 seconds
/// (else raises). Past that time the process writes "ZT UNKNOWN - no answer
/// within N seconds" to standard output and exits with status 3.
void armCheckTimeout(const std::vector<std::string>& words);

/// The answer is written: no timeout any more.
void disarmCheckTimeout();
