// The unit's rows of the unit table and the controller's unit table.
#include "objects/unit/logical_disk.h"

#include <utility>

#include "mgmt/operations.h"
#include "objects/command_table.h"
#include "objects/controller/controller.h"
#include "objects/mgmt_failure.h"
#include "objects/object_help.h"
#include "objects/output_helpers.h"
#include "objects/output_sink.h"
#include "objects/report_attribute.h"
#include "objects/unit/id_list.h"
#include "objects/unit/port_texts.h"
#include "objects/unit/unit_commands.h"
#include "shell/command_words.h"
#include "shell/shell.h"
#include "shell/zt_exception.h"

namespace {

/// Volumes a unit can be carved into.
constexpr int kMaxUnitVolumes = 64;
/// The unit flag of a unit the controller has made consistent.
constexpr int kUnitFlagConsistent = 0x04;

}  // namespace

// Builds the unit's own row from fresh controller reads. The port is filled only for single-drive
// units, and size is derived from the block count read just before it.
UnitTableRow LogicalDisk::ownRow() {
  UnitTableRow row;
  row.name = name_;
  row.type = typeName();
  row.status = statusText();
  // With the unit-flags capability, a clear 0x04 flag marks the status with "*": flags 0x01 turns
  // "OK" into "OK*", while 0x05 leaves "OK".
  if (caps().unitFlags) {
    int flags = 0;
    mgmtCheck(mgmt_get_unit_flags(unitId_, &flags));
    if ((flags & kUnitFlagConsistent) == 0) row.status += "*";
  }
  const PercentColumns percent = percentColumns();
  row.rebuildPercent = percent.rebuild;
  row.otherPercent = percent.other;
  // A unit with no drive shows "-". Port 3 shows "p3".
  if (kind_.rows == UnitRowKind::kSingleDrive) {
    const int port = readDrivePort(unitId_);
    row.port = port == zt::kNoId ? "-" : "p" + std::to_string(port);
  }
  row.stripe = stripeText();
  row.blocks = readCapacity(unitId_);
  row.size = unitSizeText(*row.blocks);
  return row;
}

// Prints the unit's row first, then its subunit rows by kind, and last its volume rows. Volume
// rows follow only striped and nested units, so they always come after every subunit and member
// row.
void LogicalDisk::printRow(bool withHeader) {
  if (withHeader) outputSink().tableHeader(unitTable(caps().portColumns));
  printUnitRow(ownRow());
  if (kind_.rows == UnitRowKind::kStriped) printStripedRows();
  if (kind_.rows == UnitRowKind::kNested) printNestedRows();
  if (kind_.rows == UnitRowKind::kStriped || kind_.rows == UnitRowKind::kNested)
    printVolumeRows();
}

void LogicalDisk::printUnitRow(const UnitTableRow& row) const {
  outputSink().tableRow(unitTable(caps().portColumns), unitTableCells(row),
                        unitTableBytes(row.blocks));
  outputSink().flush();
}

// One row per subunit, named after the unit with the subunit's index: the second subunit of "u0"
// is "u0-1". Each row has a port and a capacity but no stripe or second percentage.
void LogicalDisk::printStripedRows() {
  const std::vector<std::uint64_t> subunits = readSubunits(unitId_);
  for (std::size_t i = 0; i < subunits.size(); ++i) {
    const std::uint64_t id = subunits[i];
    const int port = readDrivePort(id);
    UnitTableRow row;
    row.name = name_ + "-" + std::to_string(i);
    row.type = unitTypeText(readType(id));
    row.status = memberStatusText(id, readStatus(id), port);
    row.rebuildPercent = percentText(id, readType(id));
    row.port = port == zt::kNoId ? "-" : "p" + std::to_string(port);
    row.blocks = readCapacity(id);
    row.size = unitSizeText(*row.blocks);
    printUnitRow(row);
  }
}

// Each subunit row is followed at once by its member rows. Member names extend the subunit's name,
// so member 0 of subunit 1 of "u1" is "u1-1-0". Subunit rows carry no port or size. They show a
// stripe only when the whole unit is RAID 50.
void LogicalDisk::printNestedRows() {
  const std::vector<std::uint64_t> subunits = readSubunits(unitId_);
  for (std::size_t i = 0; i < subunits.size(); ++i) {
    const std::uint64_t id = subunits[i];
    const int type = readType(id);
    UnitTableRow row;
    row.name = name_ + "-" + std::to_string(i);
    row.type = unitTypeText(type);
    row.status = subunitStatusText(id, readStatus(id));
    row.rebuildPercent = percentText(id, type);
    if (typeCode() == zt::kUnitRaid50) row.stripe = stripeTextOf(id);
    printUnitRow(row);
    const std::vector<std::uint64_t> members = readSubunits(id);
    for (std::size_t j = 0; j < members.size(); ++j) {
      const std::uint64_t memberId = members[j];
      const int port = readDrivePort(memberId);
      const int memberType = readType(memberId);
      UnitTableRow member;
      member.name = row.name + "-" + std::to_string(j);
      member.type = unitTypeText(memberType);
      member.status = memberStatusText(memberId, readStatus(memberId), port);
      member.rebuildPercent = percentText(memberId, memberType);
      member.port = port == zt::kNoId ? "-" : "p" + std::to_string(port);
      member.blocks = readCapacity(memberId);
      member.size = unitSizeText(*member.blocks);
      printUnitRow(member);
    }
  }
}

// Prints nothing without the volume-rows capability. The loop stops at the smaller of the reported
// count and the 64-entry buffer, so a count above 64 never indexes past `sizes`.
void LogicalDisk::printVolumeRows() {
  if (!caps().volumeRows) return;
  std::uint64_t sizes[kMaxUnitVolumes] = {};
  int count = 0;
  mgmtCheck(mgmt_get_unit_volume_sizes(unitId_, sizes, kMaxUnitVolumes, &count));
  // The destination half of a migration has no volumes of its own yet.
  const bool destination = name_.compare(0, 2, "du") == 0;
  for (int k = 0; k < count && k < kMaxUnitVolumes; ++k) {
    // A unit whose name starts with "du" shows "N/A" for each size and leaves `blocks` unset.
    // Other units show and carry each volume's size.
    UnitTableRow row = volumeRow(name_, k, destination ? "N/A" : unitSizeText(sizes[k]));
    if (!destination) row.blocks = sizes[k];
    printUnitRow(row);
  }
}

// Makes the same reads as `ownRow`, without the "*" flag or a port, and adds the cache and
// auto-verify columns. It prints only the row; any header is left to the caller.
void LogicalDisk::printControllerRow() {
  ControllerUnitRow row;
  row.name = name_;
  row.type = typeName();
  row.status = statusText();
  const PercentColumns percent = percentColumns();
  row.rebuildPercent = percent.rebuild;
  row.otherPercent = percent.other;
  row.stripe = stripeText();
  row.blocks = readCapacity(unitId_);
  row.size = unitSizeText(*row.blocks);
  row.cache = cacheText();
  row.autoVerify = autoVerifyText();
  outputSink().tableRow(controllerUnitTable(), controllerUnitCells(row),
                        unitTableBytes(row.blocks));
  outputSink().flush();
}
