// MainBackEnd: units, read from the unit presence table and each unit's
// configuration descriptor.
#include <algorithm>
#include <cstring>
#include <vector>

#include "mgmt/back_end_support.h"
#include "mgmt/directory_io.h"
#include "mgmt/last_error.h"
#include "mgmt/main_back_end.h"
#include "mgmt/management_lock.h"
#include "mgmt/parameter_directory.h"

namespace zt {
namespace {

/// Flag byte answered for a subunit, which has none of its own.
constexpr int kSubunitFlags = 127;

/// Ids of the `count` children of the node at `path`.
void fillChildList(int controller, int unit, const UnitPath& path, size_t count, IdList* list) {
  // Each child's path is the parent path plus the child's index. Example: parent path {1} and
  // child 2 give {1, 2}.
  for (size_t child = 0; child < count; ++child) {
    UnitPath childPath = path;
    childPath.push_back(static_cast<int>(child));
    appendId(list, unitIdFor(controller, unit, childPath));
  }
}

}  // namespace

// Every descriptor-based query starts here. It checks that the unit exists, reads the node count
// and size, then reads only the whole nodes that fit the buffer. A count of 0 gives length 0, no
// read and an empty descriptor. The path returned comes from the id itself, so subunit ids point
// at nodes inside their unit's descriptor.
int MainBackEnd::readDescriptor(ObjectId unit, UnitDescriptor* descriptor, UnitPath* path) {
  int number = 0;
  if (checkExistingUnit(unit, kApiFailedToGetUnitId, &number) != 0) return -1;
  const ObjectId controller = controllerOf(unit);
  uint64_t count = 0;
  uint64_t nodeSize = 0;
  if (readNumberParameter(controller, param::kUnitNodeCount.at(number), &count) != 0 ||
      readNumberParameter(controller, param::kUnitNodeSize.at(number), &nodeSize) != 0)
    return -1;
  // The node array is prefilled with 0xFF so that a node the firmware did
  // not fill reads as "no node"; the firmware's count is cut to the buffer.
  std::vector<uint8_t> nodes(kDescriptorBufferBytes, 0xFF);
  const size_t bounded =
      boundedDescriptorNodeCount(static_cast<uint32_t>(count), static_cast<uint32_t>(nodeSize));
  // The firmware reported nodes but none fit, for example with an oversized node size, so the
  // query fails instead of answering an empty unit.
  if (count > 0 && bounded == 0) return failWith(kApiRetrievingDescriptor);
  const size_t length = bounded * nodeSize;
  if (length > 0 && readSizedParameter(controller, param::kUnitNodes.at(number), length,
                                       nodes.data(), length) != 0)
    return -1;
  *descriptor = UnitDescriptor::fromNodeArray(nodes.data(), length, static_cast<uint32_t>(bounded),
                                              static_cast<uint32_t>(nodeSize));
  *path = unitPathOf(unit);
  return 0;
}

// One presence byte per unit. Every nonzero byte adds a top-level unit id, in ascending unit
// order.
int MainBackEnd::getUnitIdList(ObjectId controller, IdList* units) {
  uint8_t presence[kParameterUnits] = {};
  if (readDirectoryParameter(controllerOf(controller), param::kUnitPresence, presence,
                             sizeof presence) != 0)
    return -1;
  blankIdList(units);
  units->count = 0;
  for (int unit = 0; unit < kParameterUnits; ++unit)
    if (presence[unit] != 0) appendId(units, unitIdFor(idController(controller), unit, {}));
  return 0;
}

// Lists the direct children of the node at the id's path, each as that path plus its index. A node
// without children gives an empty list.
int MainBackEnd::getSubunitIdList(ObjectId unit, IdList* subunits) {
  UnitDescriptor descriptor;
  UnitPath path;
  if (readDescriptor(unit, &descriptor, &path) != 0) return -1;
  blankIdList(subunits);
  subunits->count = 0;
  fillChildList(idController(unit), idByte(unit, kIdUnit), path,
                descriptor.children(descriptor.find(path)).size(), subunits);
  return 0;
}

int MainBackEnd::getRaid6ComponentList(ObjectId unit, IdList* components) {
  UnitDescriptor descriptor;
  UnitPath path;
  if (readDescriptor(unit, &descriptor, &path) != 0) return -1;
  // Same listing as getSubunitIdList, allowed only for a RAID-6 node.
  if (descriptorConfigType(descriptor, path) != kUnitRaid6)
    return failWith(kApiInvalidConfiguration);
  blankIdList(components);
  components->count = 0;
  fillChildList(idController(unit), idByte(unit, kIdUnit), path,
                descriptor.children(descriptor.find(path)).size(), components);
  return 0;
}

int MainBackEnd::getUnitDriveList(ObjectId unit, IdList* drives) {
  UnitDescriptor descriptor;
  UnitPath path;
  if (readDescriptor(unit, &descriptor, &path) != 0) return -1;
  blankIdList(drives);
  drives->count = 0;
  // Every leaf gives a drive id, including a leaf whose port marks a missing drive.
  // getActiveDriveCount filters those out by their port byte.
  for (int leaf : descriptor.leaves(descriptor.find(path))) {
    const ObjectId drive =
        withIdByte(blankIdFor(kTagDrive, idController(unit)), kIdPort, descriptor.node(leaf)->port);
    appendId(drives, drive);
  }
  return 0;
}

int MainBackEnd::getUnitConfigType(ObjectId unit, int* typeCode) {
  UnitDescriptor descriptor;
  UnitPath path;
  if (readDescriptor(unit, &descriptor, &path) != 0) return -1;
  const int type = descriptorConfigType(descriptor, path);
  *typeCode = type == kUnitNoNode ? -1 : type;
  return 0;
}

int MainBackEnd::getUnitStatus(ObjectId unit, int* status) {
  UnitDescriptor descriptor;
  UnitPath path;
  if (readDescriptor(unit, &descriptor, &path) != 0) return -1;
  *status = descriptorUnitStatus(descriptor, path);
  return 0;
}

int MainBackEnd::getUnitStripeSize(ObjectId unit, uint32_t* kilobytes) {
  UnitDescriptor descriptor;
  UnitPath path;
  if (readDescriptor(unit, &descriptor, &path) != 0) return -1;
  const DescriptorAnswer answer = descriptorStripeKilobytes(descriptor, path);
  // The helper carries either an API error or the value; the error is recorded through failWith.
  if (answer.apiError != 0) return failWith(answer.apiError);
  *kilobytes = answer.value;
  return 0;
}

int MainBackEnd::getUnitPercentComplete(ObjectId unit, int* percent) {
  UnitDescriptor descriptor;
  UnitPath path;
  if (readDescriptor(unit, &descriptor, &path) != 0) return -1;
  const DescriptorAnswer answer = descriptorPercentComplete(descriptor, path);
  if (answer.apiError != 0) return failWith(answer.apiError);
  *percent = static_cast<int>(answer.value);
  return 0;
}

int MainBackEnd::getUnitFlags(ObjectId unit, int* flags) {
  if (idTag(unit) != kTagUnit) return failWith(kApiInvalidUnitId);
  // Subunits answer a fixed flag byte, without any existence check or parameter read.
  if (idByte(unit, kIdUnitDepth) > 1) {
    *flags = kSubunitFlags;
    return 0;
  }
  // A unit that does not exist has no flags: the command layer reads 0 as
  // "no such unit".
  bool exists = false;
  const int number = idByte(unit, kIdUnit);
  if (unitExists(controllerOf(unit), number, &exists) != 0) return -1;
  if (!exists) {
    *flags = 0;
    return 0;
  }
  uint64_t value = 0;
  if (readNumberParameter(controllerOf(unit), param::kUnitFlags.at(number), &value) != 0) return -1;
  *flags = static_cast<int>(value);
  return 0;
}

// Answers 0 for off, 1 for basic and 2 for intelligent. The off bit in the cache policy wins over
// the kind parameter, which is read only when the off bit is clear.
int MainBackEnd::getUnitReadCache(ObjectId unit, int* mode) {
  int number = 0;
  if (checkPrecondition(Precondition::kLevelAbove36, unit) != 0 ||
      checkExistingUnit(unit, kApiInvalidUnitId, &number) != 0)
    return -1;
  const ObjectId controller = controllerOf(unit);
  uint64_t policy = 0;
  if (readNumberParameter(controller, param::kUnitCachePolicy.at(number), &policy) != 0) return -1;
  if (param::kUnitReadCacheOff.of(policy) != 0) {
    *mode = 0;
    return 0;
  }
  uint64_t kind = 0;
  if (readNumberParameter(controller, param::kUnitReadCacheKind.at(number), &kind) != 0) return -1;
  *mode = param::kUnitBasicReadCache.of(kind) != 0 ? 1 : 2;
  return 0;
}

// Mode 0 gives off and basic, mode 1 clears off and gives basic, and mode 2 clears both. Any other
// value also gives basic, since only 2 clears it.
int MainBackEnd::setUnitReadCache(ObjectId unit, int mode) {
  int number = 0;
  if (checkPrecondition(Precondition::kLevelAbove36, unit) != 0 ||
      checkExistingUnit(unit, kApiInvalidUnitId, &number) != 0)
    return -1;
  const ObjectId controller = controllerOf(unit);
  const ParameterAddress policyAt = param::kUnitCachePolicy.at(number);
  const ParameterAddress kindAt = param::kUnitReadCacheKind.at(number);
  // Off sets the off bit and then the basic bit; basic clears the off bit
  // and sets the basic bit; intelligent clears both.
  const bool readOff = mode == 0;
  const bool basic = mode != 2;
  // Both read-modify-writes run under the management lock, so other lock holders cannot
  // interleave. A failure after the policy write leaves the new policy with the old kind.
  return withManagementLock(controller, kSettingLockTimeout, [&]() {
    uint64_t policy = 0;
    if (readNumberParameter(controller, policyAt, &policy) != 0) return -1;
    policy = param::kUnitReadCacheOff.withAll(policy, readOff);
    if (writeNumberParameter(controller, policyAt, policy) != 0) return -1;
    uint64_t kind = 0;
    if (readNumberParameter(controller, kindAt, &kind) != 0) return -1;
    kind = param::kUnitBasicReadCache.withAll(kind, basic);
    return writeNumberParameter(controller, kindAt, kind);
  });
}

int MainBackEnd::getUnitVolumeSizes(ObjectId unit, uint64_t* sizes, size_t capacity, int* volumes) {
  int number = 0;
  if (checkExistingUnit(unit, kApiInvalidUnitId, &number) != 0) return -1;
  const ObjectId controller = controllerOf(unit);
  uint64_t count = 0;
  if (readNumberParameter(controller, param::kUnitVolumeCount.at(number), &count) != 0) return -1;
  // The table holds little-endian 64-bit sizes in sectors.
  const size_t tableBytes = param::kUnitVolumeSizes.size;
  std::vector<uint8_t> table(tableBytes, 0);
  if (readDirectoryParameter(controller, param::kUnitVolumeSizes.at(number), table.data(),
                             table.size()) != 0)
    return -1;
  // The smallest of the firmware's count, the table's 8-byte slots and the caller's capacity, so
  // neither buffer is overrun.
  const size_t entries = std::min<size_t>({count, tableBytes / 8, capacity});
  for (size_t i = 0; i < entries; ++i) {
    uint64_t size = 0;
    // Little-endian decode as in the drives file: byte 7 of the entry ends up highest.
    for (size_t b = 8; b-- > 0;) size = (size << 8) | table[i * 8 + b];
    sizes[i] = size;
  }
  *volumes = static_cast<int>(entries);
  return 0;
}

int MainBackEnd::getActiveDriveCount(ObjectId controller, int* drives) {
  IdList units;
  if (getUnitIdList(controller, &units) != 0) return -1;
  int total = 0;
  for (size_t i = 0; i < idListSize(units); ++i) {
    int type = 0;
    if (getUnitConfigType(units.ids[i], &type) != 0) return -1;
    // Single-disk units and untyped ones are skipped. Every other type counts, spares included.
    if (type == kUnitDisk || type == -1) continue;
    IdList members;
    if (getUnitDriveList(units.ids[i], &members) != 0) return -1;
    for (size_t m = 0; m < idListSize(members); ++m)
      if (idByte(members.ids[m], kIdPort) != kNoId) ++total;
  }
  *drives = total;
  return 0;
}

}  // namespace zt
