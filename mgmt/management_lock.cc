/*
 * Runs a caller's body while holding the controller's management lock. withManagementLock picks
 * the lock method from the controller's architecture: architecture 10 writes a lock time to a
 * parameter, and the others send take and release requests through a driver handle. takeLock
 * retries until an attempt returns 0, and the body runs only after that. releaseLock always
 * follows the body and keeps the last-error record the body left.
 */
#include "mgmt/management_lock.h"

#include "driver/driver_command.h"
#include "driver/driver_table.h"
#include "driver/os.h"
#include "mgmt/last_error.h"
#include "mgmt/parameter_directory.h"
#include "mgmt/parameter_io.h"

namespace zt {
namespace {

constexpr int kParameterLockArchitecture = 10;

int lockRequest(int fd, uint32_t request, uint32_t timeout) {
  RequestHeader header{};
  header.requestCode = request;
  CommandArea area{};
  LockRequestData data{};
  data.timeout = timeout;
  // Returns the driver's status unchanged; takeLock treats 0 as granted and anything else as a
  // reason to retry.
  return drv_command(fd, &header, &area, &data, sizeof data);
}

int writeLockTime(ObjectId controller, uint32_t value) {
  // Architecture 10 takes the lock by writing its time to a parameter.
  static_assert(sizeof value == param::kLockTime.size);
  return writeParameter(controller, param::kLockTime.table, param::kLockTime.index, sizeof value,
                        &value);
}

int takeLock(ObjectId controller, bool byParameter, uint32_t timeout) {
  int fd = -1;
  if (!byParameter) {
    fd = drv_open(controller);
    if (fd < 0) return -1;
  }
  int result = -1;
  for (int attempt = 0; attempt < kLockAttempts && result != 0; ++attempt) {
    if (attempt > 0) os().sleepSeconds(kLockAttemptPauseSeconds);
    // The parameter holds a tenth of the timeout, so a timeout of 5000 writes 500. On the request
    // path, the handle opened above serves every attempt and is closed once after the loop.
    result = byParameter ? writeLockTime(controller, timeout / 10)
                         : lockRequest(fd, kRequestTakeLock, timeout);
  }
  if (fd >= 0) drv_close(fd);
  return result;
}

void releaseLock(ObjectId controller, bool byParameter) {
  // The caller's outcome, and what the record says about it, stand.
  const LastError saved = lastError();
  if (byParameter) {
    writeLockTime(controller, 0);
  } else {
    const int fd = drv_open(controller);
    if (fd >= 0) {
      lockRequest(fd, kRequestReleaseLock, 0);
      drv_close(fd);
    }
  }
  // Anything the release wrote into the record is discarded here, and the release's own status is
  // ignored as well.
  lastError() = saved;
}

}  // namespace

int withManagementLock(ObjectId controller, uint32_t timeout, const std::function<int()>& body) {
  // Both the architecture check and the lock use the id built from the controller part of
  // `controller`.
  const ObjectId controllerId = blankIdFor(kTagController, idController(controller));
  const bool byParameter = drv_get_arch(controllerId) == kParameterLockArchitecture;
  if (takeLock(controllerId, byParameter, timeout) != 0) return -1;
  const int result = body();
  releaseLock(controllerId, byParameter);
  return result;
}

}  // namespace zt
