// The controller's "show" command and every report it prints about itself.
#include <algorithm>

#include "mgmt/operations.h"
#include "mgmt/unit_codes.h"
#include "objects/command_table.h"
#include "objects/controller/controller.h"
#include "objects/controller/controller_capture.h"
#include "objects/controller/controller_commands.h"
#include "objects/controller/controller_diag.h"
#include "objects/controller/controller_pmstat.h"
#include "objects/controller/controller_schedule.h"
#include "objects/controller/controller_settings.h"
#include "objects/controller/controller_tasks.h"
#include "objects/controller/controller_texts.h"
#include "objects/enclosure/bbu.h"
#include "objects/mgmt_failure.h"
#include "objects/object_help.h"
#include "objects/output_helpers.h"
#include "objects/output_sink.h"
#include "objects/unit/id_list.h"
#include "objects/unit/logical_disk.h"
#include "objects/unit/phy.h"
#include "objects/unit/phy_table.h"
#include "objects/unit/port.h"
#include "objects/unit/port_table.h"
#include "objects/unit/port_texts.h"
#include "objects/unit/unit_table.h"
#include "shell/command_words.h"
#include "shell/shell.h"
#include "shell/zt_exception.h"

namespace {

/// Whether a unit status shows its percentage in the older unit list.
bool showsPercent(int status) {
  // Only these four unit states print a "(N%)" tail in the older unit list; any other status ends
  // the line after its status name.
  return status == zt::kUnitVerifying || status == zt::kUnitInitializing ||
         status == zt::kUnitRebuilding || status == zt::kUnitMigratingStatus;
}

}  // namespace

// -------------------------------------------------------------------- show

void controllerShow(Controller& controller, const std::string&, std::istream& words) {
  // The handlers are given in order: summary, every attribute, then the handler for a first word
  // and the words after it; runShowCommand decides which one runs for the words it reads.
  const ShowCommand show{
      kControllerHelpTopic,
      CliError::kInvalidShowArgument,
      [&controller] { controller.showSummary(); },
      [&controller] { controller.showAll(); },
      [&controller](const std::string& first, std::istream& rest) {
        // Report rows go first because they read the rest of the line themselves. The attribute
        // path below skips report and standalone rows, so trying it first would refuse those
        // words.
        if (showControllerReport(controller, first, rest)) return;
        if (showDiagWord(controller, first, rest)) return;
        // The do-while prints the first word even when nothing follows it. It then reads each
        // further whitespace-separated word as another attribute, so "show a b" prints two lines.
        std::string word = first;
        do {
          controller.showAttribute(word);
        } while (rest >> word);
      },
  };
  runShowCommand(show, words);
}

// findShownSetting is dereferenced unchecked, so every word in showAllWords for this architecture
// must have a row; ControllerSettingsTest.EveryShowAllWordHasALine checks this.
void Controller::showAll() {
  for (const std::string& word : showAllWords(architecture()))
    showControllerSetting(*this, *findShownSetting(word), true);
}

void Controller::showAttribute(const std::string& word) {
  // The words that stand alone or start a report of their own are no
  // attribute among others.
  const ControllerSetting* row = findShownSetting(word);
  // A report or standalone word that comes after other words does not print its row here. It falls
  // through to help, then the schedule words, then the "not a valid controller parameter" line.
  if (row != nullptr && row->report == nullptr && !row->showAlone)
    return showControllerSetting(*this, *row, false);
  if (isHelpWord(word)) return showObjectHelp(kControllerHelpTopic, "show");
  if (showSchedule(*this, word)) return;
  print() << "'" << word << "'" << " is not a valid controller parameter of the show command.\n";
}

void Controller::showUnitStatus() {
  // The shell's output style chooses between the table and the older "# of units" list;
  // showDriveStatus below chooses the port output the same way.
  if (shell().newOutputStyle)
    showUnitTable();
  else
    showLegacyUnitList();
}

void Controller::showDriveStatus() {
  if (shell().newOutputStyle)
    showPortTable();
  else
    showLegacyPortList();
}

// Every unit counts once and is tallied as not optimal when its status text isn't optimal. For
// example, three units with one rebuilding print counts of 3 and 1.
void Controller::showAllUnitStatus() {
  int unitCount = 0;
  int notOptimal = 0;
  for (const auto& [unitName, unit] : units()) {
    ++unitCount;
    if (!LogicalDisk::isOptimalText(unit->statusText())) ++notOptimal;
  }
  printOptimalUnitCounts(name_, unitCount, notOptimal);
}

void Controller::showControllerBus() {
  // The capability check runs before any query, so a controller without policies never reaches
  // mgmt_get_ctl_bus_info.
  if (!caps().controller.policies) refuseControllerOperation();
  const std::string p = "/" + name_;
  std::uint32_t word = 0;
  static const Attribute kBusType{"bus_type", " Controller Bus Type = "};
  static const Attribute kBusWidth{"bus_width", " Controller Bus Width = ", ValueKind::kQuantity};
  static const Attribute kBusSpeed{"bus_speed", " Controller Bus Speed = ", ValueKind::kQuantity};
  // When the query fails, each of the three lines still prints with "Error". The sink is then
  // flushed so those lines are out before the management error is thrown.
  if (mgmt_get_ctl_bus_info(id_, &word) != 0) {
    for (const Attribute* line : {&kBusType, &kBusWidth, &kBusSpeed})
      printAttribute(p, *line, "Error");
    outputSink().flush();
    throw mgmtError();
  }
  // A single 32-bit word from the query yields all three texts: type, width and speed.
  const BusInfoText bus = decodeBusInfo(word);
  printAttribute(p, kBusType, bus.type);
  printAttribute(p, kBusWidth, bus.width);
  printAttribute(p, kBusSpeed, bus.speed);
}

// ------------------------------------------------------------------ tables

void Controller::showSummary() {
  showUnitTable();
  showPortTable();
  batteryUnit().printBatteryTable();
}

void Controller::showUnitTable() {
  outputSink().tableHeader(controllerUnitTable());
  outputSink().flush();
  // Rows in unit-number order (the map's order is that of the names).
  std::size_t printed = 0;
  // The map orders by name, so "u10" sorts before "u2". The loop probes u0 to u255 by number and
  // stops once every unit is printed: units u0, u2 and u10 print in that order and the loop ends
  // at 10. A unit numbered 256 or above never prints.
  for (int number = 0; printed < units().size() && number < 256; ++number) {
    auto found = units().find("u" + std::to_string(number));
    if (found == units().end()) continue;
    found->second->printControllerRow();
    ++printed;
  }
}

void Controller::showPortTable() {
  outputSink().tableHeader(portTable(portLayoutFor(architecture(), basicVerifySupported())));
  outputSink().flush();
  int count = 0;
  // A failed port-count query leaves the table with its header and no rows, and nothing is thrown;
  // showLegacyPortList throws instead through mgmtCheck.
  if (mgmt_get_ctl_num_ports(id_, &count) != 0) count = 0;
  for (int number = 0; number < count; ++number) {
    auto found = ports().find("p" + std::to_string(number));
    if (found != ports().end()) found->second->printPortRow(false);
  }
}

void Controller::showPhyTable() {
  if (caps().controller.phys == PhySupport::kNone) refuseControllerOperation();
  int supported = 0;
  // Two gates apply: the capability must list phys, and the controller must report support as
  // exactly 1, or the command fails with kFeatureNotSupported.
  mgmtCheck(mgmt_supports_phy_and_basic_verify(id_, &supported));
  if (supported != 1) throw ZT_Exception(CliError::kFeatureNotSupported);
  outputSink().tableHeader(phyTable());
  outputSink().flush();
  int count = 0;
  mgmtCheck(mgmt_get_ctl_num_phys(id_, &count));
  for (int number = 0; number < count; ++number) {
    auto found = phys().find("phy" + std::to_string(number));
    if (found != phys().end()) found->second->printPhyRow(false);
  }
}

void Controller::showPendingIo() {
  if (!caps().controller.pendingIo) refuseControllerOperation();
  std::uint32_t controllerCount = 0;
  // The query fills one count per port slot. Only slots whose "pN" port exists print a row, after
  // the controller's own row, whose two middle cells are "-".
  std::uint16_t portCounts[kPendingIoPorts] = {};
  mgmtCheck(mgmt_get_ctl_pending_io(id_, &controllerCount, portCounts));
  outputSink().tableHeader(pendingIoTable());
  outputSink().tableRow(pendingIoTable(), pendingIoCells("/" + name_, "-", "-", controllerCount));
  for (int number = 0; number < static_cast<int>(kPendingIoPorts); ++number) {
    auto found = ports().find("p" + std::to_string(number));
    if (found != ports().end()) found->second->printPendingIoRow(portCounts[number]);
  }
}

void Controller::printSummaryRow() {
  // Each getter queries the controller in turn; the row prints and flushes only once all of them
  // have returned.
  ControllerSummaryRow row;
  row.name = name_;
  row.model = getModel();
  row.ports = getPortCount();
  row.drives = getDriveCount();
  row.units = getUnitCount();
  row.notOptimal = getNotOptimalCount();
  row.rebuildRate = getRebuildRate();
  row.verifyRate = getVerifyRateText();
  row.battery = batteryUnit().columnText();
  outputSink().tableRow(controllerSummaryTable(), controllerSummaryCells(row));
  outputSink().flush();
}

// ------------------------------------------------------ older output style

void Controller::showLegacyUnitList() {
  zt::IdList list;
  mgmtCheck(mgmt_get_unit_id_list(id_, &list));
  struct Line {
    int number;
    int type;
    std::uint64_t id;
  };
  std::vector<Line> lines;
  for (std::uint64_t unitId : idsOf(list)) {
    int type = 0;
    mgmtCheck(mgmt_get_unit_config_type(unitId, &type));
    // Units of type -1 and single-disk units are left out, so "# of units" counts only the
    // remaining arrays.
    if (type == -1 || type == zt::kUnitDisk) continue;
    int controller = 0;
    int unit = 0;
    int subunit = 0;
    mgmtCheck(mgmt_decode_unit_id(unitId, &controller, &unit, &subunit));
    // The number shown is the decoded unit part of the id; the decoded controller and subunit are
    // ignored.
    lines.push_back({unit, type, unitId});
  }
  // The count prints before the per-unit queries, so a failing mgmtCheck later stops the list
  // partway after the count is already out.
  print() << "# of units: " << lines.size() << '\n';
  for (const Line& line : lines) {
    std::uint64_t blocks = 0;
    mgmtCheck(mgmt_get_unit_capacity(line.id, &blocks));
    int status = 0;
    mgmtCheck(mgmt_get_unit_status(line.id, &status));
    print() << "\tUnit " << line.number << ": " << unitTypeName(line.type) << " "
            << formatCapacity(blocks) << " " << "( " << blocks
            << " blocks): " << unitStatusName(status);
    if (showsPercent(status)) {
      int percent = 0;
      // The percentage is fetched only for the states showsPercent names, giving for example "
      // (45%)".
      mgmtCheck(mgmt_get_unit_percent_complete(line.id, &percent));
      print() << " (" << percent << "%)";
    }
    print() << '\n';
  }
}

void Controller::showLegacyPortList() {
  int count = 0;
  mgmtCheck(mgmt_get_ctl_num_ports(id_, &count));
  print() << "# of ports: " << count << '\n';
  for (int number = 0; number < count; ++number) {
    auto found = ports().find("p" + std::to_string(number));
    if (found == ports().end()) continue;
    const Port& port = *found->second;
    const int status = port.driveStatus();
    // A drive status of 0 prints just the status text, with no model, serial or capacity.
    if (status == 0) {
      print() << "\tPort " << number << ": " << driveStatusText(status) << '\n';
      continue;
    }
    std::string unitText;
    try {
      const Port::Membership membership = port.unitMembership();
      unitText = membership.unit == "-" ? "(NO UNIT)"
                                        : "(unit " + std::to_string(membership.unitNumber) + ")";
    } catch (const ZT_Exception&) {
      // When membership cannot be read, the port prints no line at all, so fewer lines may follow
      // than "# of ports" says.
      continue;  // a port whose unit cannot be told is left out
    }
    const std::uint64_t blocks = port.blocks();
    print() << "\tPort " << number << ": " << port.model() << " " << port.serial() << " "
            << formatCapacity(blocks) << " " << "(" << blocks
            << " blocks): " << driveStatusText(status) << unitText << '\n';
  }
}

// "all" always comes first. add keeps the first occurrence of each word, so a word shared by
// several families appears once, at its first family's position.
std::vector<std::string> controllerShowWords() {
  std::vector<std::string> words = {"all"};
  const auto add = [&words](const std::string& word) {
    if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
  };
  // Each family lists its own attribute words; the completion offers them all.
  for (int architecture : {3, 4, 6, 7, 8, 10})
    for (const std::string& word : showAllWords(architecture)) add(word);
  // And the reports and settings a word shows on its own.
  for (const ControllerSetting& row : controllerSettings()) {
    // Only report and standalone rows are added here; the attribute words came from the family
    // lists above.
    if (row.report == nullptr && !row.showAlone) continue;
    for (const char* word : {row.showWord, row.showAlias})
      if (word != nullptr) add(word);
  }
  return words;
}
