// The driver table: every controller the loaded kernel drivers expose, with
// the device node that reaches it and its architecture code, indexed by
// controller slot (= the SCSI host number). Built once at start-up by a
// static initialiser (drv_init), read afterwards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "mgmt/object_id.h"

namespace zt {

/// Slots 0..254; slot 255 would be the "no controller" id byte.
constexpr int kControllerSlots = 255;
constexpr int kDevicePathBytes = 32;
/// Position in a device path of the letter naming the driver family
/// ('e', 'a', 'n', 'l' in "/dev/zte0" ...); a 'v' after it marks a VM node.
constexpr int kFamilyLetterOffset = 7;
/// hostByDescriptor value of a descriptor that is not a physical `zw-sas` node.
constexpr uint8_t kNoHost = 0xFF;

/// A host that discovery found but could not reach: its node (or the
/// statistics file that says whose host it is) is there and would not open.
struct UnopenedHost {
  std::string path;
  int osError = 0;
};

struct DriverTable {
  bool archMismatch = false;  ///< the machine check failed; the table stays empty
  bool archKnown = false;     ///< every listed controller's architecture was learned
  bool scanDownward = false;  ///< direction of the node search on the sysfs path
  uint32_t controllerCount = 0;
  /// errno of the first failed read of /proc/devices, 0 when every read
  /// worked. Without that file the drivers are unknown: an empty table then
  /// is no proof of an empty machine.
  int procDevicesErrno = 0;
  char devicePath[kControllerSlots][kDevicePathBytes] = {};  ///< "" = no controller
  int32_t archCode[kControllerSlots] = {};
  /// drv_is_virtual's answer once learned: -1 not yet, 0 or 1. Event times
  /// ask it per event; the driver serving a node does not change while the
  /// program runs.
  int8_t virtualDriver[kControllerSlots] = {};
  /// Descriptors opened by drv_open -> slot of a physical `zw-sas` node, else
  /// kNoHost. Keyed by descriptor so any descriptor number is safe.
  std::map<int, uint8_t> hostByDescriptor;
  /// Slot -> the host that could not be reached. Its slot stays empty and no
  /// other node takes its place, so a command naming it fails instead of
  /// reaching another controller.
  std::map<int, UnopenedHost> unopened;
};

DriverTable& driverTable();

/// The controller list record: 255 ids (absent entries all 0xFF), then the count.
#pragma pack(push, 4)
struct ControllerList {
  ObjectId ids[kControllerSlots];
  uint32_t count;
};
#pragma pack(pop)
static_assert(sizeof(ControllerList) == 2044);
static_assert(offsetof(ControllerList, count) == 2040);

}  // namespace zt

/// Builds the table: machine check, node discovery for every driver family,
/// then architecture learning. Runs at start-up; tests may call it again
/// after changing the host.
void drv_init();

/// Fills the caller's record; -1 with API error 0x6A after a failed machine
/// check, and -1 with the operating-system error when no controller was found
/// and /proc/devices could not be read.
int drv_list_controllers(zt::ControllerList* list);

/// Opens the device node of slot = byte 1 of the controller id, read/write.
/// Returns the descriptor, or -1 (operating-system error recorded).
int drv_open(zt::ObjectId controller);

/// 0 when discovery reached the slot's host or found none there; -1 with
/// the operating-system error of the node (or statistics file) that would
/// not open, its path copied to `path` (NUL-terminated, cut to `size`).
int drv_get_open_failure(int slot, char* path, size_t size);

/// 0, or -1 with an operating-system error when close fails.
int drv_close(int fd);

/// Architecture code of the controller (3, 4, 6..10, or -1 for an unknown
/// device); learns every controller's code first while they are not known.
/// -1 when learning fails (the record holds why; archKnown stays clear).
int drv_get_arch(zt::ObjectId controller);

/// True when a virtual-machine driver serves the controller (its
/// compatibility information says so); always false for the legacy family.
/// Asked once per controller; a failed ask is asked again next time.
bool drv_is_virtual(zt::ObjectId controller);
