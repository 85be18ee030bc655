/*
 * Formats a unit's printed forms from plain values: two unit-table layouts that differ only in the
 * port column's header, one layout for the controller's unit table, and functions that turn a row
 * struct into cells in the same order as its layout's columns. The older multi-line report comes
 * from formatLegacyUnitReport. It walks the unit, its subunits and, for mirrored and parity
 * subunits, their drive members. listsMembers and isDriveSubunit decide, per type code, what each
 * subunit prints.
 */
#include "objects/unit/unit_table.h"

#include "objects/output_helpers.h"
#include "objects/unit/unit_texts.h"

namespace {

// clang-format off
// The status, percentage and size columns of the three unit tables.
const Column kStatusColumn = Column{"Status", 15}.as(ValueKind::kStatus);
const Column kRebuildColumn = Column{"%RCmpl", 8}.as(ValueKind::kPercent);
const Column kTaskColumn = Column{"%V/I/M", 8}.as(ValueKind::kPercent);
const Column kSizeColumn = Column{"Size(GB)", 10}.as(ValueKind::kSize);

// Both unit tables carry the name "unit_members" and identical columns apart from the port header,
// so unitTable can pick either without changing any row's cells.
const TableLayout kUnitTable = TableLayout{{
    Column{"Unit", 9}.refersTo("unit"), {"UnitType", 10}, kStatusColumn, kRebuildColumn, kTaskColumn,
    Column{"Port", 6}.refersTo("port"), Column{"Stripe", 8}.as(ValueKind::kStripe), kSizeColumn}, 72}.named("unit_members");
const TableLayout kVPortUnitTable = TableLayout{{
    Column{"Unit", 9}.refersTo("unit"), {"UnitType", 10}, kStatusColumn, kRebuildColumn, kTaskColumn,
    Column{"VPort", 6}.refersTo("port"), Column{"Stripe", 8}.as(ValueKind::kStripe), kSizeColumn}, 72}.named("unit_members");
// This layout has no port column. Its Unit column is narrower and carries no reference, and Cache
// and AVrfy follow the size.
const TableLayout kControllerUnitTable = TableLayout{{
    {"Unit", 6}, {"UnitType", 10}, kStatusColumn, kRebuildColumn, kTaskColumn,
    Column{"Stripe", 8}.as(ValueKind::kStripe), kSizeColumn, Column{"Cache", 7}.as(ValueKind::kCache), Column{"AVrfy", 7}.as(ValueKind::kFlagText)}, 78}.named("units");
// clang-format on

/// The task percentage of the older report; nested units show none.
std::string legacyPercent(int typeCode, int status, int percent) {
  // A percentage shows only while a task state is shown, never for the RAID 10 or RAID 50 type
  // codes, and not for a negative value such as a subunit's default -1. In those cases the status
  // name stands alone.
  if (!isTaskStatus(status) || typeCode == zt::kUnitRaid10 || typeCode == zt::kUnitRaid50 ||
      percent < 0)
    return "";
  // With percent 37 this appends " (37%)", leading space included, right after the status name.
  return " (" + std::to_string(percent) + "%)";
}

std::string legacyPort(int port) {
  return port == zt::kNoId ? "N/A" : std::to_string(port);
}

}  // namespace

bool listsMembers(int typeCode) {
  return typeCode == zt::kUnitRaid1 || typeCode == zt::kUnitRaid1Mirror ||
         typeCode == zt::kUnitRaid5 || typeCode == zt::kUnitRaid6;
}

bool isDriveSubunit(int typeCode) {
  return typeCode == zt::kUnitDisk || typeCode == zt::kUnitDiskOther ||
         typeCode == zt::kUnitSingle;
}

const TableLayout& unitTable(PortColumns ports) {
  return ports == PortColumns::kVPort ? kVPortUnitTable : kUnitTable;
}

// The order must match the columns of both unit-table layouts, since the same cells serve either
// one.
std::vector<std::string> unitTableCells(const UnitTableRow& row) {
  return {row.name,         row.type, row.status, row.rebuildPercent,
          row.otherPercent, row.port, row.stripe, row.size};
}

// Only name, type, status and size are set. Percentages, port and stripe keep their "-" defaults,
// and volumeRow("u2", 1, "N/A") names the row "u2/v1".
UnitTableRow volumeRow(const std::string& unitName, int volume, const std::string& size) {
  UnitTableRow row;
  row.name = unitName + "/v" + std::to_string(volume);
  row.type = "Volume";
  row.status = "-";
  row.size = size;
  return row;
}

const TableLayout& controllerUnitTable() {
  return kControllerUnitTable;
}

std::vector<std::string> controllerUnitCells(const ControllerUnitRow& row) {
  return {row.name,   row.type, row.status, row.rebuildPercent, row.otherPercent,
          row.stripe, row.size, row.cache,  row.autoVerify};
}

std::string formatLegacyUnitReport(const LegacyUnitReport& report) {
  std::string text = "Unit /c" + std::to_string(report.controllerNumber) + "/u" +
                     std::to_string(report.unitNumber) + "\n";
  text += "---------------------\n";
  text += "Status:        " + unitStatusName(report.status) +
          legacyPercent(report.typeCode, report.status, report.percent) + "\n";
  text += "Unit Type:     " + unitTypeName(report.typeCode) + "\n";
  // A negative stripe, as with the default -1, prints "N/A". Otherwise the KB count gets a
  // lowercase k, so 64 gives "64k".
  text += "Stripe Size:   " +
          (report.stripeKb < 0 ? std::string("N/A") : std::to_string(report.stripeKb) + "k") +
          "\n";
  text += "Size:          " + formatCapacity(report.blocks) + " (" +
          std::to_string(report.blocks) + " blocks)\n";
  text += "# of subunits: " + std::to_string(report.subunits.size()) + "\n";
  for (std::size_t i = 0; i < report.subunits.size(); ++i) {
    const LegacySubunit& subunit = report.subunits[i];
    text += "\n\tSubunit " + std::to_string(i) + ":    " + unitTypeName(subunit.typeCode) + ": " +
            unitStatusName(subunit.status) +
            legacyPercent(subunit.typeCode, subunit.status, subunit.percent) + "\n";
    // Drive subunits print their own port and the listed kinds print their members. Any other kind
    // prints only its header line.
    if (isDriveSubunit(subunit.typeCode)) {
      text += "\tPhysical Port: " + legacyPort(subunit.port) + "\n";
      // The logical port is the subunit's position in the list, not a stored value; members below
      // use their index the same way.
      text += "\tLogical  Port: " + std::to_string(i) + "\n";
    } else if (listsMembers(subunit.typeCode)) {
      for (std::size_t j = 0; j < subunit.members.size(); ++j) {
        const LegacyMember& member = subunit.members[j];
        text += "\n\t\tSubunit " + std::to_string(j) + ":    " + unitTypeName(member.typeCode) +
                ": " + unitStatusName(member.status) + "\n";
        text += "\t\tPhysical Port: " + legacyPort(member.port) + "\n";
        text += "\t\tLogical  Port: " + std::to_string(j) + "\n";
      }
    }
  }
  // A unit without subunits reports the drive in its own port field instead.
  if (report.subunits.empty()) text += "\tPhysical Port: " + legacyPort(report.port) + "\n";
  return text;
}

std::vector<CellBytes> unitTableBytes(std::optional<std::uint64_t> blocks) {
  // A row whose size is "-" carries no blocks and so gets no exact-size entry.
  if (!blocks) return {};
  return {{"size_gb", *blocks * kSectorBytes}};
}
