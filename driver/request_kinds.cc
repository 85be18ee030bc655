/*
 * Classifies each driver request the program sends as read-only or state-changing and names it for
 * messages; the dry-run guard asks requestOnlyReads before an ioctl and takes its refusal text
 * from describeRequest. A request is matched by its code, then for firmware commands by the
 * packet's byte 0, then for SCSI pass-through by the CDB's byte 0, and the first matching row
 * wins. A request no row matches counts as a change, so a new request kind needs a row here or dry
 * runs refuse it. packetOf and dataOf hide the different legacy and newer layouts.
 */
#include "driver/request_kinds.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "driver/request_layout.h"
#include "mgmt/command_packet.h"
#include "mgmt/controller_image.h"
#include "mgmt/firmware_command.h"
#include "mgmt/legacy_packet.h"
#include "mgmt/scsi_pass_through_packet.h"

namespace zt {
namespace {

using enum RequestEffect;

// Every request the program sends, and whether it only reads. Reads include
// the event requests of both families even though the oldest series hands
// each event out once: fetching is how its events are shown, and no setting
// or data changes with it.
constexpr RequestKind kRequestKinds[] = {
    // Command-queue family: the request code alone says what it is...
    {.request = kRequestCompatibilityInfo, .effect = kReads, .name = "a compatibility read"},
    {.request = kRequestNewestEvent, .effect = kReads, .name = "an event read"},
    {.request = kRequestOldestEvent, .effect = kReads, .name = "an event read"},
    {.request = kRequestNextEvent, .effect = kReads, .name = "an event read"},
    {.request = kRequestPreviousEvent, .effect = kReads, .name = "an event read"},
    {.request = kRequestTakeLock, .effect = kChanges, .name = "a management lock request"},
    {.request = kRequestReleaseLock, .effect = kChanges, .name = "a management lock release"},
    // ...except the firmware command, which the packet's byte 0 names...
    {kRequestFirmwareCommand, kCommandReadParameter, kAnyByte, kReads, "a parameter read"},
    {kRequestFirmwareCommand, kCommandWriteParameter, kAnyByte, kChanges, "a parameter write"},
    {kRequestFirmwareCommand, kCommandCreateUnit, kAnyByte, kChanges, "a unit creation"},
    {kRequestFirmwareCommand, kCommandReconfigureUnit, kAnyByte, kChanges,
     "a unit migration or split"},
    {kRequestFirmwareCommand, kCommandDeleteUnit, kAnyByte, kChanges,
     "a unit deletion, export or removal"},
    {kRequestFirmwareCommand, kCommandVerifyUnit, kAnyByte, kChanges, "a verify start or stop"},
    {kRequestFirmwareCommand, kCommandRebuildJoin, kAnyByte, kChanges, "a rebuild drive join"},
    {kRequestFirmwareCommand, kCommandRebuildStart, kAnyByte, kChanges,
     "a rebuild or task control"},
    {kRequestFirmwareCommand, kCommandFlushUnit, kAnyByte, kChanges, "a cache flush"},
    {kRequestFirmwareCommand, kCommandRescanPorts, kAnyByte, kChanges, "a port rescan"},
    {kRequestFirmwareCommand, kCommandImportUnits, kAnyByte, kChanges, "a unit import"},
    {kRequestFirmwareCommand, kCommandRemoveDrive, kAnyByte, kChanges, "a drive removal"},
    {kRequestFirmwareCommand, kCommandDownloadPiece, kAnyByte, kChanges,
     "a firmware image download"},
    // ...and a SCSI pass-through, which its CDB names.
    {kRequestFirmwareCommand, kCommandScsiPassThrough, kScsiInquiry, kReads, "a SCSI inquiry"},
    {kRequestFirmwareCommand, kCommandScsiPassThrough, kScsiReceiveDiagnosticResults, kReads,
     "a diagnostic page read"},
    {kRequestFirmwareCommand, kCommandScsiPassThrough, kScsiReadBuffer, kReads, "a buffer read"},
    {kRequestFirmwareCommand, kCommandScsiPassThrough, kScsiSendDiagnostic, kChanges,
     "a diagnostic page write"},
    {kRequestFirmwareCommand, kCommandScsiPassThrough, kScsiWriteBuffer, kChanges,
     "a buffer or microcode write"},
    // The oldest series: one request for events, one for every command.
    {.request = kLegacyRequestEvent, .effect = kReads, .name = "an event fetch"},
    {kLegacyRequestCommand, kLegacyReadParameter, kAnyByte, kReads, "a parameter read"},
    {kLegacyRequestCommand, kLegacyWriteParameter, kAnyByte, kChanges, "a parameter write"},
    {kLegacyRequestCommand, kLegacyCreateUnit, kAnyByte, kChanges, "a unit creation"},
    {kLegacyRequestCommand, kLegacyDeleteUnit, kAnyByte, kChanges, "a unit deletion or removal"},
    {kLegacyRequestCommand, kLegacyVerify, kAnyByte, kChanges, "a verify start or stop"},
    {kLegacyRequestCommand, kLegacyRebuild, kAnyByte, kChanges, "a rebuild"},
    {kLegacyRequestCommand, kLegacyTaskControl, kAnyByte, kChanges, "a task control"},
    {kLegacyRequestCommand, kLegacyFlush, kAnyByte, kChanges, "a cache flush"},
    {kLegacyRequestCommand, kLegacyRescanPorts, kAnyByte, kChanges, "a port rescan"},
    {kLegacyRequestCommand, kLegacyImport, kAnyByte, kChanges, "a unit import"},
    {kLegacyRequestCommand, kLegacyRemoveDrive, kAnyByte, kChanges, "a drive removal"},
    {kLegacyRequestCommand, kLegacyDownload, kAnyByte, kChanges, "a firmware image download"},
};

// The two legacy codes; every other request uses the DriverRequest layout.
bool isLegacy(unsigned long request) {
  return request == kLegacyRequestEvent || request == kLegacyRequestCommand;
}

/// The firmware command packet inside the request buffer.
const uint8_t* packetOf(unsigned long request, const void* buffer) {
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  // Legacy requests hold the packet in LegacyRequest; the newer layout nests it in the command
  // area.
  return isLegacy(request) ? bytes + offsetof(LegacyRequest, packet)
                           : bytes + offsetof(DriverRequest, area) + offsetof(CommandArea, packet);
}

/// The data that follows the fixed part, and its length.
const uint8_t* dataOf(unsigned long request, const void* buffer, uint32_t* length) {
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  if (isLegacy(request)) {
    // memcpy reads the 32-bit length out of a byte buffer without alignment or aliasing trouble.
    std::memcpy(length, bytes + offsetof(LegacyRequest, dataLength), sizeof *length);
    // The data begins right after the fixed part, and the length counts only that data.
    return bytes + sizeof(LegacyRequest);
  }
  std::memcpy(length, bytes + offsetof(DriverRequest, header) + offsetof(RequestHeader, dataLength),
              sizeof *length);
  return bytes + sizeof(DriverRequest);
}

// Only these two codes carry a packet; event, lock and compatibility requests are told apart by
// code alone.
bool carriesPacket(unsigned long request) {
  return request == kRequestFirmwareCommand || request == kLegacyRequestCommand;
}

bool rowMatches(const RequestKind& row, unsigned long request, const uint8_t* packet) {
  if (row.request != request) return false;
  if (row.packetByte0 == kAnyByte) return true;
  // A null packet (no buffer, or a request without one) never matches a row needing a packet byte,
  // so such a request falls through as unknown.
  if (packet == nullptr || packet[0] != row.packetByte0) return false;
  // For pass-through rows the CDB's operation code decides: an inquiry reads, a write buffer
  // changes.
  return row.cdbByte0 == kAnyByte ||
         packet[offsetof(ScsiPassThroughPacket, cdb)] == static_cast<uint8_t>(row.cdbByte0);
}

/// " (table 0x0300, index 13)" for a parameter command with its block, else "".
std::string parameterDetail(unsigned long request, const void* buffer, const uint8_t* packet) {
  // Only parameter reads and writes get a detail; any other packet gets an empty string.
  if (packet[0] != kCommandReadParameter && packet[0] != kCommandWriteParameter) return {};
  uint32_t length = 0;
  const uint8_t* data = dataOf(request, buffer, &length);
  unsigned table = 0, index = 0;
  if (isLegacy(request)) {
    LegacyParameterHeader head{};
    // A declared data length shorter than the header means there is no block to read, so no detail
    // is added.
    if (length < sizeof head) return {};
    std::memcpy(&head, data, sizeof head);
    table = head.table;
    index = head.index;
  } else {
    ParameterBlockHeader head{};
    if (length < sizeof head) return {};
    std::memcpy(&head, data, sizeof head);
    // The flag bit is masked off so only the table number prints; the guard test's block prints "
    // (table 0x0301, index 13)".
    table = head.table & ~kParameterTableFlag;
    index = head.index;
  }
  char text[48];
  std::snprintf(text, sizeof text, " (table 0x%04X, index %u)", table, index);
  return text;
}

}  // namespace

const RequestKind* findRequestKind(unsigned long request, const void* buffer) {
  const uint8_t* packet =
      carriesPacket(request) && buffer != nullptr ? packetOf(request, buffer) : nullptr;
  // Row order matters: the first matching row is returned.
  for (const RequestKind& row : kRequestKinds)
    if (rowMatches(row, request, packet)) return &row;
  return nullptr;
}

bool requestOnlyReads(unsigned long request, const void* buffer) {
  const RequestKind* kind = findRequestKind(request, buffer);
  // Unlisted requests are not reads, so the guard refuses anything the table does not name.
  return kind != nullptr && kind->effect == RequestEffect::kReads;
}

std::string describeRequest(unsigned long request, const void* buffer) {
  const uint8_t* packet =
      carriesPacket(request) && buffer != nullptr ? packetOf(request, buffer) : nullptr;
  const RequestKind* kind = findRequestKind(request, buffer);
  char text[96];
  if (kind == nullptr) {
    // An unlisted newer pass-through is named by its SCSI operation code, another unlisted command
    // by its packet byte, anything else by the request code in hex.
    if (packet != nullptr && packet[0] == kCommandScsiPassThrough && !isLegacy(request))
      std::snprintf(text, sizeof text, "request 0x%lX with SCSI operation 0x%02X", request,
                    packet[offsetof(ScsiPassThroughPacket, cdb)]);
    else if (packet != nullptr)
      std::snprintf(text, sizeof text, "request 0x%lX with packet byte 0x%02X", request, packet[0]);
    else
      std::snprintf(text, sizeof text, "request 0x%lX", request);
    return text;
  }
  // A listed request uses its row's name, with table and index appended for parameter commands,
  // e.g. "a parameter write (table 0x0301, index 13)".
  return kind->name + (packet != nullptr ? parameterDetail(request, buffer, packet) : "");
}

}  // namespace zt
