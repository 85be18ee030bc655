// The two procedures that find a driver family's controllers and record
// their device nodes in the driver table.
#pragma once

#include "driver/driver_families.h"
#include "driver/driver_table.h"

namespace zt {

/// Physical families: major number from /proc/devices, nodes 0..254 made
/// or repaired, hosts from /proc/scsi/<driver> or else sysfs.
void discoverPhysical(DriverTable& table, const DriverFamily& family);

/// Virtual-machine families: symbolic-link nodes, and one node per
/// /proc/devices line of the family's prefix.
void discoverVirtualMachine(DriverTable& table, const DriverFamily& family);

/// Records a node in a slot. A slot outside 0..254 is ignored; a node found
/// again for the same slot (the vm40 and vm50 passes share prefixes) counts once.
void recordNode(DriverTable& table, int slot, const char* path);

}  // namespace zt
