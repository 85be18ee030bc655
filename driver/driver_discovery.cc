#include "driver/driver_discovery.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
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

/// Opens and at once closes a node; 0 when it opened, else the errno.
int openError(const std::string& path) {
  const int fd = os().open(path.c_str(), O_RDWR);
  if (fd < 0) return errno;
  os().close(fd);
  return 0;
}

/// An open that says no device is behind the node (the driver has no
/// controller at that minor) passes the node over. Any other failure
/// (EACCES, EBUSY, EINTR, EIO, ...) comes from a controller that is there
/// and cannot be reached now: that node stays its host's, or the next
/// host would be bound to a controller that is not its own.
bool noDeviceBehind(int error) {
  return error == ENXIO || error == ENODEV || error == ENOENT;
}

void recordUnopened(DriverTable& table, int slot, const std::string& path, int error) {
  if (slot < 0 || slot >= kControllerSlots || table.devicePath[slot][0] != '\0') return;
  table.unopened[slot] = UnopenedHost{path, error};
}

/// The walk of one family's nodes, one host after the other.
struct NodeWalk {
  int counter;
  int step;
  /// A node was handed out: the controllers' nodes are numbered without
  /// gaps, so from here on even a node with no device behind it is the
  /// next host's (reported, not passed over to the node after it).
  bool started = false;
};

/// Walks to the next node that is not missing and hands it to `host`:
/// recorded when it opens, else the host is recorded as unopened with the
/// node's error. With `unreachable` set the host cannot be reached whatever
/// the node does (its statistics file failed): the node is only passed so
/// the next host gets its own.
void claimNextNode(DriverTable& table, const DriverFamily& family, int host, NodeWalk* walk,
                   const UnopenedHost* unreachable = nullptr) {
  while (walk->counter >= 0 && walk->counter <= kHighestNode) {
    const std::string path = nodePath(family.prefix, walk->counter);
    walk->counter += walk->step;
    const int error = openError(path);
    if (error != 0 && noDeviceBehind(error) && !walk->started) continue;
    walk->started = true;
    if (unreachable != nullptr)
      recordUnopened(table, host, unreachable->path, unreachable->osError);
    else if (error == 0)
      recordNode(table, host, path.c_str());
    else
      recordUnopened(table, host, path, error);
    return;
  }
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
  NodeWalk walk{kHighestNode, -1};
  for (const std::string& entry : entries) {
    if (hidden(entry)) continue;
    const int host = leadingNumber(entry);
    if (host < 0 || host >= kControllerSlots) continue;
    claimNextNode(table, family, host, &walk);
  }
}

enum class Ownership { kOurs, kNotOurs, kUnknown };

/// Whether the host's statistics file names the family's driver; kUnknown
/// (the file and errno in `failure`) when the file is there but cannot be read.
Ownership hostOwnership(const std::string& entry, const DriverFamily& family,
                        UnopenedHost* failure) {
  const bool sas = std::strcmp(family.driver, "zw-sas") == 0;
  const std::string statsPath =
      std::string(kScsiHostDirectory) + "/" + entry + (sas ? "/zelto_stats" : "/stats");
  const int fd = os().open(statsPath.c_str(), O_RDONLY);
  if (fd < 0) {
    if (errno == ENOENT) return Ownership::kNotOurs;
    *failure = UnopenedHost{statsPath, errno};
    return Ownership::kUnknown;
  }
  char head[16];
  const ssize_t got = os().read(fd, head, sizeof head);
  const int readErrno = errno;
  os().close(fd);
  if (got < 0) {
    *failure = UnopenedHost{statsPath, readErrno};
    return Ownership::kUnknown;
  }
  if (got == 0) return Ownership::kNotOurs;
  const std::string_view text(head, static_cast<size_t>(got));
  return startsWith(text, family.driver) ||
                 (std::strcmp(family.driver, "zw-5xxx") == 0 && startsWith(text, "Driver"))
             ? Ownership::kOurs
             : Ownership::kNotOurs;
}

/// Hosts found through sysfs: each accepted host takes the next node that
/// opens, counting up from 0 (down from 254 when the table says so).
void assignSysfsHosts(DriverTable& table, const DriverFamily& family,
                      const std::vector<std::string>& entries) {
  const bool sas = std::strcmp(family.driver, "zw-sas") == 0;
  NodeWalk walk{table.scanDownward ? kHighestNode : 0, table.scanDownward ? -1 : 1};
  // Once a host of unknown driver was met, which node each later host
  // would take cannot be told: they are reported, not guessed.
  std::optional<UnopenedHost> stopped;
  for (const std::string& entry : entries) {
    if (hidden(entry)) continue;
    UnopenedHost failure;
    const Ownership ownership = hostOwnership(entry, family, &failure);
    if (ownership == Ownership::kNotOurs) continue;
    const int host = entry.size() > 4 ? leadingNumber(std::string_view(entry).substr(4)) : 0;
    if (host < 0 || host >= kControllerSlots) continue;
    if (ownership == Ownership::kUnknown && !stopped) {
      // A zelto_stats file is only the family's own driver's: the host is
      // ours and passes its node. A plain stats file could be any driver's.
      if (sas) {
        claimNextNode(table, family, host, &walk, &failure);
        continue;
      }
      stopped = failure;
    }
    if (stopped)
      recordUnopened(table, host, stopped->path, stopped->osError);
    else
      claimNextNode(table, family, host, &walk);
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
    const int error = openError(path);
    if (error == 0)
      recordNode(table, i, path.c_str());
    else if (!noDeviceBehind(error))
      recordUnopened(table, i, path, error);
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
    const int slot = leadingNumber(line.name.substr(kVirtualPrefixLength));
    const int error = openError(path);
    if (error == 0)
      recordNode(table, slot, path.c_str());
    else if (!noDeviceBehind(error))
      recordUnopened(table, slot, path, error);
  }
}

}  // namespace

void recordNode(DriverTable& table, int slot, const char* path) {
  if (slot < 0 || slot >= kControllerSlots) return;
  char* entry = table.devicePath[slot];
  if (std::strncmp(entry, path, kDevicePathBytes) == 0) return;
  if (entry[0] == '\0') ++table.controllerCount;
  std::snprintf(entry, kDevicePathBytes, "%s", path);
  table.unopened.erase(slot);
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
