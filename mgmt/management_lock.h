// The controller's management lock, which the driver grants to one client
// at a time. Settings that read a parameter, change bits in it and write it
// back hold it for the whole sequence, so two administrators cannot undo
// each other's change.
#pragma once

#include <cstdint>
#include <functional>

#include "mgmt/object_id.h"

namespace zt {

constexpr int kLockAttempts = 10;
constexpr unsigned kLockAttemptPauseSeconds = 1;

/// Takes the lock (up to ten attempts one second apart: request 0x106, or
/// on architecture 10 a write of timeout / 10 to table 0x403, index 61),
/// runs `body`, and releases the lock again on success and failure alike.
/// When the lock cannot be taken, `body` does not run and the last
/// attempt's error stands. A failed release changes neither the result nor
/// the last-error record; a lock this call did not take is never released.
int withManagementLock(ObjectId controller, uint32_t timeout, const std::function<int()>& body);

}  // namespace zt
