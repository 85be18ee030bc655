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

namespace {

constexpr const char* kHelpTopic = kUnitHelpTopic;

/// Volumes a unit can be carved into.
constexpr int kMaxUnitVolumes = 64;

bool isSingleDriveType(int typeCode) {
  return typeCode == zt::kUnitJbod || typeCode == zt::kUnitSpare ||
         typeCode == zt::kUnitSingle;
}

/// Asks a yes/no feature question of the controller; a failed question
/// counts as "no".
bool controllerSupports(int (*question)(std::uint64_t, int*), std::uint64_t controllerId) {
  int answer = 0;
  return question(controllerId, &answer) == 0 && answer == 1;
}

const Attribute kReadCache{"read_cache", " Read Cache = "};
const Attribute kReadCacheState{"read_cache", " Read Cache state = "};

/// The read cache line's attribute and value for a mode.
std::pair<const Attribute*, const char*> readCacheLine(int mode) {
  switch (mode) {
    case read_cache::kBasic:
      return {&kReadCache, "Basic"};
    case read_cache::kIntelligent:
      return {&kReadCache, "Intelligent"};
    case read_cache::kOff:
      return {&kReadCache, "off"};
    default:
      return {&kReadCacheState, "unknown"};
  }
}

std::string datasafeText(int code) {
  switch (code) {
    case 0: return "protection";
    case 1: return "balance";
    case 2: return "performance";
    default: return "unknown";
  }
}

std::string writeDpoText(int code) {
  switch (code) {
    case 0: return "ignore";
    case 1: return "force";
    case 2: return "honor";
    default: return "unknown";
  }
}

}  // namespace

LogicalDisk::LogicalDisk(Controller* controller, const std::string& name, int number,
                         std::uint64_t unitId, const Kind& kind)
    : controller_(controller), name_(name), number_(number), unitId_(unitId), kind_(kind) {}

LogicalDisk::~LogicalDisk() = default;

void LogicalDisk::refuseByType(Refusal operation) const {
  if (refusesByType(operation)) throw ZT_Exception(CliError::kInvalidUnitOperation);
}

std::string LogicalDisk::path() const {
  return "/" + controller_->name() + "/" + name_;
}

const UnitCapabilities& LogicalDisk::caps() const {
  return controller_->caps().unit;
}

bool LogicalDisk::isOptimalText(const std::string& statusText) {
  return statusText == "OK" || statusText == "VERIFYING" || statusText == "VERIFY-PAUSED";
}

// ---------------------------------------------------------------- commands

const CommandRow<LogicalDisk> LogicalDisk::kCommands[] = {
    {"show", [](LogicalDisk& unit, const std::string&, std::istream& rest) { unit.showCommand(rest); }},
    {"migrate", unitMigrate},
    {"flush", unitFlush},
    {"export", unitRemove},
    {"remove", unitRemove},
    {"del", unitDel},
    {"start", unitTaskWord},
    {"stop", unitTaskWord},
    {"pause", unitTaskWord},
    {"resume", unitTaskWord},
    {"set", unitSet},
    // Accepted for compatibility with older scripts; there is nothing to import.
    {"import", [](LogicalDisk&, const std::string&, std::istream&) {}},
};

std::vector<std::string> LogicalDisk::commandWords() {
  return commandRowWords(kCommands);
}

void LogicalDisk::handleCommand(std::istream& words) {
  std::string word;
  if (!(words >> word)) throw ZT_Exception(CliError::kInvalidUnitSyntax);
  if (isHelpWord(word)) return showObjectHelp(kHelpTopic, "all");
  if (!runCommandRow(kCommands, *this, word, words))
    throw ZT_Exception(CliError::kInvalidUnitCommand);
}

int LogicalDisk::parityNumber() {
  throw ZT_Exception(CliError::kInvalidUnitOperation);
}

// -------------------------------------------------------------------- show

void LogicalDisk::showCommand(std::istream& words) {
  const ShowCommand show{
      kHelpTopic, CliError::kInvalidUnitShow, [this] { printRow(true); }, [this] { showAll(); },
      [this](const std::string& first, std::istream& rest) {
        if (first == "psstandbytimer" || first == "powersavestandbytimer" ||
            first == "psstatus" || first == "powersavestatus")
          return showPowerSave(first, rest);
        std::string word = first;
        do {
          showAttribute(word);
        } while (rest >> word);
      }};
  runShowCommand(show, words);
}

std::vector<std::string> LogicalDisk::showAllWords() const {
  const UnitCapabilities& unitCaps = caps();
  const int t = typeCode();
  const std::uint64_t controllerId = controller_->id();
  std::vector<std::string> words = {"status", "rebuildstatus", "verifystatus", "initializestatus",
                                    "wrcache"};
  if (t != zt::kUnitSpare && controllerSupports(mgmt_supports_read_cache, controllerId))
    words.push_back("rdcache");
  if (unitCaps.unitIdentity) words.insert(words.end(), {"volumes", "name", "serial"});
  if (unitCaps.unitPolicies) {
    if (t != zt::kUnitRaid0 && t != zt::kUnitSpare && t != zt::kUnitSingle && t != zt::kUnitJbod)
      words.push_back("ignoreecc");
    words.push_back("autoverify");
  }
  if (unitCaps.datasafe) {
    if (t != zt::kUnitSpare) {
      words.insert(words.end(), {"datasafe", "qpolicy"});
      const bool tracked = t == zt::kUnitRaid1 || t == zt::kUnitRaid1Mirror ||
                           t == zt::kUnitRaid5 || t == zt::kUnitRaid10 || t == zt::kUnitRaid6 ||
                           t == zt::kUnitRaid50 || t == zt::kUnitMigrating;
      if (tracked && controllerSupports(mgmt_supports_fastresync, controllerId))
        words.push_back("fastresync");
    }
    if (t == zt::kUnitRaid6) words.push_back("parity");
  }
  return words;
}

void LogicalDisk::showAll() {
  for (const std::string& word : showAllWords()) showAttribute(word);
  printRow(true);
}

void LogicalDisk::showAttribute(const std::string& word) {
  struct AttributeRow {
    const char* word;
    void (LogicalDisk::*print)();
  };
  static const AttributeRow kAttributes[] = {
      {"status", &LogicalDisk::printStatusLine},
      {"rebuildstatus", &LogicalDisk::printRebuildStatusLine},
      {"verifystatus", &LogicalDisk::printVerifyStatusLine},
      {"initializestatus", &LogicalDisk::printInitializeStatusLine},
      {"volumes", &LogicalDisk::printVolumesLine},
      {"name", &LogicalDisk::printNameLine},
      {"serial", &LogicalDisk::printSerialLine},
      {"qpolicy", &LogicalDisk::printQueuingLine},
      {"datasafe", &LogicalDisk::printDatasafe},
      {"identify", &LogicalDisk::printIdentifyLine},
      {"parity", &LogicalDisk::printParityLine},
      {"ignoreecc", &LogicalDisk::printIgnoreEccLine},
      {"autoverify", &LogicalDisk::printAutoVerifyLine},
      {"rdcache", &LogicalDisk::printReadCacheLine},
      {"cache", &LogicalDisk::printWriteCacheLine},
      {"wrcache", &LogicalDisk::printWriteCacheLine},
      {"writedpo", &LogicalDisk::printWriteDpoLine},
      {"fastresync", &LogicalDisk::printFastResyncLine},
      {"frt", &LogicalDisk::printFastResyncLine},
      {"ignorebbunotready", &LogicalDisk::printIgnoreBbuLine},
      {"ignorebbu", &LogicalDisk::printIgnoreBbuLine},
  };
  for (const AttributeRow& row : kAttributes) {
    if (word == row.word) return (this->*row.print)();
  }
  print() << "'" << word << "'" << " is not a valid unit parameter of the show command.\n";
}

namespace {

// The unit's attribute lines.
const Attribute kUnitStatus{"status", " status = ", ValueKind::kStatus};
const Attribute kRebuildPercent{
    "rebuild_percent", " is rebuilding with percent completion = ", ValueKind::kPercent, "percent"};
const Attribute kVerifyPercent{
    "verify_percent", " is verifying with percent completion = ", ValueKind::kPercent, "percent"};
const Attribute kInitializePercent{
    "initialize_percent", " is initializing with Percent Completion = ", ValueKind::kPercent,
    "percent"};
const Attribute kRebuildState{"rebuild_state", " is not rebuilding, its current state is ",
                              ValueKind::kStatus};
const Attribute kVerifyState{"verify_state", " is not verifying, its current state is ",
                             ValueKind::kStatus};
const Attribute kInitializeState{"initialize_state", " is not initializing. Its current state is ",
                                 ValueKind::kStatus};
const Attribute kInitialized{"initialized", " is ", ValueKind::kSwitch};
const Attribute kVolumes{"volumes", " volume(s) = ", ValueKind::kNumber};
const Attribute kName{"name", " name = "};
const Attribute kSerial{"serial_number", " serial number = "};
const Attribute kQueuing{"command_queuing", " Command Queuing Policy = ", ValueKind::kSwitch};
const Attribute kDatasafe{"datasafe", " Datasafe Policy = "};
const Attribute kIdentify{"identify", " Identify status = ", ValueKind::kSwitch};
const Attribute kParity{"parity_number", " Parity Number = ", ValueKind::kNumber};
const Attribute kIgnoreEcc{"ignore_ecc", " Ignore ECC policy = ", ValueKind::kSwitch};
const Attribute kAutoVerify{"auto_verify", " Auto Verify Policy = ", ValueKind::kSwitch};
const Attribute kWriteCache{"write_cache", " Write Cache = ", ValueKind::kSwitch};
const Attribute kWriteCacheState{"write_cache", " Write Cache state = ", ValueKind::kSwitch};
const Attribute kWriteDpo{"write_dpo", " Write DPO policy setting = "};
const Attribute kFastResync{"fast_resync", " Fast Resync Tracking setting = "};
const Attribute kIgnoreBbu{"ignore_bbu_not_ready",
                           " Ignore BBU Not Ready setting = ", ValueKind::kSwitch};
const Attribute kPowerSaveTimer{"power_save_standby_timer",
                                " Power Save standby timer value = ", ValueKind::kNumber,
                                "minutes"};
const Attribute kPowerSaveStatus{"power_save_status", " Power Save status = ", ValueKind::kStatus};

}  // namespace

void LogicalDisk::printStatusLine() {
  printAttribute(path(), kUnitStatus, statusText());
}

void LogicalDisk::printRebuildStatusLine() {
  const std::string status = statusText();
  bool rebuilding = false;
  std::string percent;
  if (typeCode() == zt::kUnitRaid6) {
    rebuilding = raid6TextIsRebuilding(status);
    if (rebuilding) percent = percentColumns().rebuild;
  } else {
    rebuilding = readStatus(unitId_) == zt::kUnitRebuilding;
    if (rebuilding) percent = std::to_string(readPercent(unitId_)) + "%";
  }
  if (rebuilding)
    printAttribute(path(), kRebuildPercent, percent);
  else
    printAttribute(path(), kRebuildState, status);
}

void LogicalDisk::printVerifyStatusLine() {
  const std::string status = statusText();
  bool verifying = false;
  std::string percent;
  if (typeCode() == zt::kUnitRaid6) {
    verifying = raid6TextIsVerifying(status);
    if (verifying) percent = percentColumns().other;
  } else {
    verifying = readStatus(unitId_) == zt::kUnitVerifying;
    if (verifying) percent = std::to_string(readPercent(unitId_)) + "%";
  }
  if (verifying)
    printAttribute(path(), kVerifyPercent, percent);
  else
    printAttribute(path(), kVerifyState, status);
}

void LogicalDisk::printInitializeStatusLine() {
  bool initializing = false;
  std::string percent;
  std::string status;
  if (typeCode() == zt::kUnitRaid6) {
    status = statusText();
    initializing = status.find("INIT") != std::string::npos;
    if (initializing) percent = percentColumns().other;
  } else {
    initializing = readStatus(unitId_) == zt::kUnitInitializing;
    if (initializing) percent = std::to_string(readPercent(unitId_)) + "%";
  }
  if (initializing) {
    printAttribute(path(), kInitializePercent, percent);
    return;
  }
  if (!caps().unitIdentity) {
    if (status.empty()) status = statusText();
    printAttribute(path(), kInitializeState, status);
    return;
  }
  int state = 0;
  mgmtCheck(mgmt_get_unit_init_state(unitId_, &state));
  if (state == 0) printAttribute(path(), kInitialized, AttributeValue::flag("not initialized.", false));
  if (state == 1) printAttribute(path(), kInitialized, AttributeValue::flag("initialized.", true));
}

void LogicalDisk::printVolumesLine() {
  if (!caps().unitIdentity) throw ZT_Exception(CliError::kInvalidUnitShowVolume);
  // The volume list shows the count, and every series that carves volumes
  // is routed to it (the count operation itself is not, on the older ones).
  char count[16] = {};
  mgmtCheck(mgmt_get_unit_volumes(unitId_, count, sizeof count));
  printAttribute(path(), kVolumes, count);
}

namespace {

/// Prints the attribute line with the value that `read` gives; a failed
/// read leaves the path and label standing and reports on standard error.
template <typename Read>
void printTolerantLine(const std::string& path, const Attribute& attribute, Read read) {
  std::string value;
  try {
    value = read();
  } catch (const ZT_Exception& error) {
    print() << path << attribute.label << std::flush;
    reportOnStandardError(error);
    return;
  }
  printAttribute(path, attribute, value);
}

}  // namespace

void LogicalDisk::printNameLine() {
  if (!caps().unitIdentity) throw ZT_Exception(CliError::kInvalidUnitShowName);
  printTolerantLine(path(), kName, [this] {
    char text[64] = {};
    mgmtCheck(mgmt_get_unit_name(unitId_, text, sizeof text));
    return padText(text, 21);
  });
}

void LogicalDisk::printSerialLine() {
  if (!caps().unitIdentity) throw ZT_Exception(CliError::kInvalidUnitShowName);
  printTolerantLine(path(), kSerial, [this] {
    char text[64] = {};
    mgmtCheck(mgmt_get_unit_serial(unitId_, text, sizeof text));
    return padText(text, 21);
  });
}

void LogicalDisk::printQueuingLine() {
  if (!caps().queuing) throw ZT_Exception(CliError::kInvalidUnitShowQueuing);
  printTolerantLine(path(), kQueuing, [this] {
    if (typeCode() == zt::kUnitSpare) return padText("N/A", 10);
    int value = 0;
    mgmtCheck(mgmt_get_unit_queuing(unitId_, &value));
    return padText(onOffUnknown(value), 10);
  });
}

void LogicalDisk::printDatasafe() {
  if (!caps().datasafe) throw ZT_Exception(CliError::kInvalidUnitShowDatasafe);
  refuseByType(kRefusesDatasafe);
  printTolerantLine(path(), kDatasafe, [this] {
    int code = 0;
    mgmtCheck(mgmt_get_unit_datasafe(unitId_, &code));
    return padText(datasafeText(code), 12);
  });
}

void LogicalDisk::printIdentifyLine() {
  int state = 0;
  mgmtCheck(mgmt_get_unit_identify(unitId_, &state));
  printAttribute(path(), kIdentify, state == 1 ? "on" : "off");
}

void LogicalDisk::printParityLine() {
  printTolerantLine(path(), kParity, [this]() -> std::string {
    if (typeCode() != zt::kUnitRaid6) return "Not Supported";
    return padNumber(static_cast<std::int32_t>(parityNumber()), 10);
  });
}

void LogicalDisk::printIgnoreEccLine() {
  if (!caps().unitPolicies) throw ZT_Exception(CliError::kFeatureNotSupported);
  int value = 0;
  mgmtCheck(mgmt_get_unit_ignore_ecc(unitId_, &value));
  printAttribute(path(), kIgnoreEcc, padText(onOffUnknown(value), 10));
}

void LogicalDisk::printAutoVerifyLine() {
  if (!caps().unitPolicies) throw ZT_Exception(CliError::kFeatureNotSupported);
  int value = 0;
  mgmtCheck(mgmt_get_unit_autoverify(unitId_, &value));
  printAttribute(path(), kAutoVerify, padText(onOffUnknown(value), 10));
}

void LogicalDisk::printReadCacheLine() {
  if (!controllerSupports(mgmt_supports_read_cache, controller_->id()))
    throw ZT_Exception(CliError::kFeatureNotSupported);
  int mode = 0;
  mgmtCheck(mgmt_get_unit_read_cache(unitId_, &mode));
  const auto [attribute, value] = readCacheLine(mode);
  printAttribute(path(), *attribute, value);
}

void LogicalDisk::printWriteCacheLine() {
  int state = 0;
  mgmtCheck(mgmt_get_unit_write_cache(unitId_, &state));
  if (state == 1 || state == 0)
    printAttribute(path(), kWriteCache, state == 1 ? "on" : "off");
  else
    printAttribute(path(), kWriteCacheState, "unknown");
}

void LogicalDisk::printWriteDpoLine() {
  if (!controllerSupports(mgmt_supports_write_dpo, controller_->id()))
    throw ZT_Exception(CliError::kFeatureNotSupported);
  int value = 0;
  mgmtCheck(mgmt_get_unit_write_dpo(unitId_, &value));
  printAttribute(path(), kWriteDpo, writeDpoText(value));
}

void LogicalDisk::printFastResyncLine() {
  int value = 0;
  if (!controllerSupports(mgmt_supports_fastresync, controller_->id()) ||
      mgmt_get_unit_fastresync(unitId_, &value) != 0)
    throw ZT_Exception(CliError::kFeatureNotSupported);
  std::string text = "unknown";
  if (value == 1) text = "rebuild";
  if (value == 3) text = "all";
  if (value == 0) text = typeCode() == zt::kUnitMigrating ? "N/A" : "disable";
  printAttribute(path(), kFastResync, text);
}

void LogicalDisk::printIgnoreBbuLine() {
  if (!caps().ignoreBbuNotReady) throw ZT_Exception(CliError::kInvalidControllerOperation);
  int value = 0;
  if (mgmt_get_unit_ignore_bbu_not_ready(unitId_, &value) != 0)
    throw ZT_Exception(CliError::kFeatureNotSupported);
  printAttribute(path(), kIgnoreBbu, onOffUnknown(value));
}

void LogicalDisk::showPowerSave(const std::string& word, std::istream& words) {
  if (!caps().powerSaving) throw ZT_Exception(CliError::kInvalidControllerOperation);
  std::string extra;
  if (words >> extra) throw ZT_Exception(CliError::kInvalidShowArgument);
  if (word == "psstandbytimer" || word == "powersavestandbytimer") {
    int minutes = 0;
    if (mgmt_get_unit_power_save_timer(unitId_, &minutes) != 0)
      throw ZT_Exception(CliError::kFeatureNotSupported);
    const unsigned timer = static_cast<std::uint16_t>(minutes);
    printAttribute(
        path(), kPowerSaveTimer,
        AttributeValue::number(std::to_string(timer) +
                                   (timer == 0 ? " minutes (Power Save is disabled)." : " minutes"),
                               timer));
    return;
  }
  int status = 0;
  if (mgmt_get_unit_power_save_status(unitId_, &status) != 0)
    throw ZT_Exception(CliError::kFeatureNotSupported);
  printAttribute(path(), kPowerSaveStatus, status != 0 ? "standby" : "active");
}

// ------------------------------------------------------------------ values

int LogicalDisk::readStatus(std::uint64_t id) const {
  int status = 0;
  mgmtCheck(mgmt_get_unit_status(id, &status));
  return status;
}

bool LogicalDisk::taskRunning(std::uint64_t id) const {
  if (!caps().taskRunState) return true;
  int state = 0;
  mgmtCheck(mgmt_get_unit_task_run_state(id, &state));
  return state == 1;
}

int LogicalDisk::readPercent(std::uint64_t id) const {
  int percent = 0;
  mgmtCheck(mgmt_get_unit_percent_complete(id, &percent));
  return percent;
}

int LogicalDisk::readType(std::uint64_t id) const {
  int type = 0;
  mgmtCheck(mgmt_get_unit_config_type(id, &type));
  return type;
}

std::uint64_t LogicalDisk::readCapacity(std::uint64_t id) const {
  std::uint64_t blocks = 0;
  mgmtCheck(mgmt_get_unit_capacity(id, &blocks));
  return blocks;
}

std::vector<std::uint64_t> LogicalDisk::readSubunits(std::uint64_t id) const {
  zt::IdList list;
  mgmtCheck(mgmt_get_subunit_id_list(id, &list));
  return idsOf(list);
}

bool LogicalDisk::tryReadSubunits(std::uint64_t id, std::vector<std::uint64_t>* subunits) const {
  zt::IdList list;
  if (mgmt_get_subunit_id_list(id, &list) != 0) return false;
  *subunits = idsOf(list);
  return true;
}

std::vector<std::uint64_t> LogicalDisk::readComponents() const {
  zt::IdList list;
  if (mgmt_get_unit_raid6_component_list(unitId_, &list) != 0) return {};
  return idsOf(list);
}

int LogicalDisk::readDrivePort(std::uint64_t id) const {
  zt::IdList drives;
  mgmtCheck(mgmt_get_unit_drive_list(id, &drives));
  const std::vector<std::uint64_t> ids = idsOf(drives);
  if (ids.empty()) return 255;
  int controller = 0;
  int port = 0;
  mgmtCheck(mgmt_decode_drive_id(ids.front(), &controller, &port));
  return port;
}

std::string LogicalDisk::statusText() {
  const int status = readStatus(unitId_);
  return unitStatusText(status, !isTaskStatus(status) || taskRunning(unitId_));
}

std::string LogicalDisk::subunitStatusText(std::uint64_t subunitId, int status) const {
  if (!isTaskStatus(status)) return unitStatusText(status);
  const bool ownTask = typeCode() == zt::kUnitRaid6 && status == zt::kUnitRebuilding;
  return unitStatusText(status, taskRunning(ownTask ? subunitId : unitId_));
}

std::string LogicalDisk::memberStatusText(std::uint64_t subunitId, int status, int port) const {
  std::string text = subunitStatusText(subunitId, status);
  if (text != "OK" || port == 255) return text;
  std::uint64_t driveId = 0;
  mgmtCheck(mgmt_make_drive_id(controller_->number(), port, &driveId));
  int driveStatus = 0;
  mgmtCheck(mgmt_get_drive_status(driveId, &driveStatus));
  return driveStatus == drive_status::kOk ? text : "WARNING";
}

std::string LogicalDisk::stripeText() {
  if (kind_.rows == UnitRowKind::kSingleDrive || typeCode() == zt::kUnitRaid1Mirror ||
      typeCode() == zt::kUnitRaid50 || typeCode() == zt::kUnitMigrating)
    return "-";
  return stripeTextOf(unitId_);
}

std::string LogicalDisk::stripeTextOf(std::uint64_t id) const {
  std::uint32_t kilobytes = 0;
  mgmtCheck(mgmt_get_unit_stripe_size(id, &kilobytes));
  return stripeTextFromKb(kilobytes);
}

std::string LogicalDisk::cacheText() const {
  if (refusesByType(kRefusesCache)) return "-";
  const bool readCacheSupported = controllerSupports(mgmt_supports_read_cache, controller_->id());
  int readMode = read_cache::kOff;
  if (readCacheSupported) mgmtCheck(mgmt_get_unit_read_cache(unitId_, &readMode));
  int writeState = 0;
  mgmtCheck(mgmt_get_unit_write_cache(unitId_, &writeState));
  return unitCacheText(readCacheSupported, readMode, writeState == 1);
}

std::string LogicalDisk::autoVerifyText() const {
  if (!caps().unitPolicies) return "-";
  int value = 0;
  mgmtCheck(mgmt_get_unit_autoverify(unitId_, &value));
  return value != 0 ? "ON" : "OFF";
}

PercentColumns LogicalDisk::percentColumns() {
  if (isSingleDriveType(typeCode())) return {};
  std::vector<std::uint64_t> subunits;
  // A unit without subunits shows no percentage.
  if (!tryReadSubunits(unitId_, &subunits) || subunits.empty()) return {};
  const int status = readStatus(unitId_);
  if (!isTaskStatus(status)) return {};
  return unitPercentColumns(status, readPercent(unitId_));
}

std::string LogicalDisk::percentText(std::uint64_t id, int type) const {
  if (!isSingleDriveType(type)) {
    std::vector<std::uint64_t> subunits;
    if (!tryReadSubunits(id, &subunits)) return "-";
    if (subunits.empty() && type != zt::kUnitRaid6) return "-";
  }
  const int status = readStatus(id);
  return isTaskStatus(status) ? taskPercentText(status, readPercent(id)) : "-";
}

// ------------------------------------------------------------------ tables

UnitTableRow LogicalDisk::ownRow() {
  UnitTableRow row;
  row.name = name_;
  row.type = typeName();
  row.status = statusText();
  if (caps().unitFlags) {
    int flags = 0;
    mgmtCheck(mgmt_get_unit_flags(unitId_, &flags));
    if ((flags & 0x04) == 0) row.status += "*";
  }
  const PercentColumns percent = percentColumns();
  row.rebuildPercent = percent.rebuild;
  row.otherPercent = percent.other;
  if (kind_.rows == UnitRowKind::kSingleDrive) {
    const int port = readDrivePort(unitId_);
    row.port = port == 255 ? "-" : "p" + std::to_string(port);
  }
  row.stripe = stripeText();
  row.blocks = readCapacity(unitId_);
  row.size = unitSizeText(*row.blocks);
  return row;
}

void LogicalDisk::printRow(bool withHeader) {
  if (withHeader) outputSink().tableHeader(unitTable(caps().portColumns));
  printUnitRow(ownRow());
  if (kind_.rows == UnitRowKind::kStriped) printStripedRows();
  if (kind_.rows == UnitRowKind::kNested) printNestedRows();
  if (kind_.rows == UnitRowKind::kStriped || kind_.rows == UnitRowKind::kNested)
    printVolumeRows();
}

void LogicalDisk::printUnitRow(const UnitTableRow& row) const {
  outputSink().tableRow(unitTable(caps().portColumns), unitTableCells(row),
                        unitTableBytes(row.blocks));
  outputSink().flush();
}

void LogicalDisk::printStripedRows() {
  const std::vector<std::uint64_t> subunits = readSubunits(unitId_);
  for (std::size_t i = 0; i < subunits.size(); ++i) {
    const std::uint64_t id = subunits[i];
    const int port = readDrivePort(id);
    UnitTableRow row;
    row.name = name_ + "-" + std::to_string(i);
    row.type = unitTypeText(readType(id));
    row.status = memberStatusText(id, readStatus(id), port);
    row.rebuildPercent = percentText(id, readType(id));
    row.port = port == 255 ? "-" : "p" + std::to_string(port);
    row.blocks = readCapacity(id);
    row.size = unitSizeText(*row.blocks);
    printUnitRow(row);
  }
}

void LogicalDisk::printNestedRows() {
  const std::vector<std::uint64_t> subunits = readSubunits(unitId_);
  for (std::size_t i = 0; i < subunits.size(); ++i) {
    const std::uint64_t id = subunits[i];
    const int type = readType(id);
    UnitTableRow row;
    row.name = name_ + "-" + std::to_string(i);
    row.type = unitTypeText(type);
    row.status = subunitStatusText(id, readStatus(id));
    row.rebuildPercent = percentText(id, type);
    if (typeCode() == zt::kUnitRaid50) row.stripe = stripeTextOf(id);
    printUnitRow(row);
    const std::vector<std::uint64_t> members = readSubunits(id);
    for (std::size_t j = 0; j < members.size(); ++j) {
      const std::uint64_t memberId = members[j];
      const int port = readDrivePort(memberId);
      const int memberType = readType(memberId);
      UnitTableRow member;
      member.name = row.name + "-" + std::to_string(j);
      member.type = unitTypeText(memberType);
      member.status = memberStatusText(memberId, readStatus(memberId), port);
      member.rebuildPercent = percentText(memberId, memberType);
      member.port = port == 255 ? "-" : "p" + std::to_string(port);
      member.blocks = readCapacity(memberId);
      member.size = unitSizeText(*member.blocks);
      printUnitRow(member);
    }
  }
}

void LogicalDisk::printVolumeRows() {
  if (!caps().volumeRows) return;
  std::uint64_t sizes[kMaxUnitVolumes] = {};
  int count = 0;
  mgmtCheck(mgmt_get_unit_volume_sizes(unitId_, sizes, kMaxUnitVolumes, &count));
  // The destination half of a migration has no volumes of its own yet.
  const bool destination = name_.compare(0, 2, "du") == 0;
  for (int k = 0; k < count && k < kMaxUnitVolumes; ++k) {
    UnitTableRow row = volumeRow(name_, k, destination ? "N/A" : unitSizeText(sizes[k]));
    if (!destination) row.blocks = sizes[k];
    printUnitRow(row);
  }
}

void LogicalDisk::printControllerRow() {
  ControllerUnitRow row;
  row.name = name_;
  row.type = typeName();
  row.status = statusText();
  const PercentColumns percent = percentColumns();
  row.rebuildPercent = percent.rebuild;
  row.otherPercent = percent.other;
  row.stripe = stripeText();
  row.blocks = readCapacity(unitId_);
  row.size = unitSizeText(*row.blocks);
  row.cache = cacheText();
  row.autoVerify = autoVerifyText();
  outputSink().tableRow(controllerUnitTable(), controllerUnitCells(row),
                        unitTableBytes(row.blocks));
  outputSink().flush();
}

// ---------------------------------------------------------- older reports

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
  if (subunits.empty()) report.port = readDrivePort(unitId_);
  return report;
}
