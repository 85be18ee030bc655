// "/cN/uM set key=value [q|quiet] ...": the unit's policies, one setting row
// per key, applied in the order typed.
#include <cstdlib>
#include <string>
#include <vector>

#include "mgmt/operations.h"
#include "mgmt/unit_codes.h"
#include "objects/command_table.h"
#include "objects/controller/controller.h"
#include "objects/enclosure/bbu.h"
#include "objects/mgmt_failure.h"
#include "objects/object_help.h"
#include "objects/output_helpers.h"
#include "objects/output_sink.h"
#include "objects/report_attribute.h"
#include "objects/unit/logical_disk.h"
#include "objects/unit/unit_commands.h"
#include "shell/command_words.h"
#include "shell/zt_exception.h"

namespace {

/// Longest unit name the controller keeps.
constexpr std::size_t kMostNameCharacters = 20;

/// One setting being applied: the unit and whether to ask first.
struct UnitSetting {
  LogicalDisk& unit;
  UnitSetMode mode;
};

bool asks(const UnitSetting& s) {
  return s.mode == UnitSetMode::kConfirm;
}

/// Runs `request` after the action line already printed: "Done." and a
/// newline, or "Failed." and a newline before the error it raised (its own
/// refusal, or the interface's error for a non-zero result).
template <class Request>
void finishChecked(Request request) {
  try {
    mgmtCheck(request());
  } catch (const ZT_Exception&) {
    printOutcome(Outcome::kFailed);
    throw;
  }
  printOutcome(Outcome::kDone);
}

void actionLine(const std::string& text) {
  print() << text;
  outputSink().flush();
}

void setWriteCacheRow(UnitSetting& s, const std::string& value) {
  s.unit.setWriteCache(value == "on", s.mode);
}

void setReadCache(UnitSetting& s, const std::string& value) {
  LogicalDisk& unit = s.unit;
  int supported = 0;
  if (mgmt_supports_read_cache(unit.controller().id(), &supported) != 0 || supported != 1)
    throw ZT_Exception(CliError::kFeatureNotSupported);
  actionLine("Setting Read Cache Policy on " + unit.path() + " to [" + value + "] ... ");
  if (value == "basic")
    mgmtCheck(mgmt_log_enable_basic_read_cache(unit.unitId()));
  else if (value == "intelligent")
    mgmtCheck(mgmt_log_enable_intelligent_read_cache(unit.unitId()));
  else
    mgmtCheck(mgmt_log_disable_read_cache(unit.unitId()));
  printOutcome(Outcome::kDone);
}

void setWriteDpo(UnitSetting& s, const std::string& value) {
  LogicalDisk& unit = s.unit;
  int supported = 0;
  if (mgmt_supports_write_dpo(unit.controller().id(), &supported) != 0 || supported != 1)
    throw ZT_Exception(CliError::kFeatureNotSupported);
  const int code = value == "ignore" ? 0 : value == "force" ? 1 : 2;
  actionLine("Setting Write DPO policy on " + unit.path() + " to [" + value + "] ... ");
  mgmtCheck(mgmt_set_unit_write_dpo(unit.unitId(), code));
  printOutcome(Outcome::kDone);
}

void setAutoVerifyRow(UnitSetting& s, const std::string& value) {
  actionLine("Setting Auto-Verify Policy on " + s.unit.path() + " to [" + value + "] ... ");
  finishChecked([&] { return s.unit.setAutoVerify(value == "on"); });
}

void setIgnoreEcc(UnitSetting& s, const std::string& value) {
  LogicalDisk& unit = s.unit;
  actionLine("Setting Ignore ECC Policy on " + unit.path() + " to [" + value + "] ... ");
  finishChecked([&] { return unit.setIgnoreEcc(value == "on"); });
}

void setName(UnitSetting& s, const std::string& value) {
  actionLine("Naming unit " + s.unit.path() + " to [" + value + "] ... ");
  finishChecked([&] {
    if (value.size() > kMostNameCharacters) throw ZT_Exception(CliError::kUnitNameTooLong);
    return mgmt_log_set_unit_name(s.unit.unitId(), value.c_str());
  });
}

void setQueuing(UnitSetting& s, const std::string& value) {
  LogicalDisk& unit = s.unit;
  actionLine("Setting Command Queuing Policy for unit " + unit.path() + " to [" + value +
             "] ... ");
  finishChecked([&] {
    if (!unit.controller().caps().unit.queuing || unit.typeCode() == zt::kUnitSpare)
      throw ZT_Exception(CliError::kInvalidUnitSetQueuing);
    return value == "on" ? mgmt_log_enable_queuing(unit.unitId())
                         : mgmt_log_disable_queuing(unit.unitId());
  });
}

void setDatasafe(UnitSetting& s, const std::string& value) {
  LogicalDisk& unit = s.unit;
  unit.refuseByType(LogicalDisk::kRefusesDatasafe);
  const bool perform = value == "perform" || value == "performance";
  if (perform && asks(s) &&
      !confirm("Warning: Unit " + unit.path() + " datasafe policy is set to Performance" +
               " which may cause data loss in the event of power failure."))
    return;
  actionLine("Setting Command Datasafe Policy for unit " + unit.path() + " to [" + value +
             "] ... ");
  finishChecked([&] {
    if (!unit.controller().caps().unit.datasafe)
      throw ZT_Exception(CliError::kInvalidUnitSetDatasafe);
    const int code = perform ? 2 : value == "balance" ? 1 : 0;
    return mgmt_log_set_datasafe(unit.unitId(), code);
  });
}

/// Identify and ignore-BBU-not-ready report a failed request as "N/A".
void reportDoneOrNotAvailable(int result) {
  if (result == 0) return printOutcome(Outcome::kDone);
  print() << "N/A\n";
}

void setIdentify(UnitSetting& s, const std::string& value) {
  LogicalDisk& unit = s.unit;
  // The identify light arrived with the queuing and datasafe policies.
  if (!unit.controller().caps().unit.datasafe) throw ZT_Exception(CliError::kInvalidUnitSetIdentify);
  print() << "Setting unit Identify on " << unit.path() << " to [" << value << "] ... ";
  reportDoneOrNotAvailable(mgmt_set_unit_identify(unit.unitId(), value == "on" ? 1 : 0));
}

bool isTrackedType(int typeCode) {
  return typeCode == zt::kUnitRaid1 || typeCode == zt::kUnitRaid1Mirror ||
         typeCode == zt::kUnitRaid5 || typeCode == zt::kUnitRaid10 ||
         typeCode == zt::kUnitRaid6 || typeCode == zt::kUnitRaid50;
}

void setFastResync(UnitSetting& s, const std::string& value) {
  LogicalDisk& unit = s.unit;
  int supported = 0;
  if (mgmt_supports_fastresync(unit.controller().id(), &supported) != 0 || supported != 1)
    throw ZT_Exception(CliError::kFeatureNotSupported);
  if (!isTrackedType(unit.typeCode())) {
    print() << "The Fast Resync Tracking setting cannot be changed for this array type.\n";
    return;
  }
  int current = 0;
  mgmtCheck(mgmt_get_unit_fastresync(unit.unitId(), &current));
  if (current == 0) {
    print() << "Current Fast Resync Tracking state is not changable.\n";
    return;
  }
  if (value == "disable" && asks(s) &&
      !confirm("Setting Fast Resync Tracking to disable is permanent for " + unit.path() +
               "\nand CANNOT be changed at a later time."))
    return;
  const int code = value == "rebuild" ? 1 : value == "disable" ? 0 : 3;
  actionLine("Setting Fast Resync Tracking policy on " + unit.path() + " to [" + value +
             "] ... ");
  // A refused setting must not read "Done.": disabling cannot be undone.
  finishAction(mgmt_log_set_fastresync(unit.unitId(), code));
}

void setIgnoreBbu(UnitSetting& s, const std::string& value) {
  LogicalDisk& unit = s.unit;
  if (!unit.controller().caps().unit.ignoreBbuNotReady)
    throw ZT_Exception(CliError::kInvalidControllerOperation);
  if (value != "on" && value != "off") throw ZT_Exception(CliError::kInvalidIgnoreBbuNotReady);
  print() << "Setting Ignore BBU Not Ready on " << unit.path() << " to [" << value << "] ... ";
  reportDoneOrNotAvailable(
      mgmt_set_unit_ignore_bbu_not_ready(unit.unitId(), value == "on" ? 1 : 0));
}

void setPowerSaveTimer(UnitSetting& s, const std::string& value) {
  LogicalDisk& unit = s.unit;
  // The value is checked first, so a timer out of range reads the same
  // everywhere.
  const bool digits = !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
  const long minutes = digits && value.size() <= 4 ? std::atol(value.c_str()) : -1;
  if (minutes != 0 && (minutes < 5 || minutes > 999))
    throw ZT_Exception(CliError::kInvalidPowerSaveTimer);
  if (!unit.controller().caps().unit.powerSaving)
    throw ZT_Exception(CliError::kInvalidControllerOperation);
  if (mgmt_set_unit_power_save_timer(unit.unitId(), static_cast<int>(minutes)) != 0)
    throw ZT_Exception(CliError::kFeatureNotSupported);
  if (minutes == 0)
    print() << "Disabling Power Save on " << unit.path() << " ... ";
  else
    print() << "Setting Power Save standby timer value on " << unit.path() << " to [" << value
            << "] minutes ... ";
  printOutcome(Outcome::kDone);
}

/// The keys the oldest series does not know (error 80 there).
bool newerSeries(const Capabilities& caps) {
  return caps.unit.unitPolicies;
}

const std::vector<const char*> kOnOff = {"on", "off"};

// clang-format off
const SettingRow<UnitSetting> kSettings[] = {
    {"rdcache=", {"basic", "off", "OFF", "intelligent"}, nullptr, CliError::kInvalidReadCache, setReadCache},
    {"cache=", kOnOff, nullptr, CliError::kInvalidUnitSetCache, setWriteCacheRow},
    {"wrcache=", kOnOff, nullptr, CliError::kInvalidUnitSetCache, setWriteCacheRow},
    {"writedpo=", {"ignore", "force", "honor"}, nullptr, CliError::kInvalidUnitSet, setWriteDpo},
    {"autoverify=", kOnOff, newerSeries, CliError::kInvalidUnitSetAutoverify, setAutoVerifyRow},
    {"ignoreecc=", kOnOff, newerSeries, CliError::kInvalidUnitSetIgnoreEcc, setIgnoreEcc},
    {"name=", {}, newerSeries, CliError::kInvalidUnitSetName, setName},
    {"qpolicy=", kOnOff, newerSeries, CliError::kInvalidUnitSetQueuing, setQueuing},
    {"datasafe=", {"protect", "perform", "balance", "protection", "performance"}, newerSeries,
     CliError::kInvalidUnitSetDatasafe, setDatasafe},
    {"identify=", kOnOff, newerSeries, CliError::kInvalidUnitSetIdentify, setIdentify},
    {"fastresync=", {"all", "rebuild", "disable"}, nullptr, CliError::kInvalidUnitSet, setFastResync},
    {"frt=", {"all", "rebuild", "disable"}, nullptr, CliError::kInvalidUnitSet, setFastResync},
    {"ignorebbu=", {}, nullptr, CliError::kInvalidUnitSet, setIgnoreBbu},
    {"ignorebbunotready=", {}, nullptr, CliError::kInvalidUnitSet, setIgnoreBbu},
    {"psstandbytimer=", {}, nullptr, CliError::kInvalidUnitSet, setPowerSaveTimer},
    {"powersavestandbytimer=", {}, nullptr, CliError::kInvalidUnitSet, setPowerSaveTimer},
};
// clang-format on

/// Keys that may be followed by "q"/"quiet", and the error of another word
/// (the cache error also after a datasafe key).
struct ModeWordRow {
  const char* key;
  CliError refusal;
};
const ModeWordRow kModeWords[] = {
    {"cache=", CliError::kInvalidUnitSetCache},   {"wrcache=", CliError::kInvalidUnitSetCache},
    {"datasafe=", CliError::kInvalidUnitSetCache},    {"fastresync=", CliError::kInvalidUnitSet},
    {"frt=", CliError::kInvalidUnitSet},
};

/// Keys that end the line: another word after them is error 80 (error 14
/// for the power-save timer).
struct LastWordRow {
  const char* key;
  CliError refusal;
};
const LastWordRow kLastWords[] = {
    {"writedpo=", CliError::kInvalidUnitSet},
    {"psstandbytimer=", CliError::kInvalidSetArgument},
    {"powersavestandbytimer=", CliError::kInvalidSetArgument},
};

template <class Row, std::size_t N>
const Row* findKeyRow(const Row (&rows)[N], const std::string& key) {
  for (const Row& row : rows)
    if (key == row.key) return &row;
  return nullptr;
}

bool isQuietWord(const std::string& word) {
  return word == "q" || word == "quiet";
}

}  // namespace

void LogicalDisk::setWriteCache(bool on, UnitSetMode mode) {
  const bool withMessage = mode != UnitSetMode::kQuietNoMessage;
  if (on && mode == UnitSetMode::kConfirm && !caps().legacyMaintenance &&
      !controller_->batteryUnit().presentNow() &&
      !confirm("You do not have a battery backup unit installed, enabling write cache on\n" +
               path() + " may cause loss of data in the event of power failure."))
    return;
  if (withMessage) actionLine("Setting Write Cache Policy on " + path() + " to [" +
                              (on ? "on" : "off") + "] ... ");
  mgmtCheck(on ? mgmt_log_enable_write_cache(unitId_) : mgmt_log_disable_write_cache(unitId_));
  if (withMessage) printOutcome(Outcome::kDone);
}

int LogicalDisk::setAutoVerify(bool on) {
  if (!caps().unitPolicies) throw ZT_Exception(CliError::kFeatureNotSupported);
  return on ? mgmt_log_enable_autoverify(unitId_) : mgmt_log_disable_autoverify(unitId_);
}

int LogicalDisk::setIgnoreEcc(bool on) {
  // A type without redundancy has no ECC policy to set: the operation is
  // not one of the unit's. Only a migration towards such a type is left to
  // refuse as a feature the unit lacks.
  if (!redundant()) {
    throw ZT_Exception(typeCode() == zt::kUnitMigrating ? CliError::kFeatureNotSupported
                                                        : CliError::kInvalidUnitOperation);
  }
  return on ? mgmt_log_continue_on_ecc(unitId_) : mgmt_log_halt_on_ecc(unitId_);
}

void unitSet(LogicalDisk& unit, const std::string&, std::istream& words) {
  std::vector<std::string> line;
  for (std::string word; words >> word;) line.push_back(word);
  if (line.empty()) throw ZT_Exception(CliError::kInvalidUnitSet);
  const Capabilities& caps = unit.controller().caps();
  for (std::size_t i = 0; i < line.size(); ++i) {
    const std::string& word = line[i];
    if (isHelpWord(word)) return showObjectHelp(kUnitHelpTopic, "set");
    const std::size_t equals = word.find('=');
    const std::string key = equals == std::string::npos ? word : word.substr(0, equals + 1);
    const SettingRow<UnitSetting>* row = findSettingRow(kSettings, key);
    if (row == nullptr || (row->available != nullptr && !row->available(caps)))
      throw ZT_Exception(CliError::kInvalidUnitSet);
    if (const LastWordRow* last = findKeyRow(kLastWords, key))
      if (i + 1 != line.size()) throw ZT_Exception(last->refusal);
    UnitSetting setting{unit, UnitSetMode::kConfirm};
    if (const ModeWordRow* modeRow = findKeyRow(kModeWords, key)) {
      if (i + 1 < line.size()) {
        if (!isQuietWord(line[i + 1])) throw ZT_Exception(modeRow->refusal);
        setting.mode = UnitSetMode::kQuiet;
        ++i;
      }
    }
    applySettingRow(*row, setting, caps, word.substr(equals + 1));
  }
}
