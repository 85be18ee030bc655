// Telling the Linux SCSI layer that a unit appeared or is going away: the
// unit is target T on channel 0 of the controller's SCSI host, one logical
// unit per volume.
#pragma once

#include "mgmt/object_id.h"

namespace zt {

enum UnitChange : int {
  kUnitRemoved = 0,
  kUnitAdded = 1,
};

}  // namespace zt

/// mode: kUnitAdded or kUnitRemoved. Uses /proc/scsi/scsi when it exists,
/// else the sysfs scan and delete files. 0, or -1 with API error 0x15, 0x45
/// or 0x46. Virtual-machine controllers are left alone (0).
int drv_notify_unit_change(zt::ObjectId controller, zt::ObjectId unit, int mode);
