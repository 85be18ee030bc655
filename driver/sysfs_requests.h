// The `zw-sas` driver serves the compatibility and event requests of its
// physical hosts through sysfs attribute files instead of ioctl.
#pragma once

#include <cstddef>
#include <cstdint>

#include "driver/request_layout.h"

namespace zt {

/// Serves request 0x101..0x105 for SCSI host `host`. 0 or -1 (OS error).
/// Event requests set header->status to 0, or 0x1003 when no event matches.
int serveFromSysfs(int host, RequestHeader* header, void* data, uint32_t dataLength);

/// The ring slot a request selects, or -1: 0x102 the greatest sequence
/// number, 0x103 the smallest nonzero one, 0x104/0x105 the one following /
/// preceding `sequence`. Empty slots (sequence 0) are never selected.
int selectEvent(const ControllerEvent* ring, size_t slots, uint32_t request, uint32_t sequence);

}  // namespace zt
