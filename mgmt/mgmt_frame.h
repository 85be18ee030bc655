// Management-interface operations that do not route: the controller list,
// the architecture code, the interface version and the last-error record.
// (The id builders and decoders are in object_id.h.)
#pragma once

#include "driver/driver_table.h"
#include "mgmt/last_error.h"
#include "mgmt/object_id.h"

/// Fills the controller list record (255 ids, absent ones all 0xFF, then the count).
int mgmt_get_ctl_id_list(zt::ControllerList* list);

/// Stores the controller's architecture code: 3, 4, 6..10, or -1 for any
/// other. Fails (-1, record filled) for an id that is not a controller id and
/// when the codes could not be learned.
int mgmt_get_ctl_arch(zt::ObjectId controller, int* architecture);

/// "2.08.00.027".
const char* mgmt_get_api_version();

/// Copies the 1176-byte last-error record to the caller.
int mgmt_get_last_error_text(zt::LastError* record);
