// A dry run: the command makes every check and every read it needs, and
// nothing that could change a controller, a drive or the host leaves the
// process.
#pragma once

/// Whether the running program is a dry run.
bool dryRunActive();

/// Makes the rest of the program a dry run (or not).
void setDryRun(bool on);
