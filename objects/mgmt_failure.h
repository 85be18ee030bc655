// How the command layer turns a failed management-interface call into its
// exception: the interface's last-error text, passed on unchanged.
#pragma once

#include <string>

#include "shell/zt_exception.h"

/// The API code of the last-error record (0 when the API reported nothing).
unsigned mgmtErrorApiCode();

/// The exception for the last failure of the management interface.
ZT_Exception mgmtError();

/// Throws mgmtError() unless `result` is 0, the interface's success.
inline void mgmtCheck(int result) {
  if (result != 0) throw mgmtError();
}

/// The error's printable text and a newline on standard error, for the
/// reports that go on after a failed read.
void reportOnStandardError(const ZT_Exception& error);

/// One "Warning: ..." line for each thing a change that was made could not
/// do after it (read back what it made, tell the operating system).
void printFollowUpWarnings();
