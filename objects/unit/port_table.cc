#include "objects/unit/port_table.h"

#include "objects/output_helpers.h"

PortLayout portLayoutFor(int architecture, bool basicVerifySupported) {
  if (architecture > 7 || (architecture == 7 && basicVerifySupported)) return PortLayout::kVPort;
  return PortLayout::kPort;
}

std::string portTableHeader(PortLayout layout) {
  if (layout == PortLayout::kPort)
    return "\nPort   Status           Unit   Size        Blocks        Serial\n" +
           std::string(63, '-') + "\n";
  return "\nVPort Status         Unit Size      Type  Phy Encl-Slot    Model\n" +
         std::string(78, '-') + "\n";
}

std::string formatPortTableRow(PortLayout layout, const PortTableRow& row) {
  std::string line;
  if (layout == PortLayout::kPort) {
    line = padText(row.name, 7) + padText(row.status, 17);
    if (!row.usable) return line + padText("-", 7) + padText("-", 12) + padText("-", 14) + "-\n";
    return line + padText(row.unit, 7) + padText(row.capacity, 12) + padNumber(row.blocks, 14) +
           padText(row.serial, 20) + "\n";
  }
  line = padText(row.name, 6) + padText(row.status, 15);
  if (!row.usable)
    return line + padText("-", 5) + padText("-", 10) + padText("-", 6) + padText("-", 4) +
           padText("-", 13) + "-\n";
  line += padText(row.unit, 5) + padText(row.capacity, 10) + padText(row.driveType, 6);
  line += row.phy ? padNumber(static_cast<std::int32_t>(*row.phy), 4) : padText("-", 4);
  return line + padText(row.enclosureSlot, 13) + padText(row.model, 20) + "\n";
}

std::string pendingIoHeader() {
  return "\nObject  Status           Unit   P-IO\n" + std::string(36, '-') + "\n";
}

std::string formatPendingIoRow(const std::string& object, const std::string& status,
                               const std::string& unit, std::uint32_t count) {
  return padText(object, 8) + padText(status, 17) + padText(unit, 7) + padNumber(count, 8) + "\n";
}

std::string formatAbsentPendingIoRow(const std::string& object, const std::string& status) {
  return padText(object, 8) + padText(status, 17) + padText("-", 7) + padText("-", 8) + "\n";
}
