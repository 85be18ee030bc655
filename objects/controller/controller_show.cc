// The controller's "show" command and every report it prints about itself.
#include <iostream>
#include <sstream>

#include "mgmt/operations.h"
#include "objects/controller/controller.h"
#include "objects/controller/controller_texts.h"
#include "objects/enclosure/bbu.h"
#include "objects/mgmt_failure.h"
#include "objects/object_help.h"
#include "objects/output_helpers.h"
#include "objects/unit/id_list.h"
#include "objects/unit/logical_disk.h"
#include "objects/unit/phy.h"
#include "objects/unit/port.h"
#include "objects/unit/port_texts.h"
#include "objects/unit/unit_table.h"
#include "shell/shell.h"
#include "shell/zt_exception.h"

namespace {

constexpr const char* kHelpTopic = "/cx";

enum : int {
  kErrorHelpArgument = 13,
  kErrorInvalidOperation = 24,
  kErrorShowArgument = 56,
  kErrorNotSupported = 149,
};

/// Controller text fields are at most 64 bytes; one more keeps a terminator.
constexpr std::size_t kControllerTextSize = 65;

bool isHelpWord(const std::string& word) {
  return word == "help" || word == "?";
}

/// The first words of "show" whose report another area prints.
const char* const kRoutedReports[] = {
    "pmstat",   "dpmstat",        "capture",       "capturemode",   "capture=debug",
    "alarms",   "aens",           "events",        "drvcoercionfactor", "dcf",
    "modepgctl", "autoexport",    "forcehalttimer", "forcepeerread", "pcireset",
    "diagevt",  "diagevts",       "diagsavemode",  "diagtrigcnt",   "diagevtcnt",
    "diagevtcnts", "vport",       "vportmapping",
};

/// Attribute words whose report another area prints.
const char* const kRoutedAttributes[] = {"diag", "rebuild", "verify", "selftest"};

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

template <std::size_t N>
bool listed(const char* const (&words)[N], const std::string& word) {
  for (const char* listedWord : words)
    if (word == listedWord) return true;
  return false;
}

std::string readControllerText(int (*read)(std::uint64_t, char*, std::size_t), std::uint64_t id) {
  char text[kControllerTextSize] = {};
  mgmtCheck(read(id, text, sizeof text - 1));
  return text;
}

}  // namespace

// -------------------------------------------------------------------- show

void Controller::showCommand(const std::string&, std::istream& words) {
  std::string word;
  if (!(words >> word)) return showSummary();
  std::string extra;
  if (word == "all") {
    if (words >> extra) throw ZT_Exception(kErrorShowArgument);
    return showAll();
  }
  if (isHelpWord(word)) {
    if (words >> extra) throw ZT_Exception(kErrorHelpArgument);
    return showObjectHelp(kHelpTopic, "show");
  }
  if (listed(kRoutedReports, word)) return showRoutedReport(word, words);
  do {
    showAttribute(word);
  } while (words >> word);
}

void Controller::showAll() {
  for (const std::string& word : showAllWords(architecture_)) {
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
    const char* label;
    Text value;
  };
  static const TextLine kTextLines[] = {
      {"driver", " Driver Version = ", &Controller::getDriverVersion},
      {"model", " Model = ", &Controller::getModel},
      {"memory", " Available Memory = ", &Controller::memoryText},
      {"autocarve", " Auto-Carving Policy = ", &Controller::autoCarveText},
      {"carvesize", " Auto-Carving Size = ", &Controller::getCarveSize},
      {"autorebuild", " Auto-Rebuild Policy = ", &Controller::getAutoRebuild},
      {"firmware", " Firmware Version = ", &Controller::getFirmwareVersion},
      {"bios", " Bios Version = ", &Controller::getBiosVersion},
      {"monitor", " Boot Loader Version = ", &Controller::getMonitorVersion},
      {"serial", " Serial Number = ", &Controller::getSerialNumber},
      {"pcb", " PCB Version = ", &Controller::getPcbVersion},
      {"pchip", " PCHIP Version = ", &Controller::getPchipVersion},
      {"achip", " ACHIP Version = ", &Controller::getAchipVersion},
      {"exportjbod", " JBOD Export Policy = ", &Controller::exportJbodText},
      {"ondegrade", " Cache on Degrade Policy = ", &Controller::getCacheOnDegrade},
      {"spinup", " Disk Spinup Policy = ", &Controller::spinupValue},
      {"stagger", " Spinup Stagger Time Policy (sec) = ", &Controller::staggerValue},
      {"ignorefuawrite", " Ignore FUA on Write Policy = ", &Controller::getIgnoreFuaWrite},
      {"forcedrivecacheon", " Force Drive Cache On       = ", &Controller::getForceDriveCacheOn},
      {"avmode", " AV Mode Policy = ", &Controller::getAvMode},
      {"lbareorder", " LBA Reordering state = ", &Controller::getLbaReorder},
      {"sata_encl_lim", " SATA Drive Link Speed Control/Limit in Enclosures = ",
       &Controller::getSataEnclosureLinkLimit},
      {"sas_encl_lim", " SAS Drive Link Speed Control/Limit in Enclosures = ",
       &Controller::getSasEnclosureLinkLimit},
  };
  for (const TextLine& line : kTextLines) {
    if (word != line.word) continue;
    // The value is read before anything of the line is printed, so that a
    // refusal leaves no half line behind.
    const std::string value = (this->*line.value)();
    std::cout << p << line.label << value << '\n';
    return;
  }

  using Count = std::int32_t (Controller::*)();
  struct CountLine {
    const char* word;
    const char* label;
    Count value;
    Count maximum;  // null: the count stands alone
  };
  static const CountLine kCountLines[] = {
      {"numunits", " Number of Units = ", &Controller::getUnitCount, nullptr},
      {"numdrives", " Number of Drives = ", &Controller::getDriveCount, nullptr},
      {"connectioncnt", " Connections = ", &Controller::getPortCount,
       &Controller::getMaxConnections},
      {"activedrvcnt", " Active Drives = ", &Controller::getActiveDriveCount,
       &Controller::getMaxDrives},
      {"drvcnt", " Drives = ", &Controller::getDriveCount, &Controller::getMaxDrives},
      {"unitcnt", " Units = ", &Controller::getUnitCount, &Controller::getMaxUnits},
      {"activeunitcnt", " Active Units = ", &Controller::getActiveUnitCount,
       &Controller::getMaxActiveUnits},
      {"maxdrivesperunit", " Max Drives Per Unit = ", &Controller::getMaxDrivesPerUnit, nullptr},
      {"ctlrphys", " Controller Phys = ", &Controller::getPhyCount, nullptr},
  };
  for (const CountLine& line : kCountLines) {
    if (word != line.word) continue;
    const std::int32_t value = (this->*line.value)();
    std::string text = std::to_string(value);
    if (line.maximum != nullptr) text += " of " + std::to_string((this->*line.maximum)());
    std::cout << p << line.label << text << '\n';
    return;
  }

  if (word == "numports") {
    if (architecture_ < 8) {
      const int ports = getPortCount();
      std::cout << p << " Number of Ports = " << ports << '\n';
    } else {
      const int ports = getPortCount();
      const std::int32_t maximum = getMaxConnections();
      std::cout << p << " Connections = " << ports << " of " << maximum << '\n';
    }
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
    int units = 0;
    int notOptimal = 0;
    for (const auto& [unitName, unit] : units_) {
      ++units;
      if (!LogicalDisk::isOptimalText(unit->statusText())) ++notOptimal;
    }
    std::cout << formatOptimalUnitCounts(name_, units, notOptimal);
  } else if (word == "bbustatus") {
    if (battery_) battery_->printBatteryTable();
  } else if (word == "iostat") {
    showPendingIo();
  } else if (word == "phy") {
    showPhyTable();
  } else if (isHelpWord(word)) {
    showObjectHelp(kHelpTopic, "show");
  } else if (const TaskWord* task = findTaskWord(word)) {
    showTaskRateMode(task->task, task->rate, false);
  } else if (listed(kRoutedAttributes, word)) {
    showRoutedAttribute(word);
  } else {
    std::cout << "'" << word << "'" << " is not a valid controller parameter of the show command.\n";
  }
}

// ------------------------------------------------------------------ tables

void Controller::showSummary() {
  showUnitTable();
  showPortTable();
  if (battery_) battery_->printBatteryTable();
}

void Controller::showUnitTable() {
  std::cout << controllerUnitTableHeader() << std::flush;
  // Rows in unit-number order (the map's order is that of the names).
  std::size_t printed = 0;
  for (int number = 0; printed < units_.size() && number < 256; ++number) {
    auto found = units_.find("u" + std::to_string(number));
    if (found == units_.end()) continue;
    found->second->printControllerRow();
    ++printed;
  }
}

void Controller::showPortTable() {
  std::cout << portTableHeader(portLayoutFor(architecture_, basicVerifySupported()))
            << std::flush;
  int count = 0;
  if (mgmt_get_ctl_num_ports(id_, &count) != 0) count = 0;
  for (int number = 0; number < count; ++number) {
    auto found = ports_.find("p" + std::to_string(number));
    if (found != ports_.end()) found->second->printPortRow(false);
  }
}

void Controller::showPhyTable() {
  if (architecture_ < 7) throw ZT_Exception(kErrorInvalidOperation);
  int supported = 0;
  mgmtCheck(mgmt_supports_phy_and_basic_verify(id_, &supported));
  if (supported != 1) throw ZT_Exception(kErrorNotSupported);
  std::cout << phyTableHeader() << std::flush;
  int count = 0;
  mgmtCheck(mgmt_get_ctl_num_phys(id_, &count));
  for (int number = 0; number < count; ++number) {
    auto found = phys_.find("phy" + std::to_string(number));
    if (found != phys_.end()) found->second->printPhyRow(false);
  }
}

void Controller::showPendingIo() {
  if (architecture_ < 5) throw ZT_Exception(kErrorInvalidOperation);
  std::uint32_t controllerCount = 0;
  std::uint16_t portCounts[kPendingIoPorts] = {};
  mgmtCheck(mgmt_get_ctl_pending_io(id_, &controllerCount, portCounts));
  std::cout << pendingIoHeader();
  std::cout << padText("/" + name_, 8) << padText("-", 17) << padText("-", 7)
            << padNumber(controllerCount, 8) << '\n';
  for (int number = 0; number < static_cast<int>(kPendingIoPorts); ++number) {
    auto found = ports_.find("p" + std::to_string(number));
    if (found != ports_.end()) found->second->printPendingIoRow(portCounts[number]);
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
  row.battery = battery_ ? battery_->columnText() : "-";
  std::cout << formatControllerSummaryRow(row) << std::flush;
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
    if (type == -1 || type == 12) continue;
    int controller = 0;
    int unit = 0;
    int subunit = 0;
    mgmtCheck(mgmt_decode_unit_id(unitId, &controller, &unit, &subunit));
    lines.push_back({unit, type, unitId});
  }
  std::cout << "# of units: " << lines.size() << '\n';
  for (const Line& line : lines) {
    std::uint64_t blocks = 0;
    mgmtCheck(mgmt_get_unit_capacity(line.id, &blocks));
    int status = 0;
    mgmtCheck(mgmt_get_unit_status(line.id, &status));
    std::cout << "\tUnit " << line.number << ": " << unitTypeName(line.type) << " "
              << formatCapacity(blocks) << " " << "( " << blocks
              << " blocks): " << unitStatusName(status);
    if (status == 251 || status == 247 || status == 223 || status == 175) {
      int percent = 0;
      mgmtCheck(mgmt_get_unit_percent_complete(line.id, &percent));
      std::cout << " (" << percent << "%)";
    }
    std::cout << '\n';
  }
}

void Controller::showLegacyPortList() {
  int count = 0;
  mgmtCheck(mgmt_get_ctl_num_ports(id_, &count));
  std::cout << "# of ports: " << count << '\n';
  for (int number = 0; number < count; ++number) {
    auto found = ports_.find("p" + std::to_string(number));
    if (found == ports_.end()) continue;
    const Port& port = *found->second;
    const int status = port.driveStatus();
    if (status == 0) {
      std::cout << "\tPort " << number << ": " << driveStatusText(status) << '\n';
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
    std::cout << "\tPort " << number << ": " << port.model() << " " << port.serial() << " "
              << formatCapacity(blocks) << " " << "(" << blocks
              << " blocks): " << driveStatusText(status) << unitText << '\n';
  }
}

// ------------------------------------------------------------------ values

int Controller::getPortCount() {
  if (portCount_ != 0) return portCount_;
  int count = 0;
  const int result = architecture_ < 8 ? mgmt_get_ctl_num_ports(id_, &count)
                                       : mgmt_get_ctl_num_connections(id_, &count);
  if (result != 0) {
    std::cout << mgmtError().message() << '\n';
    return 0;
  }
  portCount_ = count;
  return portCount_;
}

std::string Controller::getModel() {
  return readControllerText(mgmt_get_ctl_model, id_);
}
std::string Controller::getDriverVersion() {
  return readControllerText(mgmt_get_ctl_driver_version, id_);
}
std::string Controller::getFirmwareVersion() {
  return readControllerText(mgmt_get_ctl_firmware_version, id_);
}
std::string Controller::getBiosVersion() {
  return readControllerText(mgmt_get_ctl_bios_version, id_);
}
std::string Controller::getMonitorVersion() {
  return readControllerText(mgmt_get_ctl_monitor_version, id_);
}
std::string Controller::getSerialNumber() {
  return readControllerText(mgmt_get_ctl_serial, id_);
}
std::string Controller::getPcbVersion() {
  return readControllerText(mgmt_get_ctl_pcb_version, id_);
}
std::string Controller::getPchipVersion() {
  return readControllerText(mgmt_get_ctl_pchip_version, id_);
}
std::string Controller::getAchipVersion() {
  return readControllerText(mgmt_get_ctl_achip_version, id_);
}

std::int32_t Controller::getDriveCount() {
  int count = 0;
  mgmtCheck(mgmt_get_ctl_num_drives(id_, &count));
  return count;
}

std::int32_t Controller::getUnitCount() {
  return static_cast<std::int32_t>(units_.size());
}

std::int32_t Controller::getNotOptimalCount() {
  std::int32_t count = 0;
  for (const auto& [unitName, unit] : units_) {
    int status = 0;
    mgmtCheck(mgmt_get_unit_status(unit->unitId(), &status));
    if (status != 255 && status != 251) ++count;
  }
  return count;
}

std::int32_t Controller::getRebuildRate() {
  int rate = 0;
  mgmtCheck(mgmt_get_ctl_rebuild_rate(id_, &rate));
  return rate;
}

std::int32_t Controller::getActiveUnitCount() {
  unsupported();
}

std::string Controller::memoryText() {
  if (memorySize_ == 0) {
    std::uint32_t megabytes = 0;
    mgmtCheck(mgmt_get_ctl_memory_size(id_, &megabytes));
    memorySize_ = megabytes * 1024;
  }
  return controllerMemoryText(memorySize_);
}

std::string Controller::autoCarveText() {
  if (architecture_ < 4) return "Not Supported.";
  int policy = 0;
  if (mgmt_get_ctl_auto_carve(id_, &policy) != 0) {
    reportOnStandardError(mgmtError());
    autoCarve_.clear();
    return autoCarve_;
  }
  autoCarve_ = policy != 0 ? "on" : "off";
  return autoCarve_;
}

std::string Controller::exportJbodText() {
  if (architecture_ == 10) return "N/A";
  if (architecture_ < 4) return "Not Supported";
  int policy = 0;
  if (mgmt_get_ctl_export_jbod(id_, &policy) != 0) {
    std::cout << "Failed." << '\n';
    throw mgmtError();
  }
  return policy != 0 ? "on" : "off";
}

std::string Controller::spinupValue() {
  if (architecture_ < 4) return "Not Supported";
  int spinup = 0;
  mgmtCheck(mgmt_get_ctl_spinup(id_, &spinup));
  return spinupText(spinup);
}

std::string Controller::staggerValue() {
  if (architecture_ < 4) return "Not Supported";
  int spinup = 0;
  mgmtCheck(mgmt_get_ctl_spinup(id_, &spinup));
  int stagger = 0;
  mgmtCheck(mgmt_get_ctl_stagger(id_, &stagger));
  return staggerText(spinup, stagger);
}

// The values only some families have; the others refuse with error 24.
std::string Controller::getAutoRebuild() { unsupported(); }
void Controller::showControllerBus() { unsupported(); }
std::string Controller::getCarveSize() { unsupported(); }
std::int32_t Controller::getMaxConnections() { unsupported(); }
std::int32_t Controller::getPhyIdCount() { unsupported(); }
std::int32_t Controller::getMaxUnits() { unsupported(); }
std::int32_t Controller::getMaxDrives() { unsupported(); }
std::int32_t Controller::getMaxActiveUnits() { unsupported(); }
std::int32_t Controller::getMaxDrivesPerUnit() { unsupported(); }
std::int32_t Controller::getPhyCount() { unsupported(); }
std::int32_t Controller::getActiveDriveCount() { unsupported(); }
std::string Controller::getSasEnclosureLinkLimit() { unsupported(); }
std::string Controller::getSataEnclosureLinkLimit() { unsupported(); }
