// MainBackEnd: the requests that change a controller's unit configuration.
// Each checks the controller's state through parameter reads, in a fixed
// order whose first failing check names the API error, and then sends one
// or two firmware commands (firmware_command.h).
#include <algorithm>
#include <cstring>
#include <vector>

#include "driver/dry_run.h"
#include "driver/unit_notification.h"
#include "mgmt/back_end_support.h"
#include "mgmt/create_descriptor.h"
#include "mgmt/directory_io.h"
#include "mgmt/firmware_command.h"
#include "mgmt/follow_up_warnings.h"
#include "mgmt/last_error.h"
#include "mgmt/main_back_end.h"
#include "mgmt/mgmt_frame.h"
#include "mgmt/parameter_directory.h"

namespace zt {
namespace {

/// Presence byte: a drive is there, and it answers.
constexpr uint8_t kDriveUsable = 0x01;
/// Presence byte of a port the rescan leaves alone.
constexpr uint8_t kPortSkippedByRescan = 0xE8;
/// The zeroed buffer a split carries.
constexpr size_t kSplitBufferBytes = param::kUnitNodes.size;
// The JBOD interface check runs only when the architecture code is above this value. For example,
// architecture 7 skips it and architecture 8 runs it.
constexpr int kArchitectureWithInterfaceCheck = 7;
/// Drives whose interface allows a JBOD (SATA, direct or in an enclosure).
constexpr uint64_t kSataDirect = 1;
// Any other interface code read for the first JBOD drive fails with kApiJbodSasDrive.
constexpr uint64_t kSataEnclosure = 5;

// One status byte per port, read in a single parameter read. Callers index the array by port
// number, so every port must be checked against kParameterPorts first.
int readPresence(ObjectId controller, uint8_t (&statuses)[kParameterPorts]) {
  return readDirectoryParameter(controller, param::kPortStatus, statuses, sizeof statuses);
}

/// The unit number the drive on `port` belongs to; kNoId for none.
int driveUnitNumber(ObjectId controller, int port, int* unit) {
  // Only the low byte of the parameter is kept as the unit number. Callers compare it with kNoId
  // to tell whether the drive is free.
  uint64_t number = kNoId;
  if (readNumberParameter(controller, param::kDriveUnit.at(port), &number) != 0) return -1;
  *unit = static_cast<int>(number & 0xFF);
  return 0;
}

int unitFlags(ObjectId controller, int unit, uint64_t* flags) {
  return readNumberParameter(controller, param::kUnitFlags.at(unit), flags);
}

// Returns 0 when the controller's limits allow RAID 6. It returns -1 with kApiNotSupported
// recorded when they do not, and -1 when the limits cannot be read.
int raid6Allowed(ObjectId controller) {
  uint64_t limits = 0;
  if (readNumberParameter(controller, param::kControllerLimits, &limits) != 0) return -1;
  return param::kRaid6Allowed.of(limits) != 0 ? 0 : failWith(kApiNotSupported);
}

// Builds the drive id from the controller and port alone, without checking that a drive is on that
// port.
ObjectId driveIdOf(ObjectId controller, int port) {
  return withIdByte(blankIdFor(kTagDrive, idController(controller)), kIdPort,
                    static_cast<uint8_t>(port));
}

/// Ids of the units the controller has now.
int unitNumbers(BackEnd& backEnd, ObjectId controller, std::vector<int>* numbers) {
  // numbers is cleared only after the unit list was read. On failure, the caller's vector keeps
  // what it held.
  IdList units;
  if (backEnd.getUnitIdList(controller, &units) != 0) return -1;
  numbers->clear();
  for (size_t i = 0; i < idListSize(units); ++i) numbers->push_back(idByte(units.ids[i], kIdUnit));
  return 0;
}

/// Tells the host of a unit that appeared or is going, when asked to, for
/// units the host sees (not bare drives or spares, flag bit 0 set).
int notifyHost(ObjectId controller, int unit, int typeCode, int makeOsAware, int change) {
  // Returns 0 without telling the host when not asked to, or for bare disks and spares. The unit's
  // flags are read only past this point.
  if (!makeOsAware || typeCode == kUnitDisk || typeCode == kUnitSpare) return 0;
  uint64_t flags = 0;
  if (unitFlags(controller, unit, &flags) != 0) return -1;
  // A unit whose flags say it is not shown to the host is also passed over, with success.
  if (param::kUnitShownToHost.of(flags) == 0) return 0;
  return drv_notify_unit_change(controller, unitIdFor(idController(controller), unit, {}), change);
}

int sendUnitCommand(ObjectId controller, uint8_t command, int unit, uint8_t byte6, uint8_t byte7) {
  return sendFirmwareCommand(
      controller, makeConfigurationPacket(command, static_cast<uint8_t>(unit), byte6, byte7));
}

/// The units that are new since `before` (bare drives aside) go to `units`,
/// and the host is told of them. Called once the change was made: what
/// fails here is noted as a follow-up warning and the change still counts
/// (a unit the host cannot be told of is still the controller's).
void listNewUnits(BackEnd& backEnd, ObjectId controller, const std::vector<int>& before,
                  int makeOsAware, IdList* units) {
  // Emptied first, so that when the unit list cannot be read the caller gets an empty list and a
  // warning.
  emptyIdList(units);
  std::vector<int> after;
  if (unitNumbers(backEnd, controller, &after) != 0) {
    noteFollowUpFailure("The new units could not be listed");
    return;
  }
  for (int made : after) {
    // Numbers already present are skipped. For example, with before {0,2} and after {0,1,2,3},
    // only units 1 and 3 are looked at.
    if (std::find(before.begin(), before.end(), made) != before.end()) continue;
    const ObjectId id = unitIdFor(idController(controller), made, {});
    int type = kUnitNoType;
    if (backEnd.getUnitConfigType(id, &type) != 0) {
      noteFollowUpFailure("The new unit u" + std::to_string(made) + " could not be read");
      continue;
    }
    // Bare disks that appear are neither listed nor announced to the host.
    if (type == kUnitDisk) continue;
    appendId(units, id);
    if (notifyHost(controller, made, type, makeOsAware, kUnitAdded) != 0)
      noteFollowUpFailure("The operating system could not be told of the new unit u" +
                          std::to_string(made));
  }
}

/// The size byte of the rescan and import packets, by feature level.
int portScanPacket(ObjectId controller, uint8_t command, CommandPacket* packet) {
  // Controllers at or above kLongScanPacketLevel take a 6-word packet, and older ones a 3-word
  // packet.
  uint32_t level = 0;
  if (readFeatureLevel(controller, &level) != 0) return -1;
  *packet = CommandPacket{};
  packet->opcode = command;
  packet->sizeInWords = level >= kLongScanPacketLevel ? 6 : 3;
  return 0;
}

}  // namespace

// ------------------------------------------------------------- creation

namespace {

/// The checks and descriptor shared by creation and migration. With
/// `migrating` >= 0, drives of that unit are accepted.
int prepareConfiguration(ObjectId controller, const CreateLayout& asked, int migrating,
                         std::vector<DescriptorNode>* nodes) {
  // A working copy, because drivesPerSubunit may be rewritten for RAID 50 while asked keeps the
  // requested value.
  CreateLayout layout = asked;
  // 1. What the controller and the first drive allow.
  if (layout.typeCode == kUnitRaid6 && raid6Allowed(controller) != 0) return -1;
  // Only the first drive's interface is checked, and only when at least one port was given.
  if (layout.typeCode == kUnitJbod && !layout.ports.empty()) {
    int architecture = 0;
    if (mgmt_get_ctl_arch(controller, &architecture) != 0) return -1;
    if (architecture > kArchitectureWithInterfaceCheck) {
      uint64_t interfaceCode = 0;
      if (readNumberParameter(controller, param::kDriveInterface.at(layout.ports[0]),
                              &interfaceCode) != 0)
        return -1;
      if (interfaceCode != kSataDirect && interfaceCode != kSataEnclosure)
        return failWith(kApiJbodSasDrive);
    }
  }
  // 2, 3. Count and stripe.
  if (const uint32_t error = checkCreateDriveCount(layout.typeCode, layout.ports.size()))
    return failWith(error);
  // Checks run in this order, so a request with both a bad count and a bad stripe reports the
  // count.
  if (const uint32_t error = checkCreateStripe(layout.typeCode, layout.stripeCode))
    return failWith(error);
  // 4. Each drive: present, answering, free (a bare disk is freed).
  uint8_t statuses[kParameterPorts] = {};
  if (readPresence(controller, statuses) != 0) return -1;
  for (size_t i = 0; i < layout.ports.size(); ++i) {
    const int port = layout.ports[i];
    // The range check comes before any index into statuses.
    if (port < 0 || port >= kParameterPorts) return failWith(kApiInvalidDriveId);
    // Each port is counted over the whole list. For example, with ports {3,5,3} the first 3
    // already counts twice and fails with kApiDuplicateDrive.
    if (std::count(layout.ports.begin(), layout.ports.end(), port) > 1)
      return failWith(kApiDuplicateDrive);
    // A drive needs both the presence bit and the usable bit; an absent port is reported before a
    // drive that does not answer.
    if ((statuses[port] & kDrivePresent) == 0) return failWith(kApiCreatePortEmpty);
    if ((statuses[port] & kDriveUsable) == 0) return failWith(kApiDriveError);
    int owner = kNoId;
    if (driveUnitNumber(controller, port, &owner) != 0) return -1;
    // Owner numbers are bytes (0..255), so the -1 that creation passes never matches. Only a
    // migration accepts drives of its own unit without freeing them.
    if (owner == kNoId || owner == migrating) continue;
    int ownerType = kUnitNoType;
    if (mgmt_get_unit_config_type(unitIdFor(idController(controller), owner, {}), &ownerType) != 0)
      return -1;
    // Any owner other than a bare disk blocks the drive, spares included.
    if (ownerType != kUnitDisk) return failWith(kApiDriveInAnotherUnit);
    // A dry run frees nothing: the bare disk would be freed, so it passes.
    if (dryRunActive()) continue;
    // The bare disk is deleted as soon as its drive passes, before the drives after it are
    // checked.
    if (sendUnitCommand(controller, kCommandDeleteUnit, owner, 0, kDeleteUnitDelete) != 0)
      return -1;
  }
  // 5. The descriptor.
  if (layout.typeCode == kUnitRaid50) {
    if (const uint32_t error =
            raid50GroupSize(layout.ports.size(), asked.drivesPerSubunit, &layout.drivesPerSubunit))
      return failWith(error);
  }
  *nodes = buildCreateDescriptor(layout);
  return 0;
}

/// Sends a create or reconfigure command with the descriptor; the unit
/// number comes back in packet byte 3.
int sendDescriptor(ObjectId controller, uint8_t command, int unit,
                   std::vector<DescriptorNode> nodes, int* number) {
  // The byte length is the node count times sizeof(DescriptorNode). It is also placed in the
  // 16-bit parameterCount.
  const uint32_t length = static_cast<uint32_t>(nodes.size() * sizeof(DescriptorNode));
  CommandPacket packet = makeDataCommandPacket(command, static_cast<uint8_t>(unit));
  packet.parameterCount = static_cast<uint16_t>(length);
  packet.fields[0] = 1;
  // The exchange hands the packet back with the firmware's answer, from which the unit number is
  // read.
  if (exchangeCommandPacket(controller, &packet, nodes.data(), length) != 0) return -1;
  *number = packet.unit;
  return 0;
}

// Takes the port byte of each id, in list order, with no range or tag check.
std::vector<int> portsOf(const IdList& drives) {
  std::vector<int> ports;
  for (size_t i = 0; i < idListSize(drives); ++i) ports.push_back(idByte(drives.ids[i], kIdPort));
  return ports;
}

/// Checks every id names a drive of the first one's controller (0x1C).
int checkSameController(const IdList& drives) {
  // An empty list passes without ids[0] being read.
  for (size_t i = 0; i < idListSize(drives); ++i) {
    if (idTag(drives.ids[i]) != kTagDrive) return failWith(kApiInvalidDriveId);
    if (idController(drives.ids[i]) != idController(drives.ids[0]))
      return failWith(kApiDrivesNotSameController);
  }
  return 0;
}

}  // namespace

int MainBackEnd::createUnit(const CreateUnitRequest& request, ObjectId* unit) {
  const IdList& drives = *request.drives;
  // An empty list is refused here, before drives.ids[0] is used.
  if (idListSize(drives) == 0) return failWith(kApiInvalidDriveCount);
  if (checkSameController(drives) != 0) return -1;
  // The controller is taken from the first drive; checkSameController has already tied every other
  // drive to it.
  const ObjectId controller = controllerOf(drives.ids[0]);
  CreateLayout layout;
  layout.typeCode = request.typeCode;
  layout.stripeCode = request.stripeCode;
  layout.ports = portsOf(drives);
  layout.drivesPerSubunit = request.drivesPerSubunit;
  // Zero sizes are dropped. For example, a volumeCount of 3 with sizes {100,0,200} gives volumes
  // {100,200}. Nothing is read when volumeSizes is null.
  for (int v = 0; v < request.volumeCount && request.volumeSizes != nullptr; ++v)
    if (request.volumeSizes[v] != 0) layout.volumeKilobytes.push_back(request.volumeSizes[v]);
  std::vector<DescriptorNode> nodes;
  // With -1 for migrating, any drive that belongs to a unit other than a bare disk is refused.
  if (prepareConfiguration(controller, layout, -1, &nodes) != 0) return -1;
  // A dry run asks only whether the controller would take the unit.
  if (dryRunActive()) return 0;
  int number = 0;
  // Unit byte 0 is sent for a creation; the new unit's number comes back in the answer.
  if (sendDescriptor(controller, kCommandCreateUnit, 0, nodes, &number) != 0) return -1;
  // An answer outside 0..kParameterUnits-1 is not taken as a unit number.
  if (number < 0 || number >= kParameterUnits) return failWith(kApiFailedToGetUnitId);
  // 7. The host learns of the unit; a unit it cannot see is not kept.
  if (notifyHost(controller, number, request.typeCode, request.makeOsAware, kUnitAdded) != 0) {
    // The rollback delete could overwrite the recorded error, so the host notification's error is
    // kept and restored. The delete's own result is ignored.
    const LastError failure = lastError();
    sendUnitCommand(controller, kCommandDeleteUnit, number, 0, kDeleteUnitDelete);
    lastError() = failure;
    return -1;
  }
  *unit = unitIdFor(idController(controller), number, {});
  return 0;
}

int MainBackEnd::deleteUnit(ObjectId unit, int makeOsAware, uint8_t mode) {
  int number = 0;
  // A unit id that is well formed but names no unit is reported with the delete-specific code.
  // Other check failures keep their own error.
  if (checkExistingUnit(unit, kApiInvalidUnitId, &number) != 0) {
    if (lastError().apiCode == kApiNoUnit) return failWith(kApiNoSuchUnitToDelete);
    return -1;
  }
  const ObjectId controller = controllerOf(unit);
  int type = kUnitNoType;
  if (getUnitConfigType(unitIdFor(idController(unit), number, {}), &type) != 0) return -1;
  // In forget mode the host is not told, neither here nor in the rollback below.
  if (mode != kDeleteUnitForget &&
      notifyHost(controller, number, type, makeOsAware, kUnitRemoved) != 0)
    return -1;
  // Host notification comes before the command, so the host stops using the unit before the
  // controller removes it.
  if (sendUnitCommand(controller, kCommandDeleteUnit, number, 0, mode) == 0) return 0;
  // The unit stays on the controller: the host, told it was going, must see
  // it again or it stays without its devices.
  const LastError failure = lastError();
  if (mode != kDeleteUnitForget) {
    if (notifyHost(controller, number, type, makeOsAware, kUnitAdded) == 0) {
      // The note is written only where notifyHost can have acted, for bare disks and spares and
      // when makeOsAware is off. It does not check the shown-to-host flag.
      if (makeOsAware && type != kUnitDisk && type != kUnitSpare)
        noteFollowUp("The unit u" + std::to_string(number) +
                     " stays; the operating system was told it is back");
    } else {
      noteFollowUpFailure("The unit u" + std::to_string(number) +
                          " stays, but the operating system could not be told it is back");
    }
  }
  // The delete command's error is the one returned, not any error from the rollback.
  lastError() = failure;
  return -1;
}

int MainBackEnd::removeUnit(ObjectId unit, int makeOsAware) {
  IdList drives;
  // The members are read first, because once the unit is exported its drive list can no longer be
  // read through it.
  if (getUnitDriveList(unit, &drives) != 0) return -1;
  if (deleteUnit(unit, makeOsAware, kDeleteUnitExport) != 0) return -1;
  // Members without a port are skipped, and the first removal that fails ends the call with its
  // error.
  for (size_t i = 0; i < idListSize(drives); ++i)
    if (idByte(drives.ids[i], kIdPort) != kNoId && removeDrive(drives.ids[i]) != 0) return -1;
  return 0;
}

// ---------------------------------------------------------------- tasks

int MainBackEnd::verifyUnit(ObjectId unit, bool start) {
  int number = 0;
  if (checkExistingUnit(unit, kApiInvalidUnitId, &number) != 0) return -1;
  const ObjectId controller = controllerOf(unit);
  int type = kUnitNoType;
  if (getUnitConfigType(unit, &type) != 0) return -1;
  if (type == kUnitRaid6 && raid6Allowed(controller) != 0) return -1;
  int status = 0;
  if (getUnitStatus(unit, &status) != 0) return -1;
  // start needs status OK and stop needs status verifying. For example, a start on a verifying
  // unit fails with kApiInvalidVerifyMode.
  if (status != (start ? kUnitOk : kUnitVerifying)) return failWith(kApiInvalidVerifyMode);
  return sendUnitCommand(controller, kCommandVerifyUnit, number, 0,
                         start ? kVerifyStart : kVerifyStop);
}

int MainBackEnd::rebuildUnit(ObjectId unit, const IdList* drives, int ignoreEcc) {
  int number = 0;
  if (checkExistingUnit(unit, kApiInvalidUnitId, &number) != 0) return -1;
  const ObjectId controller = controllerOf(unit);
  // The drives that were joined, in order, so a later failure can undo them.
  std::vector<ObjectId> processed;
  // Ignore-ECC is written once, just before the first change is made, and not again for later
  // drives.
  bool eccWritten = false;
  for (size_t i = 0; i < idListSize(*drives); ++i) {
    const ObjectId drive = drives->ids[i];
    // The unit's type and status are read again for every drive, because a join changes the status
    // that the next drive is checked against.
    auto rebuildOne = [&]() {
      int type = kUnitNoType;
      if (getUnitConfigType(unit, &type) != 0) return -1;
      if (type == kUnitRaid6 && raid6Allowed(controller) != 0) return -1;
      int status = 0;
      if (getUnitStatus(unit, &status) != 0) return -1;
      if (status == kUnitOk) return failWith(kApiUnitIsOk);
      if (status == kUnitRebuilding) return failWith(kApiUnitIsRebuilding);
      if (status != kUnitDegraded) return failWith(kApiUnitBusy);
      int port = 0;
      // checkDriveId validates the id and gives its port.
      if (checkDriveId(drive, &port) != 0) return -1;
      int owner = kNoId;
      if (driveUnitNumber(controller, port, &owner) != 0) return -1;
      // A drive held by a bare disk or spare is accepted as it is; its unit number is what the
      // join names.
      if (owner != kNoId) {
        int ownerType = kUnitNoType;
        if (getUnitConfigType(unitIdFor(idController(unit), owner, {}), &ownerType) != 0)
          return -1;
        if (ownerType != kUnitDisk && ownerType != kUnitSpare)
          return failWith(kApiInvalidReplacementDrive);
      }
      // The checks passed: only now is anything changed.
      if (!eccWritten) {
        if (writeNumberParameter(controller, param::kUnitIgnoreEcc.at(number), ignoreEcc ? 1 : 0) !=
            0)
          return -1;
        eccWritten = true;
      }
      // A free drive is first wrapped in a new bare-disk unit, so that the join can name a unit
      // number; owner then holds that new number.
      if (owner == kNoId) {
        CreateLayout bare;
        bare.typeCode = kUnitDisk;
        bare.ports = {port};
        if (sendDescriptor(controller, kCommandCreateUnit, 0, buildCreateDescriptor(bare),
                           &owner) != 0)
          return -1;
      }
      // Join first, then start. Byte 6 carries the unit number of the replacement.
      if (sendUnitCommand(controller, kCommandRebuildJoin, number, static_cast<uint8_t>(owner),
                          0) != 0 ||
          sendUnitCommand(controller, kCommandRebuildStart, number, kRebuildStart, 0) != 0)
        return -1;
      return 0;
    };
    if (rebuildOne() == 0) {
      processed.push_back(drive);
      continue;
    }
    // Once a drive has joined, the unit reports rebuilding, so the next drive fails with
    // kApiUnitIsRebuilding. That is taken as success and the remaining drives are not joined. For
    // example, with two drives, the first joins and starts the rebuild, and the call returns 0.
    if (!processed.empty() && lastError().apiCode == kApiUnitIsRebuilding) return 0;
    // Undo: the drives already joined go out and come back as free drives.
    const LastError failure = lastError();
    // The undo results are ignored; the recorded error stays the first failure's.
    for (ObjectId done : processed) {
      ObjectId again = 0;
      removeDrive(done);
      addDrive(done, &again);
    }
    lastError() = failure;
    return -1;
  }
  return 0;
}

int MainBackEnd::flushUnit(ObjectId unit) {
  int number = 0;
  // Only the unit's existence is checked before the flush command is sent.
  if (checkExistingUnit(unit, kApiInvalidUnitId, &number) != 0) return -1;
  return sendUnitCommand(controllerOf(unit), kCommandFlushUnit, number, 0, 0);
}

// -------------------------------------------------------------- reshaping

// The host sees the same unit before, during and after a migration: there
// is nothing to tell it, whatever the make-OS-aware flag says.
int MainBackEnd::migrateUnit(ObjectId unit, const IdList* drives, int typeCode, int stripeCode,
                             int /*makeOsAware*/, int drivesPerSubunit) {
  int number = 0;
  if (checkExistingUnit(unit, kApiInvalidUnitId, &number) != 0) return -1;
  const ObjectId controller = controllerOf(unit);
  // The RAID 6 check runs before the drive list is looked at.
  if (typeCode == kUnitRaid6 && raid6Allowed(controller) != 0) return -1;
  if (checkSameController(*drives) != 0) return -1;
  int sourceType = kUnitNoType;
  IdList source;
  if (getUnitConfigType(unit, &sourceType) != 0 || getUnitDriveList(unit, &source) != 0) return -1;
  std::vector<int> sourcePorts = portsOf(source);
  // Members without a port (kNoId) are not required to stay.
  sourcePorts.erase(std::remove(sourcePorts.begin(), sourcePorts.end(), kNoId), sourcePorts.end());
  std::vector<int> newPorts = portsOf(*drives);
  // Every member must stay a member: a migration that drops one would lose
  // the data on it.
  if (newPorts.size() < sourcePorts.size()) return failWith(kApiMigrationDropsDrive);
  for (int port : sourcePorts)
    if (std::find(newPorts.begin(), newPorts.end(), port) == newPorts.end())
      return failWith(kApiMigrationDropsDrive);
  // A type change alone is enough. The stripe is compared only for striped source types.
  bool change = typeCode != sourceType;
  if (sourceType == kUnitRaid0 || sourceType == kUnitRaid5 || sourceType == kUnitRaid10 ||
      sourceType == kUnitRaid6 || sourceType == kUnitRaid50) {
    uint32_t kilobytes = 0;
    if (getUnitStripeSize(unit, &kilobytes) != 0) return -1;
    // Stripe code n stands for 2^(n-1) KB. For example, code 7 means 64 KB, so a 64 KB unit asked
    // for code 7 shows no stripe change. Codes below 1 always count as a change.
    if (stripeCode < 1 || kilobytes != (1u << (stripeCode - 1))) change = true;
  }
  // Compared sorted, so reordering alone is no change. For example, {2,1} against {1,2} counts as
  // the same set.
  std::vector<int> sortedOld = sourcePorts;
  std::vector<int> sortedNew = newPorts;
  std::sort(sortedOld.begin(), sortedOld.end());
  std::sort(sortedNew.begin(), sortedNew.end());
  if (sortedOld != sortedNew) change = true;
  if (!change) return failWith(kApiSameMigration);
  CreateLayout layout;
  layout.typeCode = typeCode;
  layout.stripeCode = stripeCode;
  layout.ports = newPorts;
  layout.drivesPerSubunit = drivesPerSubunit;
  std::vector<DescriptorNode> nodes;
  // Passing the unit's own number lets its current drives pass the ownership check.
  if (prepareConfiguration(controller, layout, number, &nodes) != 0) return -1;
  int answered = 0;
  // The unit number in the answer is not used; the unit keeps its id.
  return sendDescriptor(controller, kCommandReconfigureUnit, number, nodes, &answered);
}

int MainBackEnd::splitMirror(ObjectId unit, int makeOsAware, IdList* units) {
  int number = 0;
  if (checkExistingUnit(unit, kApiInvalidUnitId, &number) != 0) return -1;
  const ObjectId controller = controllerOf(unit);
  int type = kUnitNoType;
  if (getUnitConfigType(unit, &type) != 0) return -1;
  // Only the two mirror types can be split.
  if (type != kUnitRaid1 && type != kUnitRaid1Mirror) return failWith(kApiNotAMirror);
  std::vector<int> before;
  // The unit numbers from before the split let listNewUnits tell which units it made.
  if (unitNumbers(*this, controller, &before) != 0) return -1;
  CommandPacket packet = makeDataCommandPacket(kCommandReconfigureUnit, static_cast<uint8_t>(number));
  packet.fields[0] = 1;
  packet.fields[10 - 8] = kReconfigureSplit;
  // A zeroed buffer the size of the unit-nodes parameter.
  std::vector<uint8_t> buffer(kSplitBufferBytes, 0);
  if (sendCommandPacket(controller, packet, buffer.data(), static_cast<uint32_t>(buffer.size())) !=
      0)
    return -1;
  // Failures in listing or announcing the new units become follow-up warnings; the split itself
  // already succeeded.
  listNewUnits(*this, controller, before, makeOsAware, units);
  return 0;
}

// ----------------------------------------------------------------- drives

int MainBackEnd::addDrive(ObjectId port, ObjectId* drive) {
  const int number = idByte(port, kIdPort);
  // Only the upper bound is checked before the port indexes statuses.
  if (number >= kParameterPorts) return failWith(kApiInvalidPortId);
  const ObjectId controller = controllerOf(port);
  uint8_t statuses[kParameterPorts] = {};
  if (readPresence(controller, statuses) != 0) return -1;
  // A port that already shows a drive is refused.
  if (statuses[number] & kDrivePresent) return failWith(kApiPortInUse);
  CommandPacket packet;
  if (portScanPacket(controller, kCommandRescanPorts, &packet) != 0) return -1;
  setPacketPort(&packet, number);
  if (sendFirmwareCommand(controller, packet) != 0) return -1;
  *drive = driveIdOf(controller, number);
  return 0;
}

int MainBackEnd::importUnits(const IdList* drives, int makeOsAware, IdList* units) {
  const ObjectId controller = controllerOf(drives->ids[0]);
  uint8_t statuses[kParameterPorts] = {};
  if (readPresence(controller, statuses) != 0) return -1;
  CommandPacket packet;
  // One packet carries every port, and each checked drive sets its port bit in the loop.
  if (portScanPacket(controller, kCommandImportUnits, &packet) != 0) return -1;
  const std::vector<int> ports = portsOf(*drives);
  for (size_t i = 0; i < ports.size(); ++i) {
    // Checks run per drive in this order: tag, controller, duplicate, range and presence, then
    // owner. The first failing drive names the error.
    if (idTag(drives->ids[i]) != kTagDrive) return failWith(kApiInvalidDriveId);
    if (idController(drives->ids[i]) != idController(drives->ids[0]))
      return failWith(kApiImportDrivesNotSameController);
    if (std::count(ports.begin(), ports.end(), ports[i]) > 1)
      return failWith(kApiImportDuplicateDrive);
    if (ports[i] >= kParameterPorts || (statuses[ports[i]] & kDrivePresent) == 0)
      return failWith(kApiImportPortEmpty);
    int owner = kNoId;
    if (driveUnitNumber(controller, ports[i], &owner) != 0) return -1;
    // Only drives that belong to no unit can be imported.
    if (owner != kNoId) return failWith(kApiImportDriveInUse);
    setPacketPort(&packet, ports[i]);
  }
  std::vector<int> before;
  // The unit numbers from before the import let listNewUnits tell which units it made.
  if (unitNumbers(*this, controller, &before) != 0) return -1;
  if (sendFirmwareCommand(controller, packet) != 0) return -1;
  listNewUnits(*this, controller, before, makeOsAware, units);
  return 0;
}

int MainBackEnd::rescan(ObjectId controllerId, int makeOsAware, IdList* units, IdList* drives) {
  const ObjectId controller = controllerOf(controllerId);
  // Both lists are emptied before anything can fail.
  emptyIdList(units);
  emptyIdList(drives);
  uint8_t statuses[kParameterPorts] = {};
  if (readPresence(controller, statuses) != 0) return -1;
  // A first pass over the ports that show drives; its outcome does not matter.
  CommandPacket first;
  bool anyDrive = false;
  // If the packet cannot be built, the first pass is skipped. With no drive shown, no command is
  // sent.
  if (portScanPacket(controller, kCommandRescanPorts, &first) == 0) {
    for (int port = 0; port < kParameterPorts; ++port)
      if (statuses[port] & kDrivePresent) {
        setPacketPort(&first, port);
        anyDrive = true;
      }
    if (anyDrive) sendFirmwareCommand(controller, first);
  }
  // Units whose state is not settled are forgotten, and their drives too.
  std::vector<int> numbers;
  if (unitNumbers(*this, controller, &numbers) != 0) return -1;
  for (int number : numbers) {
    uint64_t flags = 0;
    if (unitFlags(controller, number, &flags) != 0) return -1;
    // Units whose flags read zero, or that have the settled bit set, are kept.
    if (flags == 0 || param::kUnitSettled.of(flags) != 0) continue;
    const ObjectId unit = unitIdFor(idController(controller), number, {});
    IdList members;
    if (getUnitDriveList(unit, &members) != 0) return -1;
    // Forget mode, so the host is not told. If the command fails, the unit's drives stay.
    if (sendUnitCommand(controller, kCommandDeleteUnit, number, 0, kDeleteUnitForget) != 0)
      continue;
    for (size_t i = 0; i < idListSize(members); ++i)
      if (idByte(members.ids[i], kIdPort) != kNoId) removeDrive(members.ids[i]);
  }
  // Presence is read again, since the removals above changed it.
  if (readPresence(controller, statuses) != 0) return -1;
  IdList found;
  emptyIdList(&found);
  for (int port = 0; port < kParameterPorts; ++port) {
    const ObjectId drive = driveIdOf(controller, port);
    if (statuses[port] & kDrivePresent) {
      // Ports with this exact status byte are neither imported nor added.
      if (statuses[port] == kPortSkippedByRescan) continue;
      uint64_t configFlags = 0;
      int owner = kNoId;
      if (readNumberParameter(controller, param::kDriveConfigFlags.at(port), &configFlags) != 0 ||
          driveUnitNumber(controller, port, &owner) != 0)
        continue;
      // A present drive is taken if bit 0 of its config flags is set and it belongs to no unit.
      // Drives whose parameters cannot be read are skipped.
      if ((configFlags & 0x01) && owner == kNoId) appendId(&found, drive);
      continue;
    }
    ObjectId added = 0;
    // An empty port is rescanned, and counts only if a drive now shows there.
    if (addDrive(drive, &added) != 0) continue;
    uint8_t now[kParameterPorts] = {};
    if (readPresence(controller, now) == 0 && (now[port] & kDrivePresent)) appendId(&found, added);
  }
  // Failures on single ports are not the call's result, so the error they recorded is cleared.
  clearLastError();
  if (idListSize(found) == 0) return 0;
  // Every found drive goes to one import; an import failure fails the rescan.
  if (importUnits(&found, makeOsAware, units) != 0) return -1;
  std::vector<int> members;
  for (size_t u = 0; u < idListSize(*units); ++u) {
    IdList list;
    if (getUnitDriveList(units->ids[u], &list) != 0) return -1;
    for (size_t i = 0; i < idListSize(list); ++i) members.push_back(idByte(list.ids[i], kIdPort));
  }
  // drives gets the found drives that no imported unit took. For example, with found ports {1,4,6}
  // and an imported unit on {1,4}, drives gets port 6.
  for (size_t i = 0; i < idListSize(found); ++i)
    if (std::find(members.begin(), members.end(), idByte(found.ids[i], kIdPort)) == members.end())
      appendId(drives, found.ids[i]);
  return 0;
}

}  // namespace zt
