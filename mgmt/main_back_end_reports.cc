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

// The value meaning "none": a drive's unit number, a descriptor node's port, and a drive's
// enclosure and slot numbers. Reads start from it.
constexpr int kNoUnit = 0xFF;

/// A RAID-6 unit of this system always keeps two parity drives.
constexpr int kRaid6ParityDrives = 2;

/// The link limit code for 6.0 Gb/s, which only architecture 10 sets.
constexpr int kLimit6Gbps = 4;

// Accepts only phy-tagged ids whose port byte is below kParameterPorts. That byte then indexes the
// per-phy link limit array, so the bound keeps the index inside it.
int checkPhyId(ObjectId id, int* phy) {
  const int number = idByte(id, kIdPort);
  if (idTag(id) != kTagPhy || number >= kParameterPorts) return failWith(kApiInvalidPhyId);
  *phy = number;
  return 0;
}

}  // namespace

// ------------------------------------------------- back ends without them

int BackEnd::getUnitTaskRunState(ObjectId, int*) {
  // Each of these base versions answers notSupported(); MainBackEnd overrides all eight below.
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
  // Locates the node for the unit's path. A missing node or one typed kUnitNoNode fails, and a set
  // paused bit in reserved4 answers 0 (not running).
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
  // Only RAID-6 answers, always with 2; any other type, an untyped unit included, fails with
  // kApiInvalidConfiguration.
  if (type != kUnitRaid6) return failWith(kApiInvalidConfiguration);
  *parity = kRaid6ParityDrives;
  return 0;
}

// Capacity is the smallest member drive's sectors times the number of data drives for the node's
// type. Example: a RAID-5 node over four drives whose smallest holds 1000 sectors gives 3 × 1000 =
// 3000.
int MainBackEnd::getSubunitCapacity(ObjectId subunit, uint64_t* sectors) {
  UnitDescriptor descriptor;
  UnitPath path;
  if (readDescriptor(subunit, &descriptor, &path) != 0) return -1;
  const int index = descriptor.find(path);
  const DescriptorNode* node = descriptor.node(index);
  if (node == nullptr || node->type == kUnitNoNode) return failWith(kApiFailedToGetUnitId);
  // Its drives, and the smallest of them; a missing drive counts in the
  // layout but adds no size.
  std::vector<int> drives = descriptor.leaves(index);
  // A node without children is itself a drive, so it is the only one counted.
  if (node->childCount == 0) drives = {index};
  uint64_t smallest = 0;
  for (int leaf : drives) {
    const uint8_t port = descriptor.node(leaf)->port;
    if (port == kNoUnit) continue;
    ObjectId drive = 0;
    uint64_t capacity = 0;
    if (mgmt_make_drive_id(idController(subunit), port, &drive) != 0 ||
        getDriveCapacity(drive, &capacity) != 0)
      return -1;
    // 0 means no drive seen yet, so the first present drive sets the value.
    smallest = smallest == 0 ? capacity : std::min(smallest, capacity);
  }
  // Missing drives count here too. A RAID-6 node with two listed drives therefore gets 0 data
  // drives and a capacity of 0.
  const uint64_t count = drives.size();
  uint64_t dataDrives = 1;
  switch (node->type) {
    case kUnitRaid0: dataDrives = count; break;
    case kUnitRaid5: dataDrives = count > 1 ? count - 1 : 0; break;
    case kUnitRaid6: dataDrives = count > 2 ? count - 2 : 0; break;
    default: break;  // mirrors and single drives hold one drive's worth
  }
  *sectors = smallest * dataDrives;
  return 0;
}

// ------------------------------------------------------------------ drives

int MainBackEnd::removeDrive(ObjectId drive) {
  int port = 0;
  if (checkDriveId(drive, &port) != 0) return -1;
  const ObjectId controller = controllerOf(drive);
  uint8_t statuses[kParameterPorts] = {};
  if (readDirectoryParameter(controller, param::kPortStatus, statuses, sizeof statuses) != 0)
    return -1;
  // An empty port fails before anything is sent to the firmware.
  if ((statuses[port] & kDrivePresent) == 0) return failWith(kApiPortEmpty);

  uint64_t unitNumber = kNoUnit;
  if (readNumberParameter(controller, param::kDriveUnit.at(port), &unitNumber) != 0) return -1;
  // A drive in no unit goes straight to the removal command below.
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
      // The unit is deleted before the removal is sent, so a removal that fails afterwards leaves
      // the unit already deleted.
      if (sendFirmwareCommand(controller, remove) != 0) return -1;
    } else {
      // A member drive of a larger unit may go; the unit then runs degraded.
      const std::vector<int> leaves = descriptor.leaves(descriptor.find(path));
      const auto member = std::find_if(leaves.begin(), leaves.end(), [&](int index) {
        return descriptor.node(index)->port == port;
      });
      // The drive's port must appear among the unit's leaves. A member that is not a plain disk
      // (kUnitDisk or kUnitDiskOther) fails as busy and is not removed.
      if (member == leaves.end()) return failWith(kApiFailedToRemoveDrive);
      const uint8_t memberType = descriptor.node(*member)->type;
      if (memberType != kUnitDisk && memberType != kUnitDiskOther) return failWith(kApiPortBusy);
    }
  }
  // The port travels in the packet's last argument byte.
  return sendFirmwareCommand(controller, makeConfigurationPacket(kCommandRemoveDrive, 0, 0,
                                                                 static_cast<uint8_t>(port)));
}

// Both numbers are read before either is checked; either one equal to kNoUnit means the drive has
// no slot. Otherwise the enclosure id is built first and the slot id from it.
int MainBackEnd::getDriveEnclSlotId(ObjectId drive, ObjectId* slot) {
  int port = 0;
  if (checkDriveId(drive, &port) != 0) return -1;
  const ObjectId controller = controllerOf(drive);
  uint64_t enclosure = kNoUnit;
  uint64_t slotNumber = kNoUnit;
  if (readNumberParameter(controller, param::kDriveEnclosure.at(port), &enclosure) != 0 ||
      readNumberParameter(controller, param::kDriveSlot.at(port), &slotNumber) != 0)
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
  if (readDirectoryParameter(controllerOf(phy), param::kPhyLinkLimits, limits, sizeof limits) != 0)
    return -1;
  *limit = limits[number];
  return 0;
}

int MainBackEnd::setPhyLinkLimit(ObjectId phy, int limit) {
  int number = 0;
  if (checkPhyId(phy, &number) != 0) return -1;
  const ObjectId controller = controllerOf(phy);
  // Only the 6.0 Gb/s code asks for the architecture; every other code goes straight to the write.
  if (limit == kLimit6Gbps) {
    int architecture = -1;
    if (mgmt_get_ctl_arch(controller, &architecture) != 0) return -1;
    if (architecture < 10) return failWith(kApiLinkSpeedNotSupported);
  }
  // Read-modify-write of the whole limit array, so the other phys keep their limits.
  uint8_t limits[kParameterPorts] = {};
  if (readDirectoryParameter(controller, param::kPhyLinkLimits, limits, sizeof limits) != 0)
    return -1;
  limits[number] = static_cast<uint8_t>(limit);
  return writeDirectoryParameter(controller, param::kPhyLinkLimits, limits, sizeof limits);
}

}  // namespace zt
