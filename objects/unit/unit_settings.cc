/*
 * Holds one table of unit settings and the functions that display and change them. Each row
 * carries its key words, a vocabulary of values, the errors it raises, the attribute it reports
 * and its action texts, plus either its own show and set functions or plain read and write calls.
 * findUnitSetting and unitSetting look rows up by key word or by attribute key. showUnitSetting
 * and setUnitSetting dispatch to the row's own function and fall back on read or write with the
 * value's code. Setters build their action line with unitSettingAction and fillActionText, then
 * hand the request to runAction, either directly, through applyAction when a refusal may apply, or
 * through runOrNotAvailable.
 */
#include "objects/unit/unit_settings.h"

#include <cctype>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "mgmt/operations.h"
#include "mgmt/unit_codes.h"
#include "objects/controller/controller.h"
#include "objects/mgmt_failure.h"
#include "objects/output_helpers.h"
#include "objects/output_sink.h"
#include "objects/unit/unit_value_words.h"
#include "shell/zt_exception.h"

namespace {

/// Longest unit name the controller keeps.
constexpr std::size_t kMostNameCharacters = 20;
/// The power-save standby timer: 0 (off) or minutes in this range.
constexpr long kFewestStandbyMinutes = 5;
constexpr long kMostStandbyMinutes = 999;

// Every feature check here reads the capabilities of the unit's controller, so all units on one
// controller answer alike.
const UnitCapabilities& unitCaps(const LogicalDisk& unit) {
  return unit.controller().caps().unit;
}

/// The keys the oldest series does not know (error 80 there).
bool newerSeries(const Capabilities& caps) {
  // This is used as a row's "offered" test. When it is false, unitSet raises the invalid-set
  // error, just as for an unknown key.
  return caps.unit.unitPolicies;
}

// This is used as the "available" test rather than "offered". The key is still known, and when
// this is false unitSet raises the row's unavailable error.
bool ignoreBbuOffered(const Capabilities& caps) {
  return caps.unit.ignoreBbuNotReady;
}

/// The code of a value the row's vocabulary already accepted.
int codeOfValue(const UnitSettingRow& row, const std::string& value) {
  // A value outside the vocabulary gets code 0, which the on/off setters take as off. unitSet
  // rejects such values first for any row that has a vocabulary.
  return codeOf(row.values, value).value_or(0);
}

/// The types whose Fast Resync Tracking can change.
bool isTrackedType(int typeCode) {
  // setFastResync prints a message for every other type and changes nothing.
  return typeCode == zt::kUnitRaid1 || typeCode == zt::kUnitRaid1Mirror ||
         typeCode == zt::kUnitRaid5 || typeCode == zt::kUnitRaid10 ||
         typeCode == zt::kUnitRaid6 || typeCode == zt::kUnitRaid50;
}

/// Runs the setting's action, or refuses it after its line when the unit
/// turns out not to take it.
void applyAction(const ActionLine& line, std::optional<CliError> refusal,
                 const std::function<int()>& send) {
  // The refusal is reported against the same line the action would have printed, so a refused and
  // an accepted setting start their output alike.
  if (refusal) refuseAction(line, *refusal);
  runAction(line, send);
}

// The row's actionText has {path} and {value} filled in, and the attribute change is recorded with
// the value.
ActionLine setLine(LogicalDisk& unit, const UnitSettingRow& row, const std::string& value) {
  return unitSettingAction(row, row.actionText, unit.path(), value);
}

/// Identify and ignore-BBU-not-ready report a refused request as "N/A" and
/// go on: the runner closes the line with the word the answer chose.
void runOrNotAvailable(ActionLine line, const std::function<int()>& send) {
  // The answer is never passed to the runner as a failure. A nonzero result sets doneWord to "N/A"
  // and the lambda returns 0, so no error is raised.
  runAction(line, [&] {
    if (send() != 0) line.doneWord = "N/A";
    return 0;
  });
}

// ------------------------------------------------------------------ show

void showOnOff(LogicalDisk& unit, const Attribute& attribute, int (*read)(zt::ObjectId, int*),
               std::size_t width) {
  // The controller's code is read, and a code outside the on/off vocabulary shows as "unknown",
  // padded to `width` columns.
  int value = 0;
  mgmtCheck(read(unit.unitId(), &value));
  printAttribute(unit.path(), attribute, padText(shownOf(kUnitOnOff, value, "unknown"), width));
}

void showName(LogicalDisk& unit, const UnitSettingRow& row) {
  // The capability check comes before any output, so a controller without unit names raises the
  // show-name error with no line printed.
  if (!unitCaps(unit).unitIdentity) throw ZT_Exception(CliError::kInvalidUnitShowName);
  // If the read raises, printTolerantLine still prints the path and label and sends the error to
  // standard error.
  printTolerantLine(unit.path(), row.attribute, [&unit] {
    char text[64] = {};
    mgmtCheck(mgmt_get_unit_name(unit.unitId(), text, sizeof text));
    // The name is padded to 21 columns, one more than kMostNameCharacters.
    return padText(text, 21);
  });
}

void showQueuing(LogicalDisk& unit, const UnitSettingRow& row) {
  if (!unitCaps(unit).queuing) throw ZT_Exception(CliError::kInvalidUnitShowQueuing);
  printTolerantLine(unit.path(), row.attribute, [&unit] {
    // A spare unit shows "N/A" without any queuing read being sent.
    if (unit.typeCode() == zt::kUnitSpare) return padText("N/A", 10);
    int value = 0;
    mgmtCheck(mgmt_get_unit_queuing(unit.unitId(), &value));
    return padText(shownOf(kUnitOnOff, value, "unknown"), 10);
  });
}

void showDatasafe(LogicalDisk& unit, const UnitSettingRow&) {
  unit.printDatasafe();
}

void showIdentify(LogicalDisk& unit, const UnitSettingRow& row) {
  int state = 0;
  mgmtCheck(mgmt_get_unit_identify(unit.unitId(), &state));
  // Only state 1 shows with the on word. Every other state shows with the word for code 0.
  printAttribute(unit.path(), row.attribute, wordOf(kUnitOnOff, state == 1 ? 1 : 0, ""));
}

void showIgnoreEcc(LogicalDisk& unit, const UnitSettingRow& row) {
  if (!unitCaps(unit).unitPolicies) throw ZT_Exception(CliError::kFeatureNotSupported);
  showOnOff(unit, row.attribute, mgmt_get_unit_ignore_ecc, 10);
}

void showAutoVerify(LogicalDisk& unit, const UnitSettingRow& row) {
  if (!unitCaps(unit).unitPolicies) throw ZT_Exception(CliError::kFeatureNotSupported);
  showOnOff(unit, row.attribute, mgmt_get_unit_autoverify, 10);
}

void showReadCache(LogicalDisk& unit, const UnitSettingRow& row) {
  if (!controllerSupports(mgmt_supports_read_cache, unit.controller().id()))
    throw ZT_Exception(CliError::kFeatureNotSupported);
  int mode = 0;
  mgmtCheck(mgmt_get_unit_read_cache(unit.unitId(), &mode));
  // An unrecognised mode is printed under a separate "Read Cache state" label with the value
  // "unknown". The Attribute is static so it outlives the call.
  static const Attribute kUnknownState{"read_cache", " Read Cache state = "};
  // A null default is how a code that is not in the vocabulary is told apart from a known one.
  const char* shown = shownOf(kUnitReadCache, mode, nullptr);
  if (shown == nullptr) return printAttribute(unit.path(), kUnknownState, "unknown");
  printAttribute(unit.path(), row.attribute, shown);
}

void showWriteCache(LogicalDisk& unit, const UnitSettingRow& row) {
  int state = 0;
  mgmtCheck(mgmt_get_unit_write_cache(unit.unitId(), &state));
  // Write cache uses the same scheme as read cache: an unknown state gets its own "Write Cache
  // state" line reading "unknown".
  static const Attribute kUnknownState{"write_cache", " Write Cache state = ", ValueKind::kSwitch};
  const char* shown = shownOf(kUnitOnOff, state, nullptr);
  if (shown == nullptr) return printAttribute(unit.path(), kUnknownState, "unknown");
  printAttribute(unit.path(), row.attribute, shown);
}

void showWriteDpo(LogicalDisk& unit, const UnitSettingRow& row) {
  if (!controllerSupports(mgmt_supports_write_dpo, unit.controller().id()))
    throw ZT_Exception(CliError::kFeatureNotSupported);
  int value = 0;
  mgmtCheck(mgmt_get_unit_write_dpo(unit.unitId(), &value));
  printAttribute(unit.path(), row.attribute, shownOf(kUnitWriteDpo, value, "unknown"));
}

void showFastResync(LogicalDisk& unit, const UnitSettingRow& row) {
  int value = 0;
  // An unsupported controller and a failed read both raise feature-not-supported, not the read's
  // own error.
  if (!controllerSupports(mgmt_supports_fastresync, unit.controller().id()) ||
      mgmt_get_unit_fastresync(unit.unitId(), &value) != 0)
    throw ZT_Exception(CliError::kFeatureNotSupported);
  // A migrating unit tracks nothing yet.
  const bool untracked = value == 0 && unit.typeCode() == zt::kUnitMigrating;
  // The value 0 on a migrating unit shows "N/A". Any other combination shows the vocabulary word,
  // or "unknown".
  printAttribute(unit.path(), row.attribute,
                 untracked ? "N/A" : shownOf(kUnitFastResync, value, "unknown"));
}

void showIgnoreBbu(LogicalDisk& unit, const UnitSettingRow& row) {
  // A missing capability raises the invalid-controller-operation error, while a failed read raises
  // feature-not-supported.
  if (!unitCaps(unit).ignoreBbuNotReady) throw ZT_Exception(CliError::kInvalidControllerOperation);
  int value = 0;
  if (mgmt_get_unit_ignore_bbu_not_ready(unit.unitId(), &value) != 0)
    throw ZT_Exception(CliError::kFeatureNotSupported);
  printAttribute(unit.path(), row.attribute, shownOf(kUnitOnOff, value, "unknown"));
}

// ------------------------------------------------------------------- set

void setReadCache(LogicalDisk& unit, const UnitSettingRow& row, const std::string& value,
                  UnitSetMode) {
  // Support is checked before the line is built, so an unsupported controller prints no action
  // line.
  if (!controllerSupports(mgmt_supports_read_cache, unit.controller().id()))
    throw ZT_Exception(CliError::kFeatureNotSupported);
  const int code = codeOfValue(row, value);
  // A refused request raises its error without closing the line.
  runAction(setLine(unit, row, value), [&] {
    // The basic and intelligent codes each enable their own mode. Every other code, the disable
    // word for example, turns the read cache off.
    mgmtCheck(code == read_cache::kBasic         ? mgmt_log_enable_basic_read_cache(unit.unitId())
              : code == read_cache::kIntelligent ? mgmt_log_enable_intelligent_read_cache(unit.unitId())
                                                 : mgmt_log_disable_read_cache(unit.unitId()));
    return 0;
  });
}

void setWriteCache(LogicalDisk& unit, const UnitSettingRow& row, const std::string& value,
                   UnitSetMode mode) {
  // LogicalDisk::setWriteCache handles the battery question and the quiet modes. Here the value is
  // only turned into on or off.
  unit.setWriteCache(codeOfValue(row, value) != 0, mode);
}

void setWriteDpo(LogicalDisk& unit, const UnitSettingRow& row, const std::string& value,
                 UnitSetMode) {
  if (!controllerSupports(mgmt_supports_write_dpo, unit.controller().id()))
    throw ZT_Exception(CliError::kFeatureNotSupported);
  runAction(setLine(unit, row, value), [&] {
    // The vocabulary code is sent as it is, and a refusal raises through mgmtCheck inside the
    // running line.
    mgmtCheck(mgmt_set_unit_write_dpo(unit.unitId(), codeOfValue(row, value)));
    return 0;
  });
}

void setAutoVerify(LogicalDisk& unit, const UnitSettingRow& row, const std::string& value,
                   UnitSetMode) {
  // The refusal is worked out before the line is printed, and applyAction reports it after the
  // line. setAutoVerify makes the same check again when it runs.
  applyAction(setLine(unit, row, value), unit.autoVerifyRefusal(),
              [&] { return unit.setAutoVerify(codeOfValue(row, value) != 0); });
}

void setIgnoreEcc(LogicalDisk& unit, const UnitSettingRow& row, const std::string& value,
                  UnitSetMode) {
  applyAction(setLine(unit, row, value), unit.ignoreEccRefusal(),
              [&] { return unit.setIgnoreEcc(codeOfValue(row, value) != 0); });
}

void setName(LogicalDisk& unit, const UnitSettingRow& row, const std::string& value, UnitSetMode) {
  std::optional<CliError> refusal;
  // A name of exactly 20 characters is sent. A name of 21 characters prints its line and is then
  // refused with the name-too-long error.
  if (value.size() > kMostNameCharacters) refusal = CliError::kUnitNameTooLong;
  applyAction(setLine(unit, row, value), refusal,
              [&] { return mgmt_log_set_unit_name(unit.unitId(), value.c_str()); });
}

void setQueuing(LogicalDisk& unit, const UnitSettingRow& row, const std::string& value,
                UnitSetMode) {
  std::optional<CliError> refusal;
  // A controller without queuing and a spare unit both get the same refusal, after the line.
  if (!unitCaps(unit).queuing || unit.typeCode() == zt::kUnitSpare)
    refusal = CliError::kInvalidUnitSetQueuing;
  const bool on = codeOfValue(row, value) != 0;
  applyAction(setLine(unit, row, value), refusal, [&] {
    return on ? mgmt_log_enable_queuing(unit.unitId()) : mgmt_log_disable_queuing(unit.unitId());
  });
}

void setDatasafe(LogicalDisk& unit, const UnitSettingRow& row, const std::string& value,
                 UnitSetMode mode) {
  // The type check comes first, so a type that refuses datasafe never prompts.
  unit.refuseByType(LogicalDisk::kRefusesDatasafe);
  const int code = codeOfValue(row, value);
  // Only the "perform" policy in confirm mode asks. Declining returns with nothing printed or
  // sent, and the quiet word skips the question.
  if (code == *codeOf(kUnitDatasafe, "perform") && mode == UnitSetMode::kConfirm &&
      !confirm("Warning: Unit " + unit.path() + " datasafe policy is set to Performance" +
               " which may cause data loss in the event of power failure."))
    return;
  std::optional<CliError> refusal;
  // The datasafe capability is checked only after any prompt, and a missing one is reported after
  // the line.
  if (!unitCaps(unit).datasafe) refusal = CliError::kInvalidUnitSetDatasafe;
  applyAction(setLine(unit, row, value), refusal,
              [&] { return mgmt_log_set_datasafe(unit.unitId(), code); });
}

void setIdentify(LogicalDisk& unit, const UnitSettingRow& row, const std::string& value,
                 UnitSetMode) {
  // The identify light arrived with the queuing and datasafe policies.
  if (!unitCaps(unit).datasafe) throw ZT_Exception(CliError::kInvalidUnitSetIdentify);
  // A refused identify request shows "N/A" on the line instead of raising.
  runOrNotAvailable(setLine(unit, row, value), [&] {
    return mgmt_set_unit_identify(unit.unitId(), codeOfValue(row, value));
  });
}

void setFastResync(LogicalDisk& unit, const UnitSettingRow& row, const std::string& value,
                   UnitSetMode mode) {
  if (!controllerSupports(mgmt_supports_fastresync, unit.controller().id()))
    throw ZT_Exception(CliError::kFeatureNotSupported);
  // An untracked type gets a message and a normal return, not an error.
  if (!isTrackedType(unit.typeCode())) {
    print() << "The Fast Resync Tracking setting cannot be changed for this array type.\n";
    return;
  }
  int current = 0;
  mgmtCheck(mgmt_get_unit_fastresync(unit.unitId(), &current));
  const int disabled = *codeOf(kUnitFastResync, "disable");
  // Once tracking reads as disabled, every request, including another disable, prints this message
  // and sends nothing.
  if (current == disabled) {
    print() << "Current Fast Resync Tracking state is not changable.\n";
    return;
  }
  const int code = codeOfValue(row, value);
  // Only a disable request in confirm mode asks. "q" or "quiet" after the key skips the question,
  // and declining sends nothing.
  if (code == disabled && mode == UnitSetMode::kConfirm &&
      !confirm("Setting Fast Resync Tracking to disable is permanent for " + unit.path() +
               "\nand CANNOT be changed at a later time."))
    return;
  // A refused setting must not read "Done.": disabling cannot be undone.
  runAction(setLine(unit, row, value),
            [&] { return mgmt_log_set_fastresync(unit.unitId(), code); });
}

void setIgnoreBbu(LogicalDisk& unit, const UnitSettingRow& row, const std::string& value,
                  UnitSetMode) {
  // There is no capability check here, because unitSet has already applied the row's available
  // test before calling.
  runOrNotAvailable(setLine(unit, row, value), [&] {
    return mgmt_set_unit_ignore_bbu_not_ready(unit.unitId(), codeOfValue(row, value));
  });
}

void setPowerSaveTimer(LogicalDisk& unit, const UnitSettingRow& row, const std::string& value,
                       UnitSetMode) {
  // The value is checked first, so a timer out of range reads the same
  // everywhere.
  const bool digits = !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
  // At most four digits are accepted, so atol cannot overflow. An empty, non-digit or longer value
  // becomes -1 and fails the range check. For example "0" gives 0, "0005" gives 5, and "00005"
  // gives -1.
  const long minutes = digits && value.size() <= 4 ? std::atol(value.c_str()) : -1;
  // A value is accepted if it is 0, which disables, or from 5 to 999. For example "4" and "1000"
  // both raise the power-save error.
  if (minutes != 0 && (minutes < kFewestStandbyMinutes || minutes > kMostStandbyMinutes))
    throw ZT_Exception(CliError::kInvalidPowerSaveTimer);
  // The capability is checked after the value, so a bad timer raises the same error on every
  // controller.
  if (!unitCaps(unit).powerSaving) throw ZT_Exception(CliError::kInvalidControllerOperation);
  ActionLine line = setLine(unit, row, value);
  // The value 0 replaces the row's text with the "Disabling Power Save" wording.
  if (minutes == 0) line.text = fillActionText("Disabling Power Save on {path} ... ", unit.path(), value);
  // The change is recorded as a number of minutes rather than as the typed text.
  line.change.value = AttributeValue::number(value, minutes);
  runAction(line, [&] {
    // Any nonzero answer raises feature-not-supported, not the management error.
    if (mgmt_set_unit_power_save_timer(unit.unitId(), static_cast<int>(minutes)) != 0)
      throw ZT_Exception(CliError::kFeatureNotSupported);
    return 0;
  });
}

/// Keys that may be followed by "q"/"quiet".
constexpr CliError kCacheModeWord = CliError::kInvalidUnitSetCache;

// clang-format off
const UnitSettingRow kUnitSettings[] = {
    {.keys = {"rdcache"}, .values = kUnitReadCache, .refusal = CliError::kInvalidReadCache,
     .attribute = {"read_cache", " Read Cache = "},
     .actionText = "Setting Read Cache Policy on {path} to [{value}] ... ",
     .createdText = "Setting read cache = {value} for the new unit ... ", .createdName = "read cache",
     .show = showReadCache, .set = setReadCache},
    {.keys = {"cache", "wrcache"}, .values = kUnitOnOff, .refusal = CliError::kInvalidUnitSetCache,
     .modeWordRefusal = kCacheModeWord,
     .attribute = {"write_cache", " Write Cache = ", ValueKind::kSwitch},
     .actionText = "Setting Write Cache Policy on {path} to [{value}] ... ",
     .createdText = "Setting write cache = {VALUE} for the new unit ... ", .createdName = "write cache",
     .show = showWriteCache, .set = setWriteCache},
    {.keys = {"writedpo"}, .values = kUnitWriteDpo, .lastWordRefusal = CliError::kInvalidUnitSet,
     .attribute = {"write_dpo", " Write DPO policy setting = "},
     .actionText = "Setting Write DPO policy on {path} to [{value}] ... ",
     .show = showWriteDpo, .set = setWriteDpo},
    {.keys = {"autoverify"}, .values = kUnitOnOff, .offered = newerSeries,
     .refusal = CliError::kInvalidUnitSetAutoverify,
     .attribute = {"auto_verify", " Auto Verify Policy = ", ValueKind::kSwitch},
     .actionText = "Setting Auto-Verify Policy on {path} to [{value}] ... ",
     .createdText = "Setting AutoVerify={VALUE} for the new unit ... ", .createdName = "AutoVerify",
     .show = showAutoVerify, .set = setAutoVerify},
    {.keys = {"ignoreecc"}, .values = kUnitOnOff, .offered = newerSeries,
     .refusal = CliError::kInvalidUnitSetIgnoreEcc,
     .attribute = {"ignore_ecc", " Ignore ECC policy = ", ValueKind::kSwitch},
     .actionText = "Setting Ignore ECC Policy on {path} to [{value}] ... ",
     .createdText = "Setting IgnoreECC={VALUE} for the new unit ... ", .createdName = "IgnoreECC",
     .show = showIgnoreEcc, .set = setIgnoreEcc},
    {.keys = {"name"}, .offered = newerSeries, .refusal = CliError::kInvalidUnitSetName,
     .attribute = {"name", " name = "},
     .actionText = "Naming unit {path} to [{value}] ... ",
     .createdText = "Naming unit {path} to [{value}] ... ", .createdName = "name [{value}]",
     .show = showName, .set = setName},
    {.keys = {"qpolicy"}, .values = kUnitOnOff, .offered = newerSeries,
     .refusal = CliError::kInvalidUnitSetQueuing,
     .attribute = {"command_queuing", " Command Queuing Policy = ", ValueKind::kSwitch},
     .actionText = "Setting Command Queuing Policy for unit {path} to [{value}] ... ",
     .createdText = "Setting Command Queuing policy for unit {path} to [{value}] ... ",
     .createdName = "Command Queuing policy",
     .createdDefaultText = "Setting default Command Queuing policy for unit {path} to [{value}] ... ",
     .show = showQueuing, .set = setQueuing},
    {.keys = {"datasafe"}, .values = kUnitDatasafe, .offered = newerSeries,
     .refusal = CliError::kInvalidUnitSetDatasafe, .modeWordRefusal = kCacheModeWord,
     .attribute = {"datasafe", " Datasafe Policy = "},
     .actionText = "Setting Command Datasafe Policy for unit {path} to [{value}] ... ",
     .createdText = "Setting Datasafe policy to [{value}] for the new unit ... ",
     .createdName = "Datasafe policy",
     .createdDefaultText = "Setting default Datasafe policy to [{value}] for the new unit ... ",
     .show = showDatasafe, .set = setDatasafe},
    {.keys = {"identify"}, .values = kUnitOnOff, .offered = newerSeries,
     .refusal = CliError::kInvalidUnitSetIdentify,
     .attribute = {"identify", " Identify status = ", ValueKind::kSwitch},
     .actionText = "Setting unit Identify on {path} to [{value}] ... ",
     .show = showIdentify, .set = setIdentify},
    {.keys = {"fastresync", "frt"}, .values = kUnitFastResync,
     .modeWordRefusal = CliError::kInvalidUnitSet,
     .attribute = {"fast_resync", " Fast Resync Tracking setting = "},
     .actionText = "Setting Fast Resync Tracking policy on {path} to [{value}] ... ",
     .createdText = "Setting Fast Resync Tracking policy on {path} to [{value}] ... ",
     .createdName = "Fast Resync Tracking policy",
     .show = showFastResync, .set = setFastResync},
    {.keys = {"ignorebbunotready", "ignorebbu"}, .values = kUnitOnOff, .available = ignoreBbuOffered,
     .refusal = CliError::kInvalidIgnoreBbuNotReady,
     .attribute = {"ignore_bbu_not_ready", " Ignore BBU Not Ready setting = ", ValueKind::kSwitch},
     .actionText = "Setting Ignore BBU Not Ready on {path} to [{value}] ... ",
     .show = showIgnoreBbu, .set = setIgnoreBbu},
    {.keys = {"psstandbytimer", "powersavestandbytimer"},
     .lastWordRefusal = CliError::kInvalidSetArgument,
     .attribute = {"power_save_standby_timer", " Power Save standby timer value = ",
                   ValueKind::kNumber, "minutes"},
     .actionText = "Setting Power Save standby timer value on {path} to [{value}] minutes ... ",
     .set = setPowerSaveTimer},
};
// clang-format on

}  // namespace

// Rows are returned in table order, which is the order of the displays and of the completion
// words.
std::span<const UnitSettingRow> unitSettingRows() {
  return kUnitSettings;
}

// Every key of every row adds an entry with the row's vocabulary, so "cache" and "wrcache" appear
// as two entries.
std::vector<SettingWords> unitSettingWords() {
  std::vector<SettingWords> words;
  for (const UnitSettingRow& row : kUnitSettings)
    for (const char* key : row.keys) words.push_back({key, wordsOf(row.values)});
  return words;
}

// The first row with a key exactly equal to the word is returned. The match is case-sensitive, and
// an unknown word gives null.
const UnitSettingRow* findUnitSetting(const std::string& word) {
  for (const UnitSettingRow& row : kUnitSettings)
    for (const char* key : row.keys)
      if (word == key) return &row;
  return nullptr;
}

// This looks rows up by attribute key, for example "write_cache" as used by
// LogicalDisk::setWriteCache. An unknown key raises the invalid-set error.
const UnitSettingRow& unitSetting(const char* attributeKey) {
  for (const UnitSettingRow& row : kUnitSettings)
    if (std::string_view(row.attribute.key) == attributeKey) return row;
  throw ZT_Exception(CliError::kInvalidUnitSet);
}

bool showsUnitSetting(const UnitSettingRow& row) {
  // A row with neither a show function nor a read call, such as the power-save timer row, is left
  // out of the displays.
  return row.show != nullptr || row.read != nullptr;
}

void showUnitSetting(LogicalDisk& unit, const UnitSettingRow& row) {
  if (row.show != nullptr) return row.show(unit, row);
  int code = 0;
  // Without a show function, the row's read call supplies the code and the vocabulary gives its
  // word, or "unknown".
  mgmtCheck(row.read(unit.unitId(), &code));
  printAttribute(unit.path(), row.attribute, shownOf(row.values, code, "unknown"));
}

void setUnitSetting(LogicalDisk& unit, const UnitSettingRow& row, const std::string& value,
                    UnitSetMode mode) {
  // Without a set function, the value's code goes to the row's write call inside the row's action
  // line.
  if (row.set != nullptr) return row.set(unit, row, value, mode);
  runAction(setLine(unit, row, value),
            [&] { return row.write(unit.unitId(), codeOfValue(row, value)); });
}

// Every {path}, {value} and {VALUE} is replaced, {VALUE} with the value in capitals. For example
// "Setting AutoVerify={VALUE} for the new unit ... " with the value "on" becomes "Setting
// AutoVerify=ON for the new unit ... ".
std::string fillActionText(const char* text, const std::string& path, const std::string& value) {
  std::string capitals = value;
  // The cast to unsigned char keeps toupper defined for characters with the high bit set.
  for (char& c : capitals) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::string out = text;
  for (const auto& [mark, with] : {std::pair<const char*, const std::string&>{"{path}", path},
                                   {"{value}", value},
                                   {"{VALUE}", capitals}}) {
    // The search resumes after the inserted text, so a value that contains a mark is not replaced
    // a second time.
    for (std::size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at)) {
      out.replace(at, std::string_view(mark).size(), with);
      at += with.size();
    }
  }
  return out;
}

ActionLine unitSettingAction(const UnitSettingRow& row, const char* text, const std::string& path,
                             const std::string& value) {
  // By default the typed value is recorded. A value in the vocabulary is recorded as a flag on
  // switch rows, and as its shown word on the others.
  AttributeValue changed = value;
  if (const std::optional<int> code = codeOf(row.values, value)) {
    if (row.attribute.kind == ValueKind::kSwitch)
      changed = AttributeValue::flag(value, *code != 0);
    else
      changed = AttributeValue(shownOf(row.values, *code, value.c_str()));
  }
  return {.text = fillActionText(text, path, value), .change = {row.attribute.key, changed}};
}

void printTolerantLine(const std::string& path, const Attribute& attribute,
                       const std::function<std::string()>& read) {
  std::string value;
  try {
    // Only ZT_Exception is caught. The path and label are printed and flushed, the error goes to
    // standard error, and no value follows.
    value = read();
  } catch (const ZT_Exception& error) {
    print() << path << attribute.label << std::flush;
    reportOnStandardError(error);
    return;
  }
  printAttribute(path, attribute, value);
}
