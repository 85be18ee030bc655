// The older command syntax's unit report.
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


// With words after the command, each one prints its attribute line in turn. With none, the new
// output style prints the unit table under its header, and the OLD style prints the report block
// read fresh from the controller.
void LogicalDisk::legacyShow(std::istream& words) {
  std::string word;
  if (words >> word) {
    do {
      showAttribute(word);
    } while (words >> word);
    return;
  }
  if (shell().newOutputStyle) return printRow(true);
  print() << formatLegacyUnitReport(readLegacyReport());
}

// A unit whose flags read as zero, or whose type reads as a plain drive, raises kUnitMissing
// before its other values are read.
LegacyUnitReport LogicalDisk::readLegacyReport() const {
  int flags = 0;
  mgmtCheck(mgmt_get_unit_flags(unitId_, &flags));
  if (flags == 0) throw ZT_Exception(CliError::kUnitMissing);
  LegacyUnitReport report;
  report.typeCode = readType(unitId_);
  if (report.typeCode == zt::kUnitDisk) throw ZT_Exception(CliError::kUnitMissing);
  report.controllerNumber = controller_->number();
  report.unitNumber = number_;
  report.status = readStatus(unitId_);
  // The percentage is read only for a status that carries a task; otherwise the report keeps its
  // default.
  if (isTaskStatus(report.status)) report.percent = readPercent(unitId_);
  report.blocks = readCapacity(unitId_);
  const std::vector<std::uint64_t> subunits = readSubunits(unitId_);
  const int t = report.typeCode;
  if (zt::unitTypeHasStripe(t)) {
    std::uint32_t kilobytes = 0;
    mgmtCheck(mgmt_get_unit_stripe_size(unitId_, &kilobytes));
    report.stripeKb = kilobytes;
  }
  for (std::uint64_t id : subunits) {
    LegacySubunit subunit;
    subunit.typeCode = readType(id);
    subunit.status = readStatus(id);
    // A drive member keeps no percentage of its own: the firmware refuses
    // the read, and the line goes without one rather than the whole report.
    if (isTaskStatus(subunit.status) && mgmt_get_unit_percent_complete(id, &subunit.percent) != 0)
      subunit.percent = -1;
    const int st = subunit.typeCode;
    if (isDriveSubunit(st)) subunit.port = readDrivePort(id);
    // Subunits of a type that lists members get an entry per member with its type, status and
    // port; unlike the subunit's percentage, a failure in these reads raises.
    if (listsMembers(st)) {
      for (std::uint64_t memberId : readSubunits(id)) {
        LegacyMember member;
        member.typeCode = readType(memberId);
        member.status = readStatus(memberId);
        member.port = readDrivePort(memberId);
        subunit.members.push_back(member);
      }
    }
    report.subunits.push_back(subunit);
  }
  // A unit with no subunits reports the port of its own drive instead.
  if (subunits.empty()) report.port = readDrivePort(unitId_);
  return report;
}
