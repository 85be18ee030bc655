/*
 * Implements the management operations that answer without routing. The controller list and the
 * open failures are passed to the driver layer, and the architecture code is read from the driver
 * and narrowed to the known codes. The version is a constant, and the last-error text is copied
 * from the shared record.
 */
#include "mgmt/mgmt_frame.h"

#include <cstring>

using namespace zt;

int mgmt_get_ctl_id_list(ControllerList* list) {
  return drv_list_controllers(list);
}

int mgmt_get_ctl_arch(ObjectId controller, int* architecture) {
  // A non-controller id is refused here, and mgmt_decode_ctl_id has already stored the
  // invalid-controller-id error.
  if (mgmt_decode_ctl_id(controller, nullptr) != 0) return -1;
  const int code = drv_get_arch(controller);
  // -1 is also the code of an unknown device; only a failed learning pass is a failure.
  if (code == -1 && !driverTable().archKnown) return -1;
  // Any code outside 3, 4 and 6..10 (for example 11) is stored as -1, and the call still succeeds.
  switch (code) {
    case 3:
    case 4:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
      *architecture = code;
      break;
    default:
      *architecture = -1;
  }
  return 0;
}

std::vector<int> mgmt_get_unopened_ctl_numbers() {
  std::vector<int> numbers;
  for (const auto& [slot, host] : driverTable().unopened) numbers.push_back(slot);
  return numbers;
}

int mgmt_get_ctl_open_failure(int number, char* path, size_t size) {
  // A number outside the controller slots reports 0, as for a controller that is not there.
  if (number < 0 || number >= kControllerSlots) return 0;
  return drv_get_open_failure(number, path, size);
}

const char* mgmt_get_api_version() {
  return "2.08.00.027";
}

int mgmt_get_last_error_text(LastError* record) {
  // The whole record is copied, so the caller must supply room for sizeof(LastError).
  std::memcpy(record, &lastError(), sizeof(LastError));
  return 0;
}
