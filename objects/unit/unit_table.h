// The table forms a unit prints itself in: its rows of the unit table, its
// row of the controller's unit table and the older multi-line report. Each
// is a pure formatter of plain values; LogicalDisk reads the values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "mgmt/object_id.h"
#include "objects/report_table.h"
#include "objects/unit/unit_capabilities.h"

/// One row of the unit table (the unit's own "show").
struct UnitTableRow {
  std::string name;  // u0, u0-1, u0-1-0, u0/v1
  std::string type;
  std::string status;
  std::string rebuildPercent = "-";
  std::string otherPercent = "-";
  std::string port = "-";  // p3 or -
  std::string stripe = "-";
  std::string size = "-";
  /// The exact size `size` shows rounded, in sectors; none for "-".
  std::optional<std::uint64_t> blocks;
};

/// The unit table; its port column is "Port" or "VPort" as the controller's
/// port columns are laid out.
const TableLayout& unitTable(PortColumns ports);
std::vector<std::string> unitTableCells(const UnitTableRow& row);
/// The exact size behind a row's size cell (either unit table), if any.
std::vector<CellBytes> unitTableBytes(std::optional<std::uint64_t> blocks);

/// A volume row of the unit table; `size` is the size column or "N/A".
UnitTableRow volumeRow(const std::string& unitName, int volume, const std::string& size);

/// One row of the controller's unit table.
struct ControllerUnitRow {
  std::string name;
  std::string type;
  std::string status;
  std::string rebuildPercent = "-";
  std::string otherPercent = "-";
  std::string stripe = "-";
  std::string size;
  std::string cache;
  std::string autoVerify;
  std::optional<std::uint64_t> blocks;  ///< the exact size `size` shows, in sectors
};

/// The controller's unit table.
const TableLayout& controllerUnitTable();
std::vector<std::string> controllerUnitCells(const ControllerUnitRow& row);

/// A drive member of the older report.
struct LegacyMember {
  int typeCode = 0;
  int status = 0;
  int port = zt::kNoId;  // no drive
};

/// A subunit of the older report; its members are shown for mirrored and
/// parity subunits only.
struct LegacySubunit {
  int typeCode = 0;
  int status = 0;
  int percent = -1;  // -1: no percentage to show
  int port = zt::kNoId;
  std::vector<LegacyMember> members;
};

/// Everything the older unit report block shows.
struct LegacyUnitReport {
  int controllerNumber = 0;
  int unitNumber = 0;
  int typeCode = 0;
  int status = 0;
  int percent = 0;
  std::int64_t stripeKb = -1;  // -1: none read
  std::uint64_t blocks = 0;
  int port = zt::kNoId;  // the drive of a unit without subunits
  std::vector<LegacySubunit> subunits;
};

std::string formatLegacyUnitReport(const LegacyUnitReport& report);

/// The subunit kinds whose members the older report lists.
bool listsMembers(int typeCode);
/// The kinds whose subunit is itself a drive.
bool isDriveSubunit(int typeCode);
