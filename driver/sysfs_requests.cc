/*
 * Serves the compatibility request and the four event requests of a SCSI host by reading its sysfs
 * attribute files instead of issuing an ioctl. serveFromSysfs sends code 0x101 to a read of the
 * compatibility file and every other code to the event path. The event path reads the whole
 * 256-slot ring and lets selectEvent choose a slot. OS failures are recorded with failWithOsError
 * and returned as -1, while a missing event is reported through header->status with a return of 0.
 */
#include "driver/sysfs_requests.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "driver/os.h"
#include "mgmt/last_error.h"

namespace zt {
namespace {

// Builds "/sys/class/scsi_host/host<N><name>": host 2 and "/zelto_aen_read" give
// "/sys/class/scsi_host/host2/zelto_aen_read".
std::string hostFile(int host, const char* name) {
  char path[96];
  std::snprintf(path, sizeof path, "%s%d%s", "/sys/class/scsi_host/host", host, name);
  return path;
}

/// errno of a call that failed; a short read leaves errno alone, so it counts as EIO.
int failureErrno() {
  // Callers zero errno before each read, so a short read, which sets no errno, is told apart from
  // a failed one.
  return errno != 0 ? errno : EIO;
}

int readCompatibilityFile(int host, void* data, uint32_t dataLength) {
  const int fd = os().open(hostFile(host, "/zelto_compat_info").c_str(), O_RDONLY);
  if (fd < 0) {
    failWithOsError(errno);
    return -1;
  }
  // At most 56 bytes are read, even when the request's data length is 128; a null buffer reads
  // nothing and still succeeds.
  const size_t wanted =
      data != nullptr ? std::min<size_t>(dataLength, sizeof(CompatibilityInfo)) : 0;
  int result = 0;
  errno = 0;
  const ssize_t got = wanted != 0 ? os().read(fd, data, wanted) : 0;
  if (got < 0 || static_cast<size_t>(got) < wanted) {
    failWithOsError(failureErrno());
    result = -1;
  }
  // The close runs even after a failed read, and either failure makes the result -1.
  if (os().close(fd) != 0) {
    failWithOsError(errno);
    result = -1;
  }
  return result;
}

/// Reads the whole ring: chunks of 4096 bytes, each followed by a seek to
/// the offset reached, as the driver's attribute expects.
bool readEventRing(int fd, std::vector<ControllerEvent>* ring) {
  ring->assign(kEventRingSlots, ControllerEvent{});
  auto* bytes = reinterpret_cast<uint8_t*>(ring->data());
  for (size_t offset = 0; offset < kEventRingBytes; offset += kEventRingChunkBytes) {
    errno = 0;
    const ssize_t got = os().read(fd, bytes + offset, kEventRingChunkBytes);
    // Each chunk must come back whole; 28672 ring bytes make exactly 7 chunks of 4096.
    if (got != static_cast<ssize_t>(kEventRingChunkBytes)) {
      failWithOsError(failureErrno());
      return false;
    }
    const off_t reached = static_cast<off_t>(offset + kEventRingChunkBytes);
    errno = 0;
    if (os().lseek(fd, reached, SEEK_SET) != reached) {
      failWithOsError(failureErrno());
      return false;
    }
  }
  return true;
}

int readEvent(int host, RequestHeader* header, void* data, uint32_t dataLength) {
  const int fd = os().open(hostFile(host, "/zelto_aen_read").c_str(), O_RDONLY);
  if (fd < 0) {
    failWithOsError(errno);
    return -1;
  }
  std::vector<ControllerEvent> ring;
  const bool read = readEventRing(fd, &ring);
  os().close(fd);
  if (!read) return -1;

  // For next and previous requests, the first 4 bytes of the caller's data carry the sequence
  // number to step from; with no data it stays 0.
  uint32_t sequence = 0;
  if (data != nullptr && dataLength >= sizeof sequence)
    std::memcpy(&sequence, data, sizeof sequence);
  const int slot = selectEvent(ring.data(), ring.size(), header->requestCode, sequence);
  if (slot < 0) {
    // A missing event is not an OS error: the call returns 0 with status 0x1003, and the data is
    // left untouched.
    header->status = kDriverStatusNoMoreEvents;
    return 0;
  }
  if (data != nullptr)
    std::memcpy(data, &ring[static_cast<size_t>(slot)],
                std::min<size_t>(dataLength, sizeof(ControllerEvent)));
  header->status = kDriverStatusOk;
  return 0;
}

}  // namespace

int selectEvent(const ControllerEvent* ring, size_t slots, uint32_t request, uint32_t sequence) {
  int chosen = -1;
  // Newest starts at 0 and takes any larger number; oldest starts at UINT32_MAX and takes any
  // smaller one. With sequences 5, 0, 3 in slots 0 to 2, newest picks slot 0 and oldest slot 2,
  // and the empty slot 1 is skipped.
  uint32_t best = request == kRequestOldestEvent ? UINT32_MAX : 0;
  for (size_t i = 0; i < slots; ++i) {
    const uint32_t number = ring[i].sequence;
    if (number == 0) continue;
    bool take = false;
    switch (request) {
      case kRequestNewestEvent:
        take = number > best;
        break;
      case kRequestOldestEvent:
        take = number < best;
        break;
      case kRequestNextEvent:
        // Unsigned arithmetic applies: with sequence 0, previous looks for UINT32_MAX.
        take = number == sequence + 1;
        break;
      case kRequestPreviousEvent:
        take = number == sequence - 1;
        break;
      // Any other code returns -1 at the first nonempty slot; an all-empty ring also yields -1.
      default:
        return -1;
    }
    if (!take) continue;
    chosen = static_cast<int>(i);
    best = number;
    // Exact matches stop at the first slot found. The extremes scan every slot, and strict
    // comparisons keep the earlier slot on a tie.
    if (request == kRequestNextEvent || request == kRequestPreviousEvent) break;
  }
  return chosen;
}

int serveFromSysfs(int host, RequestHeader* header, void* data, uint32_t dataLength) {
  if (header->requestCode == kRequestCompatibilityInfo)
    return readCompatibilityFile(host, data, dataLength);
  return readEvent(host, header, data, dataLength);
}

}  // namespace zt
