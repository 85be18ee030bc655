#include "driver/unit_notification.h"

#include <fcntl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "driver/driver_command.h"
#include "driver/driver_table.h"
#include "driver/os.h"
#include "mgmt/last_error.h"
#include "mgmt/parameter_directory.h"
#include "mgmt/parameter_io.h"

namespace zt {
namespace {

constexpr const char* kScsiControlFile = "/proc/scsi/scsi";
/// Lines of the control file are read up to this length, as the SCSI layer writes them.
constexpr size_t kControlLineLimit = 200;

/// Logical units of the unit: its volume count, 1 when that cannot be read
/// (and always on the legacy family). -1 for architectures that do not notify.
int logicalUnitCount(ObjectId controller, int target) {
  switch (drv_get_arch(controller)) {
    case 3:
      return 1;
    case 4:
    case 6:
    case 7:
    case 8:
    case 10: {
      uint8_t volumes = 0;
      static_assert(sizeof volumes == param::kUnitVolumeCount.size);
      const ParameterAddress count = param::kUnitVolumeCount.at(target);
      if (readParameter(controller, count.table, count.index, sizeof volumes, &volumes) != 0)
        return 1;
      return volumes;
    }
    default:
      return -1;
  }
}

int fail(uint32_t apiCode) {
  failWithApiError(apiCode);
  return -1;
}

/// Writes the whole text in one call; a short write counts as failed.
bool writeText(int fd, const std::string& text) {
  return os().write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

std::string format(const char* pattern, int a, int b, int c = 0) {
  char text[96];
  std::snprintf(text, sizeof text, pattern, a, b, c);
  return text;
}

enum class Listing { kListed, kNotListed, kFailed };

/// Whether the SCSI layer lists host:*:target:lun. kFailed records API error 0x15.
Listing lookUpDevice(int host, int target, int lun) {
  std::string text;
  if (!readWholeFile(kScsiControlFile, &text)) {
    failWithApiError(kApiNotifyFailed);
    return Listing::kFailed;
  }
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, std::min(end - start, kControlLineLimit));
    start = end + 1;
    const size_t found = line.find("Host: scsi");
    if (found == std::string::npos) continue;
    int lineHost = 0, channel = 0, id = 0, lineLun = 0;
    if (std::sscanf(line.c_str() + found, "Host: scsi%d Channel: %d Id: %d Lun: %d", &lineHost,
                    &channel, &id, &lineLun) != 4) {
      failWithApiError(kApiNotifyFailed);
      return Listing::kFailed;
    }
    if (lineHost == host && id == target && lineLun == lun) return Listing::kListed;
  }
  return Listing::kNotListed;
}

/// /proc/scsi/scsi method; `control` is open for writing and closed here.
int notifyThroughControlFile(int control, int host, int target, int luns, int mode) {
  const bool adding = mode == kUnitAdded;
  for (int lun = 0; lun < luns; ++lun) {
    const Listing listing = lookUpDevice(host, target, lun);
    if (listing == Listing::kFailed) {
      os().close(control);
      return -1;
    }
    // Adding stops at the first device already there, removing at the first one gone.
    if ((listing == Listing::kListed) == adding) break;
    const char* pattern =
        adding ? "scsi add-single-device %d 0 %d %d" : "scsi remove-single-device %d 0 %d %d";
    if (!writeText(control, format(pattern, host, target, lun))) {
      os().close(control);
      return fail(adding ? kApiAddDeviceNodeFailed : kApiRemoveDeviceNodeFailed);
    }
  }
  os().close(control);
  return 0;
}

/// sysfs method; `scan` is the host's scan file, open for writing and closed here.
int notifyThroughSysfs(int scan, int host, int target, int luns, int mode) {
  if (mode == kUnitAdded) {
    for (int lun = 0; lun < luns; ++lun) {
      if (!writeText(scan, format("0 %d %d", target, lun))) {
        os().close(scan);
        return fail(kApiAddDeviceNodeFailed);
      }
    }
    os().close(scan);
    return 0;
  }
  os().close(scan);
  for (int lun = 0; lun < luns; ++lun) {
    const std::string path = format("/sys/bus/scsi/devices/%d:0:%d:%d/delete", host, target, lun);
    const int fd = os().open(path.c_str(), O_WRONLY);
    if (fd < 0) return fail(kApiRemoveDeviceNodeFailed);
    const bool written = writeText(fd, "1");
    os().close(fd);
    if (!written) return fail(kApiRemoveDeviceNodeFailed);
  }
  return 0;
}

}  // namespace
}  // namespace zt

using namespace zt;

int drv_notify_unit_change(ObjectId controller, ObjectId unit, int mode) {
  if (drv_is_virtual(controller)) return 0;
  const int host = idController(controller);
  const int target = idByte(unit, kIdUnit);
  const int luns = logicalUnitCount(controller, target);
  if (luns < 0) return -1;
  if (mode != kUnitAdded && mode != kUnitRemoved) return fail(kApiNotifyFailed);

  const int control = os().open(kScsiControlFile, O_WRONLY);
  if (control >= 0) return notifyThroughControlFile(control, host, target, luns, mode);
  const std::string scanPath = format("/sys/class/scsi_host/host%d/scan", host, 0);
  const int scan = os().open(scanPath.c_str(), O_WRONLY);
  if (scan >= 0) return notifyThroughSysfs(scan, host, target, luns, mode);
  return fail(kApiNotifyFailed);
}
