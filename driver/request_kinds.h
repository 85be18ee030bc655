// What each request the program hands a kernel driver does: only read, or
// change a controller, a drive or an enclosure (settings, units, firmware,
// the management lock). A dry run sends the first kind and refuses the
// second at the OS seam (driver/dry_run_guard.cc), so the one table here
// decides for every path of the program alike. A request the table does not
// know counts as a change: a new firmware command is refused in a dry run
// until someone has looked at it and written its row.
#pragma once

#include <cstdint>
#include <string>

namespace zt {

enum class RequestEffect { kReads, kChanges };

/// "Any" in a column of the table: the row does not look at that byte.
constexpr int kAnyByte = -1;

/// One row: the ioctl request number, for requests that carry a firmware
/// command packet its byte 0, for SCSI pass-throughs the CDB's byte 0.
struct RequestKind {
  unsigned long request;
  int packetByte0 = kAnyByte;
  int cdbByte0 = kAnyByte;
  RequestEffect effect;
  /// How a refusal names it: "a parameter write".
  const char* name;
};

/// The row that matches the ioctl `request` and its request buffer (laid out
/// as request_layout.h says), or null when no row does.
const RequestKind* findRequestKind(unsigned long request, const void* buffer);

/// Whether the request only reads; false for every request without a row.
bool requestOnlyReads(unsigned long request, const void* buffer);

/// The request as a refusal names it: the row's name and what it addresses
/// ("a parameter write (table 0x0300, index 13)"), or its numbers for one
/// without a row ("request 0x108 with packet byte 0x2A").
std::string describeRequest(unsigned long request, const void* buffer);

}  // namespace zt
