// Passing a failure of the management interface on to the command layer.
#pragma once

/// Raises the management interface's last-error text, unchanged, as a
/// ZT_Exception. Call right after an operation returned -1.
[[noreturn]] void raiseManagementError();
