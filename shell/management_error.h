// Passing a failure of the management interface on to the command layer.
#pragma once

#include <string>

#include "shell/zt_exception.h"

/// The management interface's last failure as a ZT_Exception: its
/// last-error text, unchanged, and the code of the layer that failed.
ZT_Exception managementError();

/// Raises the management interface's last-error text, unchanged, as a
/// ZT_Exception. Call right after an operation returned -1.
[[noreturn]] void raiseManagementError();

/// The management interface's last-error text, for reports that show a
/// failure and go on.
std::string managementErrorText();
