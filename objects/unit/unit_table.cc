#include "objects/unit/unit_table.h"

#include "objects/output_helpers.h"

namespace {

/// Widths of the unit table: unit, type, status, %RCmpl, %V/I/M, port,
/// stripe, size.
constexpr std::size_t kUnitWidths[] = {9, 10, 15, 8, 8, 6, 8, 10};
/// Widths of the controller's unit table: unit, type, status, %RCmpl,
/// %V/I/M, stripe, size, cache, auto-verify.
constexpr std::size_t kControllerWidths[] = {6, 10, 15, 8, 8, 8, 10, 7, 7};

/// The subunit kinds whose members the older report lists.
bool listsMembers(int typeCode) {
  return typeCode == 1 || typeCode == 2 || typeCode == 5 || typeCode == 7;
}

/// The kinds whose subunit is itself a drive.
bool isDriveSubunit(int typeCode) {
  return typeCode == 12 || typeCode == 14 || typeCode == 11;
}

/// The task percentage of the older report; nested units show none.
std::string legacyPercent(int typeCode, int status, int percent) {
  const bool task = status == 0xFB || status == 0xF7 || status == 0xDF || status == 0xAF;
  if (!task || typeCode == 6 || typeCode == 8 || percent < 0) return "";
  return " (" + std::to_string(percent) + "%)";
}

std::string legacyPort(int port) {
  return port == 255 ? "N/A" : std::to_string(port);
}

}  // namespace

std::string padColumn(const std::string& text, std::size_t width) {
  if (text.size() >= width) return text;
  return text + std::string(width - text.size(), ' ');
}

std::string unitTableHeader(int architecture) {
  const char* header = architecture < 8
                           ? "Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)"
                           : "Unit     UnitType  Status         %RCmpl  %V/I/M  VPort Stripe  Size(GB)";
  return std::string("\n") + header + "\n" + std::string(72, '-') + "\n";
}

std::string formatUnitTableRow(const UnitTableRow& row) {
  const std::string* columns[] = {&row.name,         &row.type, &row.status,
                                  &row.rebuildPercent, &row.otherPercent, &row.port,
                                  &row.stripe,       &row.size};
  std::string line;
  for (std::size_t i = 0; i < 8; ++i) line += padColumn(*columns[i], kUnitWidths[i]);
  return line + "\n";
}

UnitTableRow volumeRow(const std::string& unitName, int volume, const std::string& size) {
  UnitTableRow row;
  row.name = unitName + "/v" + std::to_string(volume);
  row.type = "Volume";
  row.status = "-";
  row.size = size;
  return row;
}

std::string controllerUnitTableHeader() {
  return "\nUnit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy\n" +
         std::string(78, '-') + "\n";
}

std::string formatControllerUnitRow(const ControllerUnitRow& row) {
  const std::string* columns[] = {&row.name,   &row.type,         &row.status,
                                  &row.rebuildPercent, &row.otherPercent, &row.stripe,
                                  &row.size,   &row.cache,        &row.autoVerify};
  std::string line;
  for (std::size_t i = 0; i < 9; ++i) line += padColumn(*columns[i], kControllerWidths[i]);
  return line + "\n";
}

std::string formatLegacyUnitReport(const LegacyUnitReport& report) {
  std::string text = "Unit /c" + std::to_string(report.controllerNumber) + "/u" +
                     std::to_string(report.unitNumber) + "\n";
  text += "---------------------\n";
  text += "Status:        " + unitStatusName(report.status) +
          legacyPercent(report.typeCode, report.status, report.percent) + "\n";
  text += "Unit Type:     " + unitTypeName(report.typeCode) + "\n";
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
    if (isDriveSubunit(subunit.typeCode)) {
      text += "\tPhysical Port: " + legacyPort(subunit.port) + "\n";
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
  if (report.subunits.empty()) text += "\tPhysical Port: " + legacyPort(report.port) + "\n";
  return text;
}
