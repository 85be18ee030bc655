// The unit's "show" command: attribute lines, one per word.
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
#include "objects/unit/unit_settings.h"
#include "objects/unit/unit_value_words.h"
#include "shell/command_words.h"
#include "shell/shell.h"
#include "shell/zt_exception.h"

namespace {

constexpr const char* kHelpTopic = kUnitHelpTopic;

}  // namespace

// runShowCommand gets three callbacks: the unit table, the full listing, and a handler for the
// words. The power-save words take the rest of the line themselves; any other first word starts a
// run of attribute lines, one per word.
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

// The list for showAll depends on the series' capabilities and the unit's type. For example, a
// RAID-5 unit on a series with identity, policies and datasafe, where read cache and fast resync
// are supported, gets status, rebuildstatus, verifystatus, initializestatus, wrcache, rdcache,
// volumes, name, serial, ignoreecc, autoverify, datasafe, qpolicy and fastresync.
std::vector<std::string> LogicalDisk::showAllWords() const {
  const UnitCapabilities& unitCaps = caps();
  const int t = typeCode();
  const std::uint64_t controllerId = controller_->id();
  std::vector<std::string> words = {"status", "rebuildstatus", "verifystatus", "initializestatus",
                                    "wrcache"};
  // A spare never lists rdcache, and controllerSupports counts a failed question as no.
  if (t != zt::kUnitSpare && controllerSupports(mgmt_supports_read_cache, controllerId))
    words.push_back("rdcache");
  if (unitCaps.unitIdentity) words.insert(words.end(), {"volumes", "name", "serial"});
  if (unitCaps.unitPolicies) {
    // RAID 0, spare, single and JBOD units leave ignoreecc out; every other type lists it.
    if (t != zt::kUnitRaid0 && t != zt::kUnitSpare && t != zt::kUnitSingle && t != zt::kUnitJbod)
      words.push_back("ignoreecc");
    words.push_back("autoverify");
  }
  if (unitCaps.datasafe) {
    if (t != zt::kUnitSpare) {
      words.insert(words.end(), {"datasafe", "qpolicy"});
      // The types whose fast resync is shown include a unit that is migrating.
      const bool tracked = t == zt::kUnitRaid1 || t == zt::kUnitRaid1Mirror ||
                           t == zt::kUnitRaid5 || t == zt::kUnitRaid10 || t == zt::kUnitRaid6 ||
                           t == zt::kUnitRaid50 || t == zt::kUnitMigrating;
      if (tracked && controllerSupports(mgmt_supports_fastresync, controllerId))
        words.push_back("fastresync");
    }
    // parity is listed only for RAID 6 and only where the series has datasafe.
    if (t == zt::kUnitRaid6) words.push_back("parity");
  }
  return words;
}

// The attribute lines come first, then the unit table under its header.
void LogicalDisk::showAll() {
  for (const std::string& word : showAllWords()) showAttribute(word);
  printRow(true);
}

// Report lines are matched first, then setting rows that show their value; a word matching neither
// prints a message instead of raising, so the remaining words of the command are still shown.
void LogicalDisk::showAttribute(const std::string& word) {
  // The lines that only report; every setting shows through its row.
  struct ReportLine {
    const char* word;
    void (LogicalDisk::*print)();
  };
  static const ReportLine kReportLines[] = {
      {"status", &LogicalDisk::printStatusLine},
      {"rebuildstatus", &LogicalDisk::printRebuildStatusLine},
      {"verifystatus", &LogicalDisk::printVerifyStatusLine},
      {"initializestatus", &LogicalDisk::printInitializeStatusLine},
      {"volumes", &LogicalDisk::printVolumesLine},
      {"serial", &LogicalDisk::printSerialLine},
      {"parity", &LogicalDisk::printParityLine},
  };
  for (const ReportLine& line : kReportLines)
    if (word == line.word) return (this->*line.print)();
  const UnitSettingRow* setting = findUnitSetting(word);
  if (setting != nullptr && showsUnitSetting(*setting)) return showUnitSetting(*this, *setting);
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
const Attribute kSerial{"serial_number", " serial number = "};
const Attribute kParity{"parity_number", " Parity Number = ", ValueKind::kNumber};
const Attribute kPowerSaveStatus{"power_save_status", " Power Save status = ", ValueKind::kStatus};

}  // namespace

void LogicalDisk::printStatusLine() {
  printAttribute(path(), kUnitStatus, statusText());
}

// RAID 6 decides from its status text and takes the percentage from its rebuild column. Other
// types compare the raw status code and format the raw percentage, e.g. 42 becomes "42%". When not
// rebuilding, the line shows the status text.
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

// As the rebuild line, but RAID 6 takes its percentage from the other task column and the others
// compare against the verifying code.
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

// On RAID 6 a status text containing "INIT" counts as initializing. When not initializing, a
// series without unit identity prints the status text. Other series read the init state: 0 prints
// "not initialized.", 1 prints "initialized.", and any other state prints nothing.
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
  // The count arrives as text in a zeroed 16-byte buffer and is printed as it reads.
  mgmtCheck(mgmt_get_unit_volumes(unitId_, count, sizeof count));
  printAttribute(path(), kVolumes, count);
}

void LogicalDisk::printSerialLine() {
  if (!caps().unitIdentity) throw ZT_Exception(CliError::kInvalidUnitShowName);
  // The serial is read into a zeroed 64-byte buffer and padded to 21 characters.
  printTolerantLine(path(), kSerial, [this] {
    char text[64] = {};
    mgmtCheck(mgmt_get_unit_serial(unitId_, text, sizeof text));
    return padText(text, 21);
  });
}

// The capability check comes before the type's refusal (error 25), and both come before any read.
// The code maps through kUnitDatasafe to its shown word, "unknown" for a code it lacks, padded to
// 12.
void LogicalDisk::printDatasafe() {
  if (!caps().datasafe) throw ZT_Exception(CliError::kInvalidUnitShowDatasafe);
  refuseByType(kRefusesDatasafe);
  printTolerantLine(path(), unitSetting("datasafe").attribute, [this] {
    int code = 0;
    mgmtCheck(mgmt_get_unit_datasafe(unitId_, &code));
    return padText(shownOf(kUnitDatasafe, code, "unknown"), 12);
  });
}

void LogicalDisk::printParityLine() {
  // A unit other than RAID 6 shows "Not Supported" without calling parityNumber, which raises
  // error 25 on those types.
  printTolerantLine(path(), kParity, [this]() -> std::string {
    if (typeCode() != zt::kUnitRaid6) return "Not Supported";
    return padNumber(static_cast<std::int32_t>(parityNumber()), 10);
  });
}

// Any word after the power-save word is refused, and a failed read is reported as
// kFeatureNotSupported rather than the interface's text.
void LogicalDisk::showPowerSave(const std::string& word, std::istream& words) {
  if (!caps().powerSaving) throw ZT_Exception(CliError::kInvalidControllerOperation);
  std::string extra;
  if (words >> extra) throw ZT_Exception(CliError::kInvalidShowArgument);
  if (word == "psstandbytimer" || word == "powersavestandbytimer") {
    int minutes = 0;
    if (mgmt_get_unit_power_save_timer(unitId_, &minutes) != 0)
      throw ZT_Exception(CliError::kFeatureNotSupported);
    // Minutes are taken as a 16-bit unsigned value: 30 shows "30 minutes", and 0 shows that Power
    // Save is disabled.
    const unsigned timer = static_cast<std::uint16_t>(minutes);
    printAttribute(
        path(), unitSetting("power_save_standby_timer").attribute,
        AttributeValue::number(std::to_string(timer) +
                                   (timer == 0 ? " minutes (Power Save is disabled)." : " minutes"),
                               timer));
    return;
  }
  int status = 0;
  if (mgmt_get_unit_power_save_status(unitId_, &status) != 0)
    throw ZT_Exception(CliError::kFeatureNotSupported);
  // Any nonzero status shows "standby"; zero shows "active".
  printAttribute(path(), kPowerSaveStatus, status != 0 ? "standby" : "active");
}
