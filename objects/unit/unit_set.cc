// "/cN/uM set key=value [q|quiet] ...": the unit's settings (unit_settings.h),
// applied in the order typed.
#include <string>
#include <vector>

#include "mgmt/operations.h"
#include "mgmt/unit_codes.h"
#include "objects/action_runner.h"
#include "objects/controller/controller.h"
#include "objects/enclosure/bbu.h"
#include "objects/mgmt_failure.h"
#include "objects/object_help.h"
#include "objects/output_helpers.h"
#include "objects/unit/logical_disk.h"
#include "objects/unit/unit_commands.h"
#include "objects/unit/unit_settings.h"
#include "objects/unit/unit_value_words.h"
#include "shell/command_words.h"
#include "shell/zt_exception.h"

namespace {

bool isQuietWord(const std::string& word) {
  return word == "q" || word == "quiet";
}

}  // namespace

void LogicalDisk::setWriteCache(bool on, UnitSetMode mode) {
  if (on && mode == UnitSetMode::kConfirm && !caps().legacyMaintenance &&
      !controller_->batteryUnit().presentNow() &&
      !confirm("You do not have a battery backup unit installed, enabling write cache on\n" +
               path() + " may cause loss of data in the event of power failure."))
    return;
  const auto send = [&] {
    return on ? mgmt_log_enable_write_cache(unitId_) : mgmt_log_disable_write_cache(unitId_);
  };
  // A split mirror's halves take the setting over without a line; the
  // split itself is the action.
  if (mode == UnitSetMode::kQuietNoMessage) return mgmtCheck(send());
  const UnitSettingRow& row = unitSetting("write_cache");
  // A refused request raises its error without closing the line.
  runAction(unitSettingAction(row, row.actionText, path(), wordOf(kUnitOnOff, on, "")), [&] {
    mgmtCheck(send());
    return 0;
  });
}

std::optional<CliError> LogicalDisk::autoVerifyRefusal() const {
  if (!caps().unitPolicies) return CliError::kFeatureNotSupported;
  return std::nullopt;
}

int LogicalDisk::setAutoVerify(bool on) {
  if (const std::optional<CliError> refusal = autoVerifyRefusal()) throw ZT_Exception(*refusal);
  return on ? mgmt_log_enable_autoverify(unitId_) : mgmt_log_disable_autoverify(unitId_);
}

std::optional<CliError> LogicalDisk::ignoreEccRefusal() const {
  // A type without redundancy has no ECC policy to set: the operation is
  // not one of the unit's. Only a migration towards such a type is left to
  // refuse as a feature the unit lacks.
  if (redundant()) return std::nullopt;
  return typeCode() == zt::kUnitMigrating ? CliError::kFeatureNotSupported
                                          : CliError::kInvalidUnitOperation;
}

int LogicalDisk::setIgnoreEcc(bool on) {
  if (const std::optional<CliError> refusal = ignoreEccRefusal()) throw ZT_Exception(*refusal);
  return on ? mgmt_log_continue_on_ecc(unitId_) : mgmt_log_halt_on_ecc(unitId_);
}

std::vector<SettingWords> LogicalDisk::settingWords() {
  return unitSettingWords();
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
    const UnitSettingRow* row =
        equals == std::string::npos ? nullptr : findUnitSetting(word.substr(0, equals));
    if (row == nullptr || (row->offered != nullptr && !row->offered(caps)))
      throw ZT_Exception(CliError::kInvalidUnitSet);
    if (row->lastWordRefusal && i + 1 != line.size()) throw ZT_Exception(*row->lastWordRefusal);
    UnitSetMode mode = UnitSetMode::kConfirm;
    if (row->modeWordRefusal && i + 1 < line.size()) {
      if (!isQuietWord(line[i + 1])) throw ZT_Exception(*row->modeWordRefusal);
      mode = UnitSetMode::kQuiet;
      ++i;
    }
    if (row->available != nullptr && !row->available(caps)) throw ZT_Exception(row->unavailable);
    const std::string value = word.substr(equals + 1);
    if (!row->values.empty() && !codeOf(row->values, value)) throw ZT_Exception(row->refusal);
    setUnitSetting(unit, *row, value, mode);
  }
}
