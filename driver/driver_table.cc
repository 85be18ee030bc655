#include "driver/driver_table.h"

#include <fcntl.h>
#include <sys/utsname.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "driver/architecture.h"
#include "driver/driver_discovery.h"
#include "driver/os.h"
#include "mgmt/last_error.h"

namespace zt {
namespace {

/// The machine this program was built for, as uname names machines.
#if defined(__x86_64__)
constexpr const char* kBuildArchitecture = "x86_64";
#elif defined(__aarch64__)
constexpr const char* kBuildArchitecture = "aarch64";
#else
constexpr const char* kBuildArchitecture = "unknown";
#endif

/// A 64-bit build must run on a 64-bit kernel of its kind: the request
/// layouts carry pointers of the build's width.
bool machineMatchesBuild(DriverTable& table) {
  struct utsname names {};
  if (os().uname(&names) != 0) return false;
  table.scanDownward = false;
  return std::strcmp(names.machine, "x86_64") != 0 ||
         std::strcmp(kBuildArchitecture, names.machine) == 0;
}

/// Slot of a controller id; kControllerSlots (no slot) when byte 1 is out of range.
int slotOf(ObjectId controller) {
  const int slot = idController(controller);
  return slot < kControllerSlots ? slot : kControllerSlots;
}

}  // namespace

DriverTable& driverTable() {
  static DriverTable table;
  // Discovery runs when the table is first asked for, not before the entry
  // point: a run that reaches no controller (help, a refused word) asks the
  // OS for nothing. drv_init() finds the table here while it fills it.
  static bool discovered = false;
  if (!discovered) {
    discovered = true;
    drv_init();
  }
  return table;
}

}  // namespace zt

using namespace zt;

void drv_init() {
  DriverTable& table = driverTable();
  table.archMismatch = table.archKnown = false;
  table.controllerCount = 0;
  table.procDevicesErrno = 0;
  std::memset(table.devicePath, 0, sizeof table.devicePath);
  for (int32_t& code : table.archCode) code = -1;
  for (int8_t& known : table.virtualDriver) known = -1;
  table.hostByDescriptor.clear();
  table.unopened.clear();
  if (!machineMatchesBuild(table)) {
    table.archMismatch = true;
    return;
  }
  for (const DriverFamily& family : kDriverFamilies) {
    if (family.discovery == Discovery::kPhysical)
      discoverPhysical(table, family);
    else
      discoverVirtualMachine(table, family);
  }
  if (table.controllerCount != 0)
    learnArchitectures(table);
  else if (table.procDevicesErrno != 0)
    failWithOsError(table.procDevicesErrno);
  else
    failWithApiError(kApiNoController);
}

int drv_list_controllers(ControllerList* list) {
  const DriverTable& table = driverTable();
  if (table.archMismatch) {
    failWithApiError(kApiArchitectureMismatch);
    return -1;
  }
  if (table.controllerCount == 0 && table.procDevicesErrno != 0) {
    failWithOsError(table.procDevicesErrno);
    return -1;
  }
  ControllerList filled;
  std::memset(&filled, 0xFF, sizeof filled);
  filled.count = 0;
  for (int slot = 0; slot < kControllerSlots; ++slot)
    if (table.devicePath[slot][0] != '\0')
      filled.ids[filled.count++] = blankIdFor(kTagController, slot);
  std::memcpy(list, &filled, sizeof filled);
  return 0;
}

int drv_open(ObjectId controller) {
  DriverTable& table = driverTable();
  const int slot = slotOf(controller);
  char path[kDevicePathBytes] = "";
  if (slot < kControllerSlots) std::snprintf(path, sizeof path, "%s", table.devicePath[slot]);
  const int fd = os().open(path, O_RDWR);
  if (fd < 0) {
    failWithOsError(errno);
    return -1;
  }
  // Physical `zw-sas` nodes have some requests served from sysfs (driver_command.cc).
  const bool physicalSas = path[kFamilyLetterOffset] == kSasFamilyLetter &&
                           path[kFamilyLetterOffset + 1] != kVirtualNodeLetter;
  table.hostByDescriptor[fd] = physicalSas ? static_cast<uint8_t>(slot) : kNoHost;
  return fd;
}

int drv_get_open_failure(int slot, char* path, size_t size) {
  const auto& unopened = driverTable().unopened;
  const auto found = unopened.find(slot);
  if (found == unopened.end()) return 0;
  if (size > 0) std::snprintf(path, size, "%s", found->second.path.c_str());
  failWithOsError(found->second.osError);
  return -1;
}

int drv_close(int fd) {
  driverTable().hostByDescriptor.erase(fd);
  if (os().close(fd) != 0) {
    failWithOsError(errno);
    return -1;
  }
  return 0;
}

int drv_get_arch(ObjectId controller) {
  DriverTable& table = driverTable();
  const int slot = slotOf(controller);
  if (slot >= kControllerSlots) {
    failWithApiError(kApiInvalidControllerId);
    return -1;
  }
  if (!table.archKnown && learnArchitectures(table) != 0) return -1;
  return table.archCode[slot];
}
