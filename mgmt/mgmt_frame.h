// Management-interface operations that do not route: the controller list,
// the architecture code, the interface version and the last-error record.
// (The id builders and decoders are in object_id.h.)
#pragma once

#include <cstddef>
#include <vector>

#include "driver/driver_table.h"
#include "mgmt/last_error.h"
#include "mgmt/object_id.h"

/// Fills the controller list record (255 ids, absent ones all 0xFF, then the count).
int mgmt_get_ctl_id_list(zt::ControllerList* list);

/// Stores the controller's architecture code: 3, 4, 6..10, or -1 for any
/// other. Fails (-1, record filled) for an id that is not a controller id and
/// when the codes could not be learned.
int mgmt_get_ctl_arch(zt::ObjectId controller, int* architecture);

/// Every controller number whose controller the drivers have but could not
/// be reached (its device node would not open), in ascending order.
std::vector<int> mgmt_get_unopened_ctl_numbers();

/// 0 when the controller numbered `number` was reached or is not there;
/// -1, with the operating-system error recorded and the file that would
/// not open in `path`, when it is there and could not be reached.
int mgmt_get_ctl_open_failure(int number, char* path, size_t size);

/// "2.08.00.027".
const char* mgmt_get_api_version();

/// Copies the 1176-byte last-error record to the caller.
int mgmt_get_last_error_text(zt::LastError* record);
