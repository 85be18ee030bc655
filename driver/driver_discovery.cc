#include "driver/driver_discovery.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "driver/os.h"
#include "driver/proc_devices.h"
#include "mgmt/last_error.h"

namespace zt {
namespace {

constexpr int kHighestNode = kControllerSlots - 1;
constexpr const char* kScsiHostDirectory = "/sys/class/scsi_host";
constexpr size_t kVirtualPrefixLength = 5;

std::string nodePath(const char* prefix, int number) {
  char path[kDevicePathBytes];
  std::snprintf(path, sizeof path, "/dev/%s%d", prefix, number);
  return path;
}

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool hidden(const std::string& name) {
  return !name.empty() && name[0] == '.';
}

/// Opens and at once closes a node; true when it opened.
bool nodeOpens(const std::string& path) {
  const int fd = os().open(path.c_str(), O_RDWR);
  if (fd < 0) return false;
  os().close(fd);
  return true;
}

/// Makes `path` a character node (major, minor), replacing whatever else is
/// there. False (OS error recorded) when mknod or unlink fails.
bool ensureCharacterNode(const std::string& path, int major, int minor) {
  struct stat status {};
  if (os().stat(path.c_str(), &status) == 0) {
    if (S_ISCHR(status.st_mode) && static_cast<int>(major(status.st_rdev)) == major &&
        static_cast<int>(minor(status.st_rdev)) == minor)
      return true;
    if (os().unlink(path.c_str()) != 0) {
      failWithOsError(errno);
      return false;
    }
  }
  const dev_t device = makedev(static_cast<unsigned>(major), static_cast<unsigned>(minor));
  if (os().mknod(path.c_str(), S_IFCHR | 0600, device) != 0) {
    failWithOsError(errno);
    return false;
  }
  return true;
}

/// False (OS error recorded, and kept in the table) when the file cannot be read.
bool readProcDevices(DriverTable& table, std::string* text) {
  if (readWholeFile("/proc/devices", text)) return true;
  const int error = errno;
  if (table.procDevicesErrno == 0) table.procDevicesErrno = error;
  failWithOsError(error);
  return false;
}

/// Hosts listed under /proc/scsi/<driver>: each takes the next node that
/// opens, counting down from 254; the counter runs on across hosts.
void assignProcScsiHosts(DriverTable& table, const DriverFamily& family,
                         const std::vector<std::string>& entries) {
  int counter = kHighestNode;
  for (const std::string& entry : entries) {
    if (hidden(entry)) continue;
    const int host = leadingNumber(entry);
    if (host < 0 || host >= kControllerSlots) continue;
    while (counter >= 0) {
      const std::string path = nodePath(family.prefix, counter--);
      if (nodeOpens(path)) {
        recordNode(table, host, path.c_str());
        break;
      }
    }
  }
}

/// True when the host's statistics file names the family's driver.
bool hostBelongsTo(const std::string& entry, const DriverFamily& family) {
  const bool sas = std::strcmp(family.driver, "zw-sas") == 0;
  const std::string statsPath =
      std::string(kScsiHostDirectory) + "/" + entry + (sas ? "/zelto_stats" : "/stats");
  const int fd = os().open(statsPath.c_str(), O_RDONLY);
  if (fd < 0) return false;
  char head[16];
  const ssize_t got = os().read(fd, head, sizeof head);
  os().close(fd);
  if (got <= 0) return false;
  const std::string_view text(head, static_cast<size_t>(got));
  return startsWith(text, family.driver) ||
         (std::strcmp(family.driver, "zw-5xxx") == 0 && startsWith(text, "Driver"));
}

/// Hosts found through sysfs: each accepted host takes the next node that
/// opens, counting up from 0 (down from 254 when the table says so).
void assignSysfsHosts(DriverTable& table, const DriverFamily& family,
                      const std::vector<std::string>& entries) {
  const int step = table.scanDownward ? -1 : 1;
  int counter = table.scanDownward ? kHighestNode : 0;
  for (const std::string& entry : entries) {
    if (hidden(entry) || !hostBelongsTo(entry, family)) continue;
    const int host = entry.size() > 4 ? leadingNumber(std::string_view(entry).substr(4)) : 0;
    if (host < 0 || host >= kControllerSlots) continue;
    while (counter >= 0 && counter <= kHighestNode) {
      const std::string path = nodePath(family.prefix, counter);
      counter += step;
      if (nodeOpens(path)) {
        recordNode(table, host, path.c_str());
        break;
      }
    }
  }
}

/// Step 1 of the virtual-machine procedure: symbolic-link nodes.
void recordLinkedNodes(DriverTable& table, const DriverFamily& family) {
  bool anyLink = false;
  for (int i = 0; i <= kHighestNode && !anyLink; ++i) {
    struct stat status {};
    anyLink =
        os().lstat(nodePath(family.prefix, i).c_str(), &status) == 0 && S_ISLNK(status.st_mode);
  }
  if (!anyLink) return;
  for (int i = 0; i <= kHighestNode; ++i) {
    const std::string path = nodePath(family.prefix, i);
    if (nodeOpens(path)) recordNode(table, i, path.c_str());
  }
}

/// Step 2: one node per /proc/devices line of the prefix, minor 0.
void recordListedVirtualNodes(DriverTable& table, const DriverFamily& family) {
  const std::string procDirectory = std::string("/proc/scsi/") + family.driver;
  struct stat status {};
  if (os().stat(procDirectory.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return;
  std::string devices;
  if (!readProcDevices(table, &devices)) return;
  for (const ProcDevicesLine& line : parseProcDevices(devices)) {
    if (!startsWith(line.name, std::string_view(family.prefix, kVirtualPrefixLength))) continue;
    const std::string path = "/dev/" + std::string(line.name);
    // A driver name must stay a name under /dev and fit a table entry.
    if (line.name.find('/') != std::string_view::npos || path.size() >= kDevicePathBytes) continue;
    if (!ensureCharacterNode(path, leadingNumber(line.number), 0)) return;
    const int fd = os().open(path.c_str(), O_RDWR);
    if (fd < 0) continue;
    recordNode(table, leadingNumber(line.name.substr(kVirtualPrefixLength)), path.c_str());
    os().close(fd);
  }
}

}  // namespace

void recordNode(DriverTable& table, int slot, const char* path) {
  if (slot < 0 || slot >= kControllerSlots) return;
  char* entry = table.devicePath[slot];
  if (std::strncmp(entry, path, kDevicePathBytes) == 0) return;
  if (entry[0] == '\0') ++table.controllerCount;
  std::snprintf(entry, kDevicePathBytes, "%s", path);
}

void discoverPhysical(DriverTable& table, const DriverFamily& family) {
  std::string devices;
  if (!readProcDevices(table, &devices)) return;
  bool found = false;
  int major = 0;
  for (const ProcDevicesLine& line : parseProcDevices(devices)) {
    // "ztavm..." also starts with "zta": a 'v' after the prefix is a VM driver.
    const bool virtualMachine = line.name.size() > 3 && line.name[3] == kVirtualNodeLetter;
    if (startsWith(line.name, family.prefix) && !virtualMachine) {
      major = leadingNumber(line.number);
      found = true;
      break;
    }
  }
  if (!found) {
    failWithApiError(kApiNoController);
    return;
  }
  for (int minor = 0; minor <= kHighestNode; ++minor)
    if (!ensureCharacterNode(nodePath(family.prefix, minor), major, minor)) return;

  std::vector<std::string> entries;
  const std::string procDirectory = std::string("/proc/scsi/") + family.driver;
  if (os().listDirectory(procDirectory.c_str(), &entries) == 0) {
    assignProcScsiHosts(table, family, entries);
  } else if (os().listDirectory(kScsiHostDirectory, &entries) == 0) {
    assignSysfsHosts(table, family, entries);
  } else {
    failWithOsError(errno);
  }
}

void discoverVirtualMachine(DriverTable& table, const DriverFamily& family) {
  recordLinkedNodes(table, family);
  recordListedVirtualNodes(table, family);
}

}  // namespace zt
