// MainBackEnd: the unit, drive and phy values that the unit, port and phy
// reports need beyond the plain parameters, and taking a drive offline.
#include <algorithm>
#include <vector>

#include "mgmt/back_end_support.h"
#include "mgmt/directory_io.h"
#include "mgmt/firmware_command.h"
#include "mgmt/last_error.h"
#include "mgmt/main_back_end.h"
#include "mgmt/parameter_directory.h"

namespace zt {
namespace {

constexpr uint16_t kPortStatusIndex = 3;
constexpr uint16_t kDriveUnitIndex = 11;
constexpr uint16_t kDriveEnclosureIndex = 30;
constexpr uint16_t kDriveSlotIndex = 31;
constexpr uint16_t kPhyLinkLimitIndex = 3;
constexpr uint8_t kDrivePresent = 0x80;
constexpr int kNoUnit = 0xFF;

/// A RAID-6 unit of this system always keeps two parity drives.
constexpr int kRaid6ParityDrives = 2;

/// The link limit code for 6.0 Gb/s, which only architecture 10 sets.
constexpr int kLimit6Gbps = 4;

enum ReportApiError : uint32_t {
  kApiFailedToRemoveDrive = 0x14,
  kApiPortEmpty = 0x2E,
  kApiPortBusy = 0x2F,
  kApiNotConnectedToSlot = 0x65,
  kApiInvalidPhyId = 0x78,
  kApiLinkSpeedNotSupported = 0x86,
};

int checkPhyId(ObjectId id, int* phy) {
  const int number = idByte(id, kIdPort);
  if (idTag(id) != kTagPhy || number >= kParameterPorts) return failWith(kApiInvalidPhyId);
  *phy = number;
  return 0;
}

uint16_t driveTable(int port) {
  return static_cast<uint16_t>(kTableDriveBase + port);
}

}  // namespace

// ------------------------------------------------- back ends without them

int BackEnd::getUnitTaskRunState(ObjectId, int*) {
  return notSupported();
}
int BackEnd::getUnitInitState(ObjectId, int*) {
  return notSupported();
}
int BackEnd::getUnitParityNumber(ObjectId, int*) {
  return notSupported();
}
int BackEnd::getSubunitCapacity(ObjectId, uint64_t*) {
  return notSupported();
}
int BackEnd::removeDrive(ObjectId) {
  return notSupported();
}
int BackEnd::getDriveEnclSlotId(ObjectId, ObjectId*) {
  return notSupported();
}
int BackEnd::getPhyLinkLimit(ObjectId, int*) {
  return notSupported();
}
int BackEnd::setPhyLinkLimit(ObjectId, int) {
  return notSupported();
}

// ------------------------------------------------------------------- units

int MainBackEnd::getUnitTaskRunState(ObjectId unit, int* running) {
  UnitDescriptor descriptor;
  UnitPath path;
  if (readDescriptor(unit, &descriptor, &path) != 0) return -1;
  const DescriptorNode* node = descriptor.node(descriptor.find(path));
  if (node == nullptr || node->type == kUnitNoNode) return failWith(kApiFailedToGetUnitId);
  *running = (node->reserved4 & kNodeTaskPausedBit) != 0 ? 0 : 1;
  return 0;
}

int MainBackEnd::getUnitInitState(ObjectId unit, int* initialized) {
  UnitDescriptor descriptor;
  UnitPath path;
  if (readDescriptor(unit, &descriptor, &path) != 0) return -1;
  const DescriptorNode* node = descriptor.node(descriptor.find(path));
  if (node == nullptr || node->type == kUnitNoNode) return failWith(kApiFailedToGetUnitId);
  *initialized = (node->reserved4 & kNodeNotInitializedBit) != 0 ? 0 : 1;
  return 0;
}

int MainBackEnd::getUnitParityNumber(ObjectId unit, int* parity) {
  int type = 0;
  if (getUnitConfigType(unit, &type) != 0) return -1;
  if (type != kUnitRaid6) return failWith(kApiInvalidConfiguration);
  *parity = kRaid6ParityDrives;
  return 0;
}

int MainBackEnd::getSubunitCapacity(ObjectId subunit, uint64_t* sectors) {
  UnitDescriptor descriptor;
  UnitPath path;
  if (readDescriptor(subunit, &descriptor, &path) != 0) return -1;
  const DescriptorNode* node = descriptor.node(descriptor.find(path));
  if (node == nullptr || node->type == kUnitNoNode) return failWith(kApiFailedToGetUnitId);
  *sectors = 0;
  if (node->type == kUnitDisk || node->type == kUnitDiskOther) {
    // A member without its drive has no size.
    if (node->port == kNoUnit) return 0;
    ObjectId drive = 0;
    if (mgmt_make_drive_id(idController(subunit), node->port, &drive) != 0) return -1;
    return getDriveCapacity(drive, sectors);
  }
  // A subunit of a nested unit holds its share of the unit.
  uint64_t whole = 0;
  const ObjectId unit = unitIdFor(idController(subunit), idByte(subunit, kIdUnit), {});
  if (readValue("mgmt_get_unit_capacity", unit, &whole) != 0) return -1;
  const size_t parts = descriptor.children(descriptor.find({})).size();
  *sectors = parts > 0 ? whole / parts : whole;
  return 0;
}

// ------------------------------------------------------------------ drives

int MainBackEnd::removeDrive(ObjectId drive) {
  int port = 0;
  if (checkDriveId(drive, &port) != 0) return -1;
  const ObjectId controller = controllerOf(drive);
  uint8_t statuses[kParameterPorts] = {};
  if (readDirectoryParameter(controller, kTableDrives, kPortStatusIndex, statuses,
                             sizeof statuses) != 0)
    return -1;
  if ((statuses[port] & kDrivePresent) == 0) return failWith(kApiPortEmpty);

  uint64_t unitNumber = kNoUnit;
  if (readNumberParameter(controller, driveTable(port), kDriveUnitIndex, &unitNumber) != 0)
    return -1;
  if (unitNumber != kNoUnit) {
    const ObjectId unit = unitIdFor(idController(drive), static_cast<int>(unitNumber), {});
    UnitDescriptor descriptor;
    UnitPath path;
    if (readDescriptor(unit, &descriptor, &path) != 0) return -1;
    const DescriptorNode* root = descriptor.node(descriptor.find(path));
    if (root == nullptr) return failWith(kApiFailedToRemoveDrive);
    const int type = descriptorConfigType(descriptor, path);
    if (type == kUnitDisk || type == kUnitSpare || type == kUnitDiskOther) {
      // A unit of this one drive goes with it.
      const CommandPacket remove = makeConfigurationPacket(
          kCommandDeleteUnit, static_cast<uint8_t>(unitNumber), 0, kDeleteUnitDelete);
      if (sendFirmwareCommand(controller, remove) != 0) return -1;
    } else {
      // A member drive of a larger unit may go; the unit then runs degraded.
      const std::vector<int> leaves = descriptor.leaves(descriptor.find(path));
      const auto member = std::find_if(leaves.begin(), leaves.end(), [&](int index) {
        return descriptor.node(index)->port == port;
      });
      if (member == leaves.end()) return failWith(kApiFailedToRemoveDrive);
      const uint8_t memberType = descriptor.node(*member)->type;
      if (memberType != kUnitDisk && memberType != kUnitDiskOther) return failWith(kApiPortBusy);
    }
  }
  return sendFirmwareCommand(controller, makeConfigurationPacket(kCommandRemoveDrive, 0, 0,
                                                                 static_cast<uint8_t>(port)));
}

int MainBackEnd::getDriveEnclSlotId(ObjectId drive, ObjectId* slot) {
  int port = 0;
  if (checkDriveId(drive, &port) != 0) return -1;
  const ObjectId controller = controllerOf(drive);
  uint64_t enclosure = kNoUnit;
  uint64_t slotNumber = kNoUnit;
  if (readNumberParameter(controller, driveTable(port), kDriveEnclosureIndex, &enclosure) != 0 ||
      readNumberParameter(controller, driveTable(port), kDriveSlotIndex, &slotNumber) != 0)
    return -1;
  if (enclosure == kNoUnit || slotNumber == kNoUnit) return failWith(kApiNotConnectedToSlot);
  ObjectId enclosureId = 0;
  if (makeEnclosureId(idController(drive), static_cast<int>(enclosure), &enclosureId) != 0)
    return -1;
  return makeElementId(kTagDriveSlot, enclosureId, static_cast<int>(slotNumber), slot);
}

// -------------------------------------------------------------------- phys

int MainBackEnd::getPhyLinkLimit(ObjectId phy, int* limit) {
  int number = 0;
  if (checkPhyId(phy, &number) != 0) return -1;
  uint8_t limits[kParameterPorts] = {};
  if (readDirectoryParameter(controllerOf(phy), kTablePhys, kPhyLinkLimitIndex, limits,
                             sizeof limits) != 0)
    return -1;
  *limit = limits[number];
  return 0;
}

int MainBackEnd::setPhyLinkLimit(ObjectId phy, int limit) {
  int number = 0;
  if (checkPhyId(phy, &number) != 0) return -1;
  const ObjectId controller = controllerOf(phy);
  if (limit == kLimit6Gbps) {
    int architecture = -1;
    if (mgmt_get_ctl_arch(controller, &architecture) != 0) return -1;
    if (architecture < 10) return failWith(kApiLinkSpeedNotSupported);
  }
  uint8_t limits[kParameterPorts] = {};
  if (readDirectoryParameter(controller, kTablePhys, kPhyLinkLimitIndex, limits, sizeof limits) !=
      0)
    return -1;
  limits[number] = static_cast<uint8_t>(limit);
  return writeDirectoryParameter(controller, kTablePhys, kPhyLinkLimitIndex, limits,
                                 sizeof limits);
}

}  // namespace zt
