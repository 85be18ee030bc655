// Passing requests to a controller's kernel driver: one ioctl on the open
// device node per request, or, for some requests of physical `zw-sas`
// hosts, a read of the driver's sysfs attribute files. Failures are
// translated into the last-error record.
#pragma once

#include <cstdint>
#include <string>

#include "driver/request_layout.h"
#include "mgmt/object_id.h"

/// Legacy family: wraps the 512-byte packet (in/out) and the data in a
/// LegacyRequest and issues `requestCode` (0x1F or 0x1C). 0 on success; -1
/// for firmware and allocation failures; the ioctl result when the ioctl
/// failed. The packet is always copied back so callers can read its status.
int drv_legacy_command(int fd, zt::LegacyPacket* packet, void* data, uint32_t dataLength,
                       unsigned long requestCode);

/// Command-queue families: wraps header, command area and data in a
/// DriverRequest and issues header->requestCode. 0 or -1. Header statuses
/// 0x1003/0x1004 return 0 with only the header copied back.
int drv_command(int fd, zt::RequestHeader* header, zt::CommandArea* area, void* data,
                uint32_t dataLength);

/// Requests handed to a driver so far (drv_command and drv_legacy_command
/// calls, answered or not), leaving out the compatibility information,
/// which only describes the driver. A cache of answers compares it with
/// what it saw last to notice any request it did not send itself.
uint64_t drv_request_count();

/// Opens the controller, reads its CompatibilityInfo into a 128-byte buffer
/// (request 0x101), closes it. 0 or -1.
int drv_get_compat_info(zt::ObjectId controller, void* buffer);

namespace zt {

/// EBUSY/ENOMEM answers are retried this many calls in all, 1 ms apart.
constexpr int kBusyAttempts = 1000;
constexpr unsigned kBusyPauseMicroseconds = 1000;

/// Splits the firmware's error detail field into its two texts; neither
/// reads past the field, whether or not the firmware terminated them.
void splitErrorDetail(const char (&field)[kErrorDetailBytes], std::string* first,
                      std::string* second);

}  // namespace zt
