// The operations the shell runs on every controller in turn, and the one
// refusal of the controller requests whose areas are not built yet. An area
// that is built replaces the refusal in its row (controller_tasks.cc) or in
// its command word's row (controller_commands.cc).
#pragma once

#include <string>

#include "objects/report_table.h"

class Controller;

enum class ShellTask {
  kEvents,
  kEventsReverse,
  kDiag,
  kRebuildSchedule,
  kVerifySchedule,
  kSelftestSchedule,
  kFlush,   ///< the controller's "flush" with no further words
  kCommit,  ///< the controller's "commit" with no further words
  kRescan,  ///< rescan and tell the operating system about the units found
  kRescanNoScan,
};

void runShellTask(Controller& controller, ShellTask task);

/// Loads firmware from `file` (as typed); `showWarning` is false for every
/// controller but the first of a shell-wide update.
void updateFirmware(Controller& controller, const std::string& file, bool force,
                    bool showWarning);

/// Raises error 24: an operation this controller does not carry out (or
/// whose area is not built yet).
[[noreturn]] void refuseControllerOperation();

/// The controller's events (controller_events.cc): the newer families list
/// their log under a header, oldest first or (Reverse) newest first; the
/// oldest series empties its queue, newest first or (Reverse) as read.
void showControllerEvents(Controller& controller);
void showControllerEventsReverse(Controller& controller);
/// The event log's table, its message column titled `messageTitle` (the
/// shell-wide list heads it "Alarm Message" over the same rows).
TableLayout eventTable(const char* messageTitle);
