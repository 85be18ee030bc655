// A dry run: the command makes every check and every read it needs, and
// nothing that could change a controller, a drive or the host leaves the
// process. The command layer prints each action it would take instead of
// taking it (objects/action_runner.h); the OS seam (driver/os.h) refuses
// any request that changes state all the same, so a path that forgot to
// ask is caught instead of obeyed.
#pragma once

#include <string>

/// Whether the running program is a dry run.
bool dryRunActive();

/// Makes the rest of the program a dry run (or not).
void setDryRun(bool on);

/// Exit status of a run that a dry run stopped for trying to change
/// something: a fault of the program, unlike status 1 (the command itself
/// would fail).
constexpr int kDryRunBreachStatus = 70;

/// Reports "internal error: a dry run tried to send <what>" on standard
/// error, standard output flushed first, and ends the process with
/// kDryRunBreachStatus at once: nothing is saved or written on the way out.
[[noreturn]] void refuseInDryRun(const std::string& what);
