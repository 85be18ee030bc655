/*
 * Builds the column layouts of the port and pending-I/O reports and turns plain row values into
 * the cell strings for them. A controller's capabilities, or its architecture code alone, pick one
 * of the two port layouts. portTable and portTableCells must then be called with that same layout
 * so the cells line up with the columns. Ports without a usable drive produce short rows, which
 * the port tables pad with "-".
 */
#include "objects/unit/port_table.h"

#include "objects/output_helpers.h"

namespace {

// clang-format off
const TableLayout kPortTable = TableLayout{{
    {"Port", 7}, Column{"Status", 17}.as(ValueKind::kStatus), Column{"Unit", 7}.refersTo("unit"), Column{"Size", 12}.as(ValueKind::kSize),
    Column{"Blocks", 14, Align::kLeft, true}.as(ValueKind::kNumber), {"Serial", 20}},
    63, true, Overflow::kCut, nullptr, "-"}.named("ports");
const TableLayout kVPortTable = TableLayout{{
    {"VPort", 6}, Column{"Status", 15}.as(ValueKind::kStatus), Column{"Unit", 5}.refersTo("unit"), Column{"Size", 10}.as(ValueKind::kSize), {"Type", 6},
    {"Phy", 4, Align::kLeft, true}, Column{"Encl-Slot", 13}.refersTo("encl_slot"), {"Model", 20}},
    78, true, Overflow::kCut, nullptr, "-"}.named("ports");
// Unlike the port layouts, this one passes no "-" argument, and absentPendingIoCells writes its
// "-" cells out explicitly.
const TableLayout kPendingIoTable = TableLayout{{
    {"Object", 8}, Column{"Status", 17}.as(ValueKind::kStatus), Column{"Unit", 7}.refersTo("unit"), Column{"P-IO", 8, Align::kLeft, true}.as(ValueKind::kNumber)},
    36, true, Overflow::kCut}.named("pending_io");
// clang-format on

}  // namespace

PortLayout portLayoutFor(const UnitCapabilities& caps, bool basicVerifySupported) {
  if (caps.vportWithBasicVerify && basicVerifySupported) return PortLayout::kVPort;
  return caps.portColumns;
}

// An architecture with no capability entry falls back to the older layout instead of failing.
PortLayout portLayoutFor(int architecture, bool basicVerifySupported) {
  const UnitCapabilities* caps = findUnitCapabilities(architecture);
  return caps == nullptr ? PortLayout::kPort : portLayoutFor(*caps, basicVerifySupported);
}

// Any layout other than kPort gets the VPort table.
const TableLayout& portTable(PortLayout layout) {
  return layout == PortLayout::kPort ? kPortTable : kVPortTable;
}

std::vector<std::string> portTableCells(PortLayout layout, const PortTableRow& row) {
  // Only two cells are returned, so every remaining column prints "-", as the NOT-PRESENT and
  // DRIVE-REMOVED rows in the tests show.
  if (!row.usable) return {row.name, row.status};
  if (layout == PortLayout::kPort)
    return {row.name, row.status, row.unit, row.capacity, std::to_string(row.blocks), row.serial};
  return {row.name,      row.status,
          row.unit,      row.capacity,
          row.driveType, row.phy ? std::to_string(*row.phy) : "-",
          row.enclosureSlot, row.model};
}

const TableLayout& pendingIoTable() {
  return kPendingIoTable;
}

std::vector<std::string> pendingIoCells(const std::string& object, const std::string& status,
                                        const std::string& unit, std::uint32_t count) {
  return {object, status, unit, std::to_string(count)};
}

std::vector<std::string> absentPendingIoCells(const std::string& object,
                                              const std::string& status) {
  return {object, status, "-", "-"};
}

// The exact byte size is blocks times kSectorBytes, reported under "size". A port without a usable
// drive reports no bytes at all.
std::vector<CellBytes> portTableBytes(const PortTableRow& row) {
  if (!row.usable) return {};
  return {{"size", row.blocks * kSectorBytes}};
}
