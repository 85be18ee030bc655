// The port table in its two layouts and the pending-I/O rows, as pure
// formatters of plain values; Port reads the values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// The older layout (Port, Blocks, Serial) or the newer one (VPort, Type,
/// Phy, Encl-Slot, Model).
enum class PortLayout { kPort, kVPort };

/// The newer layout is used from architecture 8 on, and on 7 when the
/// controller supports basic verify.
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

/// The blank line, header and dashes of a layout.
std::string portTableHeader(PortLayout layout);
std::string formatPortTableRow(PortLayout layout, const PortTableRow& row);

/// The header of the pending-I/O table (controller and port "iostat").
std::string pendingIoHeader();
/// A pending-I/O row: `object` in 8, `status` in 17, `unit` in 7, the count
/// in 8.
std::string formatPendingIoRow(const std::string& object, const std::string& status,
                               const std::string& unit, std::uint32_t count);
/// The row of a port without a usable drive.
std::string formatAbsentPendingIoRow(const std::string& object, const std::string& status);
