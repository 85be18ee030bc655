/*
 * Builds driver requests in heap buffers, issues them by ioctl through os(), copies the answers
 * back and turns failures into the last-error record. drv_legacy_command and drv_command each copy
 * the caller's packet, or header and command area, followed by the data into one zeroed buffer.
 * drv_command first sends event and compatibility requests for descriptors bound to a host in the
 * driver table to the sysfs path. A file-wide counter records every request handed over.
 * drv_is_virtual caches per slot whether a controller's driver is a virtual-machine one.
 */
#include "driver/driver_command.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>

#include "driver/driver_families.h"
#include "driver/driver_table.h"
#include "driver/os.h"
#include "driver/sysfs_requests.h"
#include "mgmt/last_error.h"

namespace zt {
namespace {

// Incremented by both command functions, answered or not, and skipped only for compatibility-info
// requests. Nothing here resets it.
uint64_t requestsHandedOver = 0;

/// One zeroed allocation of the request's exact size; null with API error 7.
std::unique_ptr<uint8_t[]> allocateRequest(size_t bytes) {
  // The trailing () zero-fills, so any byte the caller does not supply, such as reserved fields,
  // goes to the driver as zero.
  std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[bytes]());
  if (!buffer) failWithApiError(kApiMemoryAllocation);
  return buffer;
}

bool servedFromSysfs(int fd, uint32_t requestCode, int* host) {
  // Only request codes from compatibility info up to previous event can come from sysfs; every
  // other code always goes through ioctl.
  if (requestCode < kRequestCompatibilityInfo || requestCode > kRequestPreviousEvent) return false;
  const auto& bound = driverTable().hostByDescriptor;
  const auto found = bound.find(fd);
  // The descriptor must be bound to a real host, not to kNoHost.
  if (found == bound.end() || found->second == kNoHost) return false;
  *host = found->second;
  return true;
}

/// Issues the ioctl, calling again while the driver answers EBUSY or ENOMEM.
int issueWithRetry(int fd, uint32_t requestCode, void* buffer) {
  for (int attempt = 1;; ++attempt) {
    errno = 0;
    const int result = os().ioctl(fd, requestCode, buffer);
    // Returns on the first success, on any error other than EBUSY or ENOMEM, or after
    // kBusyAttempts calls. With 1000 attempts that is at most 999 pauses, 999,000 microseconds,
    // and errno still holds the last call's value for the caller.
    if (result >= 0 || (errno != EBUSY && errno != ENOMEM) || attempt == kBusyAttempts)
      return result;
    os().sleepMicroseconds(kBusyPauseMicroseconds);
  }
}

}  // namespace

void splitErrorDetail(const char (&field)[kErrorDetailBytes], std::string* first,
                      std::string* second) {
  // Without a terminator the first text runs the whole field.
  const size_t firstLength = strnlen(field, kErrorDetailBytes);
  first->assign(field, firstLength);
  second->clear();
  // If the first text and its terminator fill the field, there is no room for a second text. For
  // example, 97 letters plus a NUL in a 98-byte field give 97 + 1 >= 98, so the second text is
  // empty.
  if (firstLength + 1 >= kErrorDetailBytes) return;
  const char* rest = field + firstLength + 1;
  // The limit is the bytes left after the first terminator, so an unterminated second text stops
  // at the end of the field.
  second->assign(rest, strnlen(rest, kErrorDetailBytes - firstLength - 1));
}

}  // namespace zt

using namespace zt;

int drv_legacy_command(int fd, LegacyPacket* packet, void* data, uint32_t dataLength,
                       unsigned long requestCode) {
  ++requestsHandedOver;
  std::unique_ptr<uint8_t[]> buffer = allocateRequest(sizeof(LegacyRequest) + dataLength);
  if (!buffer) return -1;
  std::memcpy(buffer.get() + offsetof(LegacyRequest, dataLength), &dataLength, sizeof dataLength);
  std::memcpy(buffer.get() + offsetof(LegacyRequest, packet), packet, sizeof *packet);
  if (data != nullptr && dataLength != 0)
    std::memcpy(buffer.get() + sizeof(LegacyRequest), data, dataLength);

  errno = 0;
  int result = os().ioctl(fd, requestCode, buffer.get());
  // Saved right after the ioctl so that the copy-back and error calls below cannot change it.
  const int savedErrno = errno;
  std::memcpy(packet, buffer.get() + offsetof(LegacyRequest, packet), sizeof *packet);

  // This is an operating-system error only when the firmware left the status at zero. Result keeps
  // the ioctl's own value here.
  if (result != 0 && packet->status == 0) failWithOsError(savedErrno);
  if (packet->status != 0) {
    result = -1;
    clearLastError();
    // Flags form the high byte and status the low byte: flags 0 and status 0xC4 give 0x00C4.
    const uint32_t code = (static_cast<uint32_t>(packet->flags) << 8) | packet->status;
    recordError(kSourceFirmware | kFamilyLegacy, 0, 0, 0, code, nullptr, nullptr);
  }
  // Data is copied back only on full success; on failure the caller's data is left untouched.
  if (result == 0 && data != nullptr && dataLength != 0)
    std::memcpy(data, buffer.get() + sizeof(LegacyRequest), dataLength);
  return result;
}

int drv_command(int fd, RequestHeader* header, CommandArea* area, void* data, uint32_t dataLength) {
  // Compatibility info only describes the driver, so it is not counted.
  if (header->requestCode != kRequestCompatibilityInfo) ++requestsHandedOver;
  int host = 0;
  if (servedFromSysfs(fd, header->requestCode, &host))
    return serveFromSysfs(host, header, data, dataLength);

  std::unique_ptr<uint8_t[]> buffer = allocateRequest(sizeof(DriverRequest) + dataLength);
  if (!buffer) return -1;
  RequestHeader sentHeader = *header;
  // The caller's length argument always replaces the header's field. A header holding 999 with no
  // data goes out as 0, and the caller sees that in the header copied back.
  sentHeader.dataLength = dataLength;
  std::memcpy(buffer.get() + offsetof(DriverRequest, header), &sentHeader, sizeof sentHeader);
  std::memcpy(buffer.get() + offsetof(DriverRequest, area), area, sizeof *area);
  // Set whatever the caller's area held.
  buffer[offsetof(DriverRequest, area) + offsetof(CommandArea, headerSize)] = kCommandHeaderSize;
  if (data != nullptr && dataLength != 0)
    std::memcpy(buffer.get() + sizeof(DriverRequest), data, dataLength);

  // A driver still busy after every retry is reported as such, not
  // mistaken for an answer in the untouched buffer.
  if (issueWithRetry(fd, header->requestCode, buffer.get()) < 0) {
    failWithOsError(errno);
    return -1;
  }
  std::memcpy(header, buffer.get() + offsetof(DriverRequest, header), sizeof *header);
  // These end-of-events statuses return 0 with only the header copied back; the area and data stay
  // as the caller left them.
  if (header->status == kDriverStatusNoMoreEvents || header->status == kDriverStatusEventsClobbered)
    return 0;
  if (header->status != kDriverStatusOk) {
    clearLastError();
    recordError(kSourceDriver | kFamilyCommandQueue, 0, 0, header->status, 0, nullptr, nullptr);
    return -1;
  }
  std::memcpy(area, buffer.get() + offsetof(DriverRequest, area), sizeof *area);
  // A nonzero status byte in the returned packet is a firmware failure. The area is already copied
  // back so the detail texts can be read, but the data is not.
  if (area->packet[kPacketStatusByte] != 0) {
    std::string first, second;
    splitErrorDetail(area->errorDetail, &first, &second);
    clearLastError();
    recordError(kSourceFirmware | kFamilyCommandQueue, 0, 0, 0, area->firmwareErrorCode,
                first.c_str(), second.c_str());
    return -1;
  }
  if (data != nullptr && dataLength != 0)
    std::memcpy(data, buffer.get() + sizeof(DriverRequest), dataLength);
  return 0;
}

uint64_t drv_request_count() {
  return requestsHandedOver;
}

int drv_get_compat_info(ObjectId controller, void* buffer) {
  const int fd = drv_open(controller);
  if (fd < 0) return -1;
  RequestHeader header{};
  header.requestCode = kRequestCompatibilityInfo;
  CommandArea area{};
  // Goes through drv_command, so a host bound to sysfs answers from sysfs. The descriptor is
  // closed whatever the result.
  const int result = drv_command(fd, &header, &area, buffer, kCompatibilityRequestBytes);
  drv_close(fd);
  return result;
}

bool drv_is_virtual(ObjectId controller) {
  const int slot = idController(controller);
  // A slot outside the table gives false without any request.
  if (slot >= kControllerSlots) return false;
  DriverTable& table = driverTable();
  // Legacy controllers give false without asking the driver.
  if (table.devicePath[slot][kFamilyLetterOffset] == kLegacyFamilyLetter) return false;
  // A negative value means not yet known. A failed ask leaves it negative, so the next call asks
  // again.
  if (table.virtualDriver[slot] < 0) {
    uint8_t info[kCompatibilityRequestBytes] = {};
    if (drv_get_compat_info(controller, info) != 0) return false;
    table.virtualDriver[slot] = info[kVirtualDriverMarkOffset] == kVirtualNodeLetter ? 1 : 0;
  }
  return table.virtualDriver[slot] == 1;
}
