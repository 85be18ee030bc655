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

/// The first words of "show" that print a report of their own with the
/// words after them.
const CommandRow<Controller> kReports[] = {
    {"pmstat", [](Controller& c, const std::string&, std::istream& rest) {
       showPerformanceMonitor(c, rest);
     }},
    {"dpmstat", [](Controller& c, const std::string&, std::istream& rest) {
       showPerformanceMonitor(c, rest);
     }},
    {"capture", [](Controller& c, const std::string&, std::istream&) { showCaptureSettings(c); }},
    {"capturemode",
     [](Controller& c, const std::string&, std::istream&) { showCaptureSettings(c); }},
    {"capture=debug",
     [](Controller& c, const std::string&, std::istream& rest) { showCaptureMask(c, rest); }},
    {"dcf", [](Controller& c, const std::string&, std::istream& rest) {
       showCoercionFactor(c, rest);
     }},
    {"drvcoercionfactor", [](Controller& c, const std::string&, std::istream& rest) {
       showCoercionFactor(c, rest);
     }},
    {"modepgctl", [](Controller& c, const std::string&, std::istream& rest) {
       showModePageControl(c, rest);
     }},
    {"autoexport",
     [](Controller& c, const std::string&, std::istream& rest) { showAutoExport(c, rest); }},
    {"forcehalttimer",
     [](Controller& c, const std::string&, std::istream& rest) { showForceHaltTimer(c, rest); }},
    {"forcepeerread",
     [](Controller& c, const std::string&, std::istream& rest) { showForcePeerRead(c, rest); }},
    {"pcireset",
     [](Controller& c, const std::string&, std::istream& rest) { showPciReset(c, rest); }},
    {"vport", [](Controller& c, const std::string&, std::istream& rest) {
       showVportMapping(c, rest);
     }},
    {"vportmapping", [](Controller& c, const std::string&, std::istream& rest) {
       showVportMapping(c, rest);
     }},
};

/// The task rate and mode words: task, and whether the word names the rate.
struct TaskWord {
  const char* word;
  const char* task;
  bool rate;
};
const TaskWord kTaskWords[] = {
    {"rebuildrate", "Rebuild", true},
    {"rebuildmode", "Rebuild", false},
    {"verifyrate", "Verify", true},
    {"verifymode", "Verify", false},
};

const TaskWord* findTaskWord(const std::string& word) {
  for (const TaskWord& row : kTaskWords)
    if (word == row.word) return &row;
  return nullptr;
}

/// The tail of the single-form rate line, by rate 1..5.
std::string rateTail(int rate, const std::string& task) {
  switch (rate) {
    case 1: return " (fastest I/O; slowest " + task + ")\n";
    case 2: return " (faster I/O; slower " + task + ")\n";
    case 3: return " (balanced " + task + " and I/O)\n";
    case 4: return " (faster " + task + "; slower I/O)\n";
    default: return " (fastest " + task + "; slowest I/O)\n";
  }
}

/// Whether a unit status shows its percentage in the older unit list.
bool showsPercent(int status) {
  return status == zt::kUnitVerifying || status == zt::kUnitInitializing ||
         status == zt::kUnitRebuilding || status == zt::kUnitMigratingStatus;
}

}  // namespace

// -------------------------------------------------------------------- show

void controllerShow(Controller& controller, const std::string&, std::istream& words) {
  const ShowCommand show{
      kControllerHelpTopic,
      CliError::kInvalidShowArgument,
      [&controller] { controller.showSummary(); },
      [&controller] { controller.showAll(); },
      [&controller](const std::string& first, std::istream& rest) {
        if (first == "alarms" || first == "aens" || first == "events") {
          std::string next;
          if (!(rest >> next))
            showControllerEvents(controller);
          else if (next == "reverse")
            showControllerEventsReverse(controller);  // later words are ignored
          else
            throw ZT_Exception(CliError::kInvalidControllerCommand);
          return;
        }
        if (runCommandRow(kReports, controller, first, rest)) return;
        if (showDiagWord(controller, first, rest)) return;
        std::string word = first;
        do {
          controller.showAttribute(word);
        } while (rest >> word);
      },
  };
  runShowCommand(show, words);
}

void Controller::showAll() {
  for (const std::string& word : showAllWords(architecture())) {
    // The rate and mode lines have a form of their own in this report.
    if (const TaskWord* task = findTaskWord(word))
      showTaskRateMode(task->task, task->rate, true);
    else
      showAttribute(word);
  }
}

void Controller::showAttribute(const std::string& word) {
  const std::string p = "/" + name_;
  using Text = std::string (Controller::*)();
  struct TextLine {
    const char* word;
    Attribute attribute;
    Text value;
  };
  static const TextLine kTextLines[] = {
      {"driver", {"driver_version", " Driver Version = "}, &Controller::getDriverVersion},
      {"model", {"model", " Model = "}, &Controller::getModel},
      {"autocarve",
       {"auto_carving_policy", " Auto-Carving Policy = ", ValueKind::kSwitch},
       &Controller::autoCarveText},
      {"autorebuild",
       {"auto_rebuild_policy", " Auto-Rebuild Policy = ", ValueKind::kSwitch},
       &Controller::getAutoRebuild},
      {"firmware", {"firmware_version", " Firmware Version = "}, &Controller::getFirmwareVersion},
      {"bios", {"bios_version", " Bios Version = "}, &Controller::getBiosVersion},
      {"monitor",
       {"boot_loader_version", " Boot Loader Version = "},
       &Controller::getMonitorVersion},
      {"serial", {"serial_number", " Serial Number = "}, &Controller::getSerialNumber},
      {"pcb", {"pcb_version", " PCB Version = "}, &Controller::getPcbVersion},
      {"pchip", {"pchip_version", " PCHIP Version = "}, &Controller::getPchipVersion},
      {"achip", {"achip_version", " ACHIP Version = "}, &Controller::getAchipVersion},
      {"exportjbod",
       {"jbod_export_policy", " JBOD Export Policy = ", ValueKind::kSwitch},
       &Controller::exportJbodText},
      {"ondegrade",
       {"cache_on_degrade_policy", " Cache on Degrade Policy = ", ValueKind::kSwitch},
       &Controller::getCacheOnDegrade},
      {"spinup",
       {"disk_spinup_policy", " Disk Spinup Policy = ", ValueKind::kNumber},
       &Controller::spinupValue},
      {"stagger",
       {"spinup_stagger_time", " Spinup Stagger Time Policy (sec) = ", ValueKind::kNumber,
        "seconds"},
       &Controller::staggerValue},
      {"ignorefuawrite",
       {"ignore_fua_on_write_policy", " Ignore FUA on Write Policy = ", ValueKind::kSwitch},
       &Controller::getIgnoreFuaWrite},
      {"forcedrivecacheon",
       {"force_drive_cache_on", " Force Drive Cache On       = ", ValueKind::kSwitch},
       &Controller::getForceDriveCacheOn},
      {"avmode", {"av_mode_policy", " AV Mode Policy = "}, &Controller::getAvMode},
      {"lbareorder",
       {"lba_reordering", " LBA Reordering state = ", ValueKind::kSwitch},
       &Controller::getLbaReorder},
      {"sata_encl_lim",
       {"sata_enclosure_link_limit", " SATA Drive Link Speed Control/Limit in Enclosures = "},
       &Controller::getSataEnclosureLinkLimit},
      {"sas_encl_lim",
       {"sas_enclosure_link_limit", " SAS Drive Link Speed Control/Limit in Enclosures = "},
       &Controller::getSasEnclosureLinkLimit},
  };
  using Value = AttributeValue (Controller::*)();
  struct ValueLine {
    const char* word;
    Attribute attribute;
    Value value;
  };
  static const ValueLine kValueLines[] = {
      {"memory",
       {"available_memory", " Available Memory = ", ValueKind::kSize, "bytes"},
       &Controller::availableMemory},
      {"carvesize",
       {"auto_carving_size", " Auto-Carving Size = ", ValueKind::kSize, "bytes"},
       &Controller::carveSize},
  };
  const auto printRow = [this, &word, &p](const auto& rows) {
    for (const auto& line : rows) {
      if (word != line.word) continue;
      // The value is read before anything of the line is printed, so that
      // a refusal leaves no half line behind.
      printAttribute(p, line.attribute, (this->*line.value)());
      return true;
    }
    return false;
  };
  if (printRow(kTextLines) || printRow(kValueLines)) return;

  using Count = std::int32_t (Controller::*)();
  struct CountLine {
    const char* word;
    Attribute attribute;
    Count value;
    Count maximum;  // null: the count stands alone
  };
  static const CountLine kCountLines[] = {
      {"numunits",
       {"units", " Number of Units = ", ValueKind::kNumber},
       &Controller::getUnitCount,
       nullptr},
      {"numdrives",
       {"drives", " Number of Drives = ", ValueKind::kNumber},
       &Controller::getDriveCount,
       nullptr},
      {"connectioncnt",
       {"connections", " Connections = ", ValueKind::kNumber},
       &Controller::getPortCount,
       &Controller::getMaxConnections},
      {"activedrvcnt",
       {"active_drives", " Active Drives = ", ValueKind::kNumber},
       &Controller::getActiveDriveCount,
       &Controller::getMaxDrives},
      {"drvcnt",
       {"drives", " Drives = ", ValueKind::kNumber},
       &Controller::getDriveCount,
       &Controller::getMaxDrives},
      {"unitcnt",
       {"units", " Units = ", ValueKind::kNumber},
       &Controller::getUnitCount,
       &Controller::getMaxUnits},
      {"activeunitcnt",
       {"active_units", " Active Units = ", ValueKind::kNumber},
       &Controller::getActiveUnitCount,
       &Controller::getMaxActiveUnits},
      {"maxdrivesperunit",
       {"max_drives_per_unit", " Max Drives Per Unit = ", ValueKind::kNumber},
       &Controller::getMaxDrivesPerUnit,
       nullptr},
      {"ctlrphys",
       {"controller_phys", " Controller Phys = ", ValueKind::kNumber},
       &Controller::getPhyCount,
       nullptr},
  };
  for (const CountLine& line : kCountLines) {
    if (word != line.word) continue;
    const AttributeValue value = AttributeValue::number((this->*line.value)());
    printAttribute(p, line.attribute,
                   line.maximum == nullptr ? value : value.of((this->*line.maximum)()));
    return;
  }

  if (word == "numports") {
    const int ports = getPortCount();
    static const Attribute kConnections{"connections", " Connections = ", ValueKind::kNumber};
    static const Attribute kPorts{"ports", " Number of Ports = ", ValueKind::kNumber};
    if (caps().controller.connections)
      printAttribute(p, kConnections, AttributeValue::number(ports).of(getMaxConnections()));
    else
      printAttribute(p, kPorts, AttributeValue::number(ports));
  } else if (word == "ctlbus") {
    showControllerBus();
  } else if (word == "unitstatus") {
    if (shell().newOutputStyle)
      showUnitTable();
    else
      showLegacyUnitList();
  } else if (word == "drivestatus") {
    if (shell().newOutputStyle)
      showPortTable();
    else
      showLegacyPortList();
  } else if (word == "allunitstatus") {
    int unitCount = 0;
    int notOptimal = 0;
    for (const auto& [unitName, unit] : units()) {
      ++unitCount;
      if (!LogicalDisk::isOptimalText(unit->statusText())) ++notOptimal;
    }
    printOptimalUnitCounts(name_, unitCount, notOptimal);
  } else if (word == "bbustatus") {
    batteryUnit().printBatteryTable();
  } else if (word == "iostat") {
    showPendingIo();
  } else if (word == "phy") {
    showPhyTable();
  } else if (word == "diag") {
    showDiag();
  } else if (isHelpWord(word)) {
    showObjectHelp(kControllerHelpTopic, "show");
  } else if (const TaskWord* task = findTaskWord(word)) {
    showTaskRateMode(task->task, task->rate, false);
  } else if (showSchedule(*this, word)) {
  } else {
    print() << "'" << word << "'" << " is not a valid controller parameter of the show command.\n";
  }
}

void Controller::showControllerBus() {
  if (!caps().controller.policies) refuseControllerOperation();
  const std::string p = "/" + name_;
  std::uint32_t word = 0;
  static const Attribute kBusType{"bus_type", " Controller Bus Type = "};
  static const Attribute kBusWidth{"bus_width", " Controller Bus Width = ", ValueKind::kQuantity};
  static const Attribute kBusSpeed{"bus_speed", " Controller Bus Speed = ", ValueKind::kQuantity};
  if (mgmt_get_ctl_bus_info(id_, &word) != 0) {
    for (const Attribute* line : {&kBusType, &kBusWidth, &kBusSpeed})
      printAttribute(p, *line, "Error");
    outputSink().flush();
    throw mgmtError();
  }
  const BusInfoText bus = decodeBusInfo(word);
  printAttribute(p, kBusType, bus.type);
  printAttribute(p, kBusWidth, bus.width);
  printAttribute(p, kBusSpeed, bus.speed);
}

void Controller::showTaskRateMode(const std::string& task, bool rate, bool showAllForm) {
  if (!caps().controller.policies) refuseControllerOperation();
  const std::string p = "/" + name_ + " ";
  const bool rebuild = task == "Rebuild";
  if (rate) {
    int value = 0;
    mgmtCheck(rebuild ? mgmt_get_ctl_rebuild_rate(id_, &value)
                      : mgmt_get_ctl_verify_rate(id_, &value));
    if (value < 1 || value > 5) return;
    // The labels carry the task's name: "/c0 Rebuild Rate = 4".
    const std::string label = " " + task + (showAllForm ? " Rate = " : " background task rate = ");
    const std::string key = std::string(rebuild ? "rebuild" : "verify") + "_rate";
    std::string text = std::to_string(value);
    if (!showAllForm) {
      text += rateTail(value, task);
      text.pop_back();  // the line's newline
    }
    printAttribute("/" + name_, {key.c_str(), label.c_str(), ValueKind::kNumber},
                   AttributeValue::number(text, value));
    return;
  }
  int supported = 0;
  mgmtCheck(mgmt_supports_task_mode(id_, &supported));
  if (supported != 1) {
    if (showAllForm) return;
    throw ZT_Exception(CliError::kFeatureNotSupported);
  }
  int mode = 0;
  mgmtCheck(rebuild ? mgmt_get_ctl_rebuild_task_mode(id_, &mode)
                    : mgmt_get_ctl_verify_task_mode(id_, &mode));
  const char* modeText = mode == 1 ? "Low Latency" : "Adaptive";
  const std::string label = " " + task + (showAllForm ? " Mode = " : " background task mode = ");
  const std::string key = std::string(rebuild ? "rebuild" : "verify") + "_mode";
  printAttribute("/" + name_, {key.c_str(), label.c_str()}, modeText);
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
  if (mgmt_get_ctl_num_ports(id_, &count) != 0) count = 0;
  for (int number = 0; number < count; ++number) {
    auto found = ports().find("p" + std::to_string(number));
    if (found != ports().end()) found->second->printPortRow(false);
  }
}

void Controller::showPhyTable() {
  if (caps().controller.phys == PhySupport::kNone) refuseControllerOperation();
  int supported = 0;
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
    if (type == -1 || type == zt::kUnitDisk) continue;
    int controller = 0;
    int unit = 0;
    int subunit = 0;
    mgmtCheck(mgmt_decode_unit_id(unitId, &controller, &unit, &subunit));
    lines.push_back({unit, type, unitId});
  }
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
      continue;  // a port whose unit cannot be told is left out
    }
    const std::uint64_t blocks = port.blocks();
    print() << "\tPort " << number << ": " << port.model() << " " << port.serial() << " "
            << formatCapacity(blocks) << " " << "(" << blocks
            << " blocks): " << driveStatusText(status) << unitText << '\n';
  }
}

std::vector<std::string> controllerShowWords() {
  std::vector<std::string> words = {"all"};
  const auto add = [&words](const std::string& word) {
    if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
  };
  // Each family lists its own attribute words; the completion offers them all.
  for (int architecture : {3, 4, 6, 7, 8, 10})
    for (const std::string& word : showAllWords(architecture)) add(word);
  for (const CommandRow<Controller>& row : kReports) add(row.word);
  return words;
}
