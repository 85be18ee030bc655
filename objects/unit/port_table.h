// The port table in its two layouts and the pending-I/O table, described as
// columns, and the cells of their rows from plain values; Port reads the
// values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "objects/report_table.h"
#include "objects/unit/unit_capabilities.h"

/// The older layout (Port, Blocks, Serial) or the newer one (VPort, Type,
/// Phy, Encl-Slot, Model).
using PortLayout = PortColumns;

/// The layout of a controller's port table: its port columns, or the newer
/// layout on the series that switches when basic verify is supported.
PortLayout portLayoutFor(const UnitCapabilities& caps, bool basicVerifySupported);
/// The same for a controller known by its architecture code alone.
PortLayout portLayoutFor(int architecture, bool basicVerifySupported);

/// One port's row. A port without a usable drive shows only its name and
/// drive status.
struct PortTableRow {
  std::string name;  // p3
  bool usable = false;
  std::string status;
  std::string unit = "-";
  std::string capacity;
  std::uint64_t blocks = 0;
  std::string serial;
  std::string driveType;
  /// The controller phy of a directly attached drive; null shows "-".
  std::optional<int> phy;
  std::string enclosureSlot = "-";
  std::string model;
};

const TableLayout& portTable(PortLayout layout);
/// The cells of a row; a port without a usable drive has its name and
/// status only (the table fills the rest with "-").
std::vector<std::string> portTableCells(PortLayout layout, const PortTableRow& row);

/// The exact size behind the row's size cell, when it shows one.
std::vector<CellBytes> portTableBytes(const PortTableRow& row);

/// The pending-I/O table (controller and port "iostat").
const TableLayout& pendingIoTable();
/// A pending-I/O row: the object's path, its status, its unit and count.
std::vector<std::string> pendingIoCells(const std::string& object, const std::string& status,
                                        const std::string& unit, std::uint32_t count);
/// The row of a port without a usable drive.
std::vector<std::string> absentPendingIoCells(const std::string& object,
                                              const std::string& status);
