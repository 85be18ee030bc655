// The controller's settings and report words as rows (controller_settings.h)
// and the walks of "set" and "show" over them. "set" takes the first row
// whose key occurs anywhere in its word, in table order (so "autorebuild="
// is taken before "rebuild=", "capturemode" before "capture").
#include "objects/controller/controller_settings.h"

#include <cstdint>
#include <optional>
#include <string>

#include "mgmt/operations.h"
#include "objects/action_runner.h"
#include "objects/command_table.h"
#include "objects/controller/controller.h"
#include "objects/controller/controller_autodetect.h"
#include "objects/controller/controller_capture.h"
#include "objects/controller/controller_commands.h"
#include "objects/controller/controller_diag.h"
#include "objects/controller/controller_pmstat.h"
#include "objects/controller/controller_schedule.h"
#include "objects/controller/controller_tasks.h"
#include "objects/controller/controller_texts.h"
#include "objects/enclosure/bbu.h"
#include "objects/mgmt_failure.h"
#include "objects/object_help.h"
#include "objects/output_sink.h"
#include "objects/switch_words.h"
#include "shell/command_words.h"
#include "shell/shell.h"
#include "shell/zt_exception.h"

namespace {

/// Whether the word stood last on the line.
bool isLastWord(std::istream& words) {
  // Reads and throws away the next word, so a call consumes whatever follows; the result is true
  // only when the stream had nothing left. Every caller in this file then throws on false, so the
  // lost word never matters.
  std::string extra;
  return !(words >> extra);
}

void requireLastWord(std::istream& words, CliError error) {
  // Callers choose when this runs. Running it before the value is judged makes an extra word win
  // over a bad value, and running it after does the reverse.
  if (!isLastWord(words)) throw ZT_Exception(error);
}

bool allDigits(const std::string& text) {
  // An empty text counts as no digits, so "rebuild=" or "dcf=" never passes as a number. Signs are
  // not digits either, so "-1" fails here rather than turning negative later.
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

/// The number the text starts with (0 without digits). Long digit runs
/// saturate instead of overflowing, so they fall outside every range.
std::int64_t leadingNumber(const std::string& text) {
  // Reading stops at the first non-digit: "30abc" gives 30 and "abc" gives 0. The result is never
  // negative. The cap is checked after every digit, and the largest value before a step is
  // 1000000000. So number * 10 + 9 stays far below the int64 limit, and "99999999999" returns
  // 1000000000 instead of wrapping.
  std::int64_t number = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    number = number * 10 + (c - '0');
    if (number > 1000000000) return 1000000000;
  }
  return number;
}

void requireOffered(const Controller& controller, const ControllerSetting& row) {
  // A row with no capability test is offered on every controller. Otherwise the row's test judges
  // the controller's capabilities, and a false answer refuses the whole operation before any value
  // is read.
  if (row.offered != nullptr && !row.offered(controller.caps().controller))
    refuseControllerOperation();
}

// ------------------------------------------------------------ action lines

void replaceAll(std::string& text, const std::string& mark, const std::string& by) {
  // The next search starts just past the inserted text, so a replacement that itself contains the
  // mark is not scanned again and the loop ends. "{path}... {path}" has both marks filled.
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
    text.replace(at, mark.size(), by);
}

/// The row's text with its marks filled in.
std::string filled(const char* text, const Controller& controller, const std::string& value) {
  // A null text becomes "", so rows without afterSend give an empty tail. The marks are filled in
  // the order path, number, value: with path "/c0" and value "on", "Setting ... on {path} to
  // [{value}]" becomes "Setting ... on /c0 to [on]".
  std::string out = text == nullptr ? "" : text;
  replaceAll(out, "{path}", controller.path());
  replaceAll(out, "{number}", std::to_string(controller.number()));
  replaceAll(out, "{value}", value);
  return out;
}

/// The new value as the setting's attribute types it.
AttributeValue changeValue(const ControllerSetting& row, const std::string& word, std::int64_t code) {
  // For a switch, any nonzero code is true: auto-rebuild's "on" with code 7 records true. For a
  // number, the code itself is recorded next to the typed word. Every other kind keeps the typed
  // word as plain text.
  switch (row.attribute.kind) {
    case ValueKind::kSwitch: return AttributeValue::flag(word, code != 0);
    case ValueKind::kNumber: return AttributeValue::number(word, code);
    default: return word;
  }
}

ActionLine settingLine(const Controller& controller, const ControllerSetting& row,
                       const std::string& value, AttributeValue change, bool off = false) {
  // The off text replaces the main text only when the caller asks for it and the row has one. Both
  // the main text and afterSend get their marks filled from the same value.
  return {.text = filled(off && row.offText != nullptr ? row.offText : row.text, controller, value),
          .change = {row.attribute.key, std::move(change)},
          .doneWord = row.doneWord,
          .afterSend = filled(row.afterSend, controller, value),
          .failureLeavesLineOpen = row.failureLeavesLineOpen};
}

/// Prints the row's line for `value` and sends its code.
void sendSetting(Controller& controller, const ControllerSetting& row, const std::string& value,
                 int code) {
  // A code of 0 selects the row's off text. For ondegrade, "follow" (code 0) prints "Unsetting
  // Disable Cache On Degrade Policy..." and "cacheoff" (code 1) prints "Disabling...". The request
  // is passed to runAction as a lambda that sends the same code.
  runAction(settingLine(controller, row, value, changeValue(row, value, code), code == 0),
            [&] { return row.send(controller.id(), code); });
}

/// The common order: offered, the last word where the row wants it, the
/// value from the row's vocabulary, the line and the request.
void applySetting(Controller& controller, const ControllerSetting& row, const std::string& word,
                  std::istream& rest) {
  // A row with its own set routine does the whole job, offered check included, so none of the
  // common steps below run for it.
  if (row.set != nullptr) return row.set(controller, row, word, rest);
  requireOffered(controller, row);
  // With kBeforeValue, an extra word is reported with the row's lastWordError even when the value
  // is also wrong.
  if (row.lastWord == LastWord::kBeforeValue) requireLastWord(rest, row.lastWordError);
  const std::string value = afterFirstEquals(word);
  std::optional<int> code = codeOf(row.values, value);
  // Rows are chosen by containment, so "xexportjbod=on" reaches the exportjbod row with value
  // "on". The exact-word test throws such a word out even though the value itself is known.
  if (row.exactWord && word != std::string(row.setKey) + "=" + value) code.reset();
  if (!code) {
    // For rows judged after the text, the line that would have been printed goes to refuseAction
    // together with the error. The throw below covers the rows that are judged before any text.
    if (row.judgedAfterText) refuseAction(settingLine(controller, row, value, value), row.badValue);
    throw ZT_Exception(row.badValue);
  }
  // With kAfterValue, a bad value is reported first, and an extra word only once the value is
  // known.
  if (row.lastWord == LastWord::kAfterValue) requireLastWord(rest, row.lastWordError);
  sendSetting(controller, row, value, *code);
}

// ------------------------------------------------------------ vocabularies

/// Every policy bit of auto-rebuild.
constexpr int kAutoRebuildOn = 7;
// "on" sends every policy bit and "off" clears them all.
constexpr ValueWord kAutoRebuildWords[] = {{"on", kAutoRebuildOn}, {"off", 0}};
/// The policies whose report shows them in capitals.
constexpr ValueWord kCapitalOnOffWords[] = {{"on", 1, "ON"}, {"off", 0, "OFF"}};
// Two spellings share code 1 and its shown text. The reader maps any nonzero value to 1, so only
// two states are ever shown.
constexpr ValueWord kCacheOnDegradeWords[] = {
    {"cacheoff", 1, "Cache Off"}, {"wrcacheoff", 1, "Cache Off"}, {"follow", 0, "Follow Unit Policy"}};
constexpr ValueWord kTaskModeWords[] = {{"adaptive", 0, "Adaptive"},
                                        {"lowlatency", 1, "Low Latency"}};
constexpr ValueWord kModePageWords[] = {{"ignore", 1, "Ignore"}, {"honor", 0, "Honor"}};
/// The PCI reset policy that leaves the choice to the controller.
constexpr int kPciResetDefault = 255;
// "default" sends 255, and the set line then omits the word "reset".
constexpr ValueWord kPciResetWords[] = {{"hard", 0}, {"soft", 1}, {"default", kPciResetDefault}};
/// The force halt timer's word for "no timer" ("0" says the same).
constexpr ValueWord kHaltTimerWords[] = {{"off", 0}};
/// The longest force halt timer, in seconds.
constexpr std::int64_t kMaxHaltSeconds = 65534;

// --------------------------------------------------- the settings' values

constexpr const char* kNotSupported = "Not Supported";
/// What the auto-carving and auto-rebuild lines show on controllers without them.
constexpr const char* kNotSupportedSentence = "Not Supported.";

AttributeValue readExportJbod(Controller& controller) {
  // A fixed text from the capabilities is returned without any request. The same fixed text also
  // makes the exportjbod row unoffered for "set".
  if (const char* fixed = controller.caps().controller.exportJbodText) return fixed;
  int policy = 0;
  // Unlike the quiet reads, a failure prints "Failed." on the line and throws the error.
  if (mgmt_get_ctl_export_jbod(controller.id(), &policy) != 0) {
    print() << "Failed." << '\n';
    throw mgmtError();
  }
  return onOffWord(policy);
}

AttributeValue readCacheOnDegrade(Controller& controller) {
  // Without cache policies the line shows "Not Supported" instead of refusing, so the other lines
  // still print.
  if (!controller.caps().controller.cachePolicies) return kNotSupported;
  int value = 0;
  mgmtCheck(mgmt_get_ctl_cache_on_degrade(controller.id(), &value));
  // Any nonzero answer collapses to 1 ("Cache Off"), and 0 gives "Follow Unit Policy".
  return shownOf(kCacheOnDegradeWords, value != 0 ? 1 : 0, "");
}

AttributeValue readSpinup(Controller& controller) {
  if (!controller.caps().controller.policies) return kNotSupported;
  int spinup = 0;
  // Each failed request goes through mgmtCheck.
  mgmtCheck(mgmt_get_ctl_spinup(controller.id(), &spinup));
  return spinupText(spinup);
}

AttributeValue readStagger(Controller& controller) {
  if (!controller.caps().controller.policies) return kNotSupported;
  int spinup = 0;
  // The stagger text depends on the spinup count as well, so both values are read.
  mgmtCheck(mgmt_get_ctl_spinup(controller.id(), &spinup));
  int stagger = 0;
  mgmtCheck(mgmt_get_ctl_stagger(controller.id(), &stagger));
  return staggerText(spinup, stagger);
}

AttributeValue readCarveSize(Controller& controller) {
  // Unlike the spinup and stagger lines, a controller without policies refuses the operation
  // instead of showing "Not Supported".
  if (!controller.caps().controller.policies) refuseControllerOperation();
  std::uint64_t sectorsLessOne = 0;
  // A failed read goes to standard error and leaves the value empty rather than stopping the
  // report.
  if (mgmt_get_ctl_carve_size(controller.id(), &sectorsLessOne) != 0) {
    reportOnStandardError(mgmtError());
    return "";
  }
  // Kept as a sector count less one; 2^21 sectors of 512 bytes are 1 GB.
  const std::uint64_t sectors = sectorsLessOne + 1;
  // Tracing an example: a stored 2147483647 gives 2^31 sectors, and shifting by 21 leaves 1024 GB.
  const std::string text = carveSizeText(sectors >> 21);
  // A count past what bytes can hold (or the wrapped 0) has no exact size.
  if (sectors == 0 || sectors > UINT64_MAX / 512) return text;
  // 2^31 sectors times 512 is 2^40 bytes, the exact size recorded with the "1024" text.
  return AttributeValue::bytes(text, sectors * 512);
}

/// A policy read quietly: a failure goes to standard error and the line
/// shows nothing.
template <int (*read)(zt::ObjectId, int*)>
AttributeValue readQuietSwitch(Controller& controller) {
  // The template takes any int-reporting getter. Failures do not throw, unlike readSwitch below.
  int value = 0;
  if (read(controller.id(), &value) != 0) {
    reportOnStandardError(mgmtError());
    return "";
  }
  return onOffWord(value);
}

AttributeValue readAutoCarve(Controller& controller) {
  // The sentence form, with its period, is kept for this line and the auto-rebuild line only.
  if (!controller.caps().controller.policies) return kNotSupportedSentence;
  return readQuietSwitch<mgmt_get_ctl_auto_carve>(controller);
}

AttributeValue readAutoRebuild(Controller& controller) {
  // There are two gates: no policies refuses the operation outright, while policies without
  // auto-rebuild shows "Not Supported.".
  if (!controller.caps().controller.policies) refuseControllerOperation();
  // This second gate is reached only on controllers that have policies.
  if (!controller.caps().controller.autoRebuild) return kNotSupportedSentence;
  return readQuietSwitch<mgmt_get_ctl_auto_rebuild>(controller);
}

AttributeValue readIgnoreFuaWrite(Controller& controller) {
  // Here the gate is the cache-policy capability, not the general policy one.
  if (!controller.caps().controller.cachePolicies) return kNotSupported;
  int value = 0;
  // The failure prints "Failed." and throws, like the JBOD export read.
  if (mgmt_get_ctl_ignore_fua_write(controller.id(), &value) != 0) {
    print() << "Failed." << '\n';
    throw mgmtError();
  }
  // The capital table gives "ON" or "OFF", with "OFF" passed as the fallback.
  return shownOf(kCapitalOnOffWords, value, "OFF");
}

AttributeValue readForceDriveCacheOn(Controller& controller) {
  if (!controller.caps().controller.policies) return kNotSupported;
  int value = 0;
  // A failure throws through mgmtCheck.
  mgmtCheck(mgmt_get_ctl_force_drive_cache_on(controller.id(), &value));
  return shownOf(kCapitalOnOffWords, value, "OFF");
}

AttributeValue readAvMode(Controller& controller) {
  if (!controller.caps().controller.policies) return kNotSupported;
  int value = 0;
  mgmtCheck(mgmt_get_ctl_av_mode(controller.id(), &value));
  // onOffWord gives text only, so the shown value carries no flag.
  return onOffWord(value);
}

AttributeValue readLbaReorder(Controller& controller) {
  if (!controller.caps().controller.policies) return kNotSupported;
  int value = 0;
  // This failure text starts with " ... ", unlike the other loud reads.
  if (mgmt_get_ctl_lba_reorder(controller.id(), &value) != 0) {
    print() << " ... Failed." << '\n';
    throw mgmtError();
  }
  return onOffWord(value);
}

// ----------------------------------------------------------- capabilities

bool policies(const ControllerCapabilities& caps) { return caps.policies; }
bool cachePolicies(const ControllerCapabilities& caps) { return caps.cachePolicies; }
bool autoRebuild(const ControllerCapabilities& caps) { return caps.autoRebuild; }
// The halt-and-reset flag gates the autoexport, forcehalttimer, forcepeerread and pcireset rows.
bool haltAndReset(const ControllerCapabilities& caps) { return caps.haltAndResetPolicies; }
/// Codes whose export policy is a fixed text cannot change it.
bool exportJbod(const ControllerCapabilities& caps) { return caps.exportJbodText == nullptr; }

void requireModePageControl(const Controller& controller) {
  int supported = 0;
  // A failed query and any answer other than 1 both refuse, so mode page control needs a positive
  // answer from the controller.
  if (mgmt_supports_write_dpo(controller.id(), &supported) != 0 || supported != 1)
    refuseControllerOperation();
}

// -------------------------------------------------------- task rate/mode

/// The rebuild or the verify task's requests and texts.
struct Task {
  // The capitalised name goes into the set lines, rate texts and show labels.
  const char* name;   ///< "Rebuild"
  // The lower-case form is used only inside the low-latency warnings.
  const char* lower;  ///< "rebuild"
  // The rate key names the recorded change of "set" and the attribute of "show"; the mode key does
  // the same for the mode.
  const char* rateKey;
  const char* modeKey;
  // The read pointers fetch the current rate or mode. They are used for the cross-check warnings
  // and for the show lines.
  int (*readRate)(zt::ObjectId, int*);
  int (*readMode)(zt::ObjectId, int*);
  // The log pointers send the new rate or mode code.
  int (*logRate)(zt::ObjectId, int);
  int (*logMode)(zt::ObjectId, int);
};

// Rebuild and verify share all the rate and mode code through these two constant tables, passed as
// template arguments.
constexpr Task kRebuildTask = {"Rebuild",
                               "rebuild",
                               "rebuild_rate",
                               "rebuild_mode",
                               mgmt_get_ctl_rebuild_rate,
                               mgmt_get_ctl_rebuild_task_mode,
                               mgmt_log_set_rebuild_rate,
                               mgmt_log_set_rebuild_mode};
constexpr Task kVerifyTask = {"Verify",
                              "verify",
                              "verify_rate",
                              "verify_mode",
                              mgmt_get_ctl_verify_rate,
                              mgmt_get_ctl_verify_task_mode,
                              mgmt_log_set_verify_rate,
                              mgmt_log_set_verify_mode};

/// The fastest-I/O rate, the one that may starve a low-latency task.
constexpr int kFastestIoRate = 1;
// This equals the code of "lowlatency" in kTaskModeWords, so it can be compared with both typed
// and read modes.
constexpr int kLowLatencyMode = 1;

bool supportsTaskMode(const Controller& controller) {
  int supported = 0;
  // A failed query throws here, while a successful answer other than 1 just means no task mode.
  mgmtCheck(mgmt_supports_task_mode(controller.id(), &supported));
  // Only an answer of 1 counts as support.
  return supported == 1;
}

std::string rateText(const Task& task, int rate) {
  // Callers keep the rate within 1..5, so the default stands for 5. Rate 3 for rebuild gives "[3]
  // (Balanced Rebuild and I/O)".
  switch (rate) {
    case 1: return "[1] (Fastest I/O)";
    case 2: return "[2] (Faster I/O)";
    case 3: return std::string("[3] (Balanced ") + task.name + " and I/O)";
    case 4: return std::string("[4] (Faster ") + task.name + ")";
    default: return std::string("[5] (Fastest ") + task.name + ")";
  }
}

/// The tail of the single-form rate line, by rate 1..5.
std::string rateTail(int rate, const std::string& task) {
  // The task is passed with its capital, so rate 4 gives " (faster Rebuild; slower I/O)".
  switch (rate) {
    case 1: return " (fastest I/O; slowest " + task + ")";
    case 2: return " (faster I/O; slower " + task + ")";
    case 3: return " (balanced " + task + " and I/O)";
    case 4: return " (faster " + task + "; slower I/O)";
    default: return " (fastest " + task + "; slowest I/O)";
  }
}

void setTaskRate(Controller& controller, const Task& task, const std::string& value) {
  // The digit test comes first because leadingNumber alone would accept "3x" as 3.
  if (!allDigits(value)) throw ZT_Exception(CliError::kInvalidRate);
  const std::int64_t rate = leadingNumber(value);
  // Saturation keeps long digit runs out of range, so "99999999999" becomes 1000000000 and fails
  // here.
  if (rate < 1 || rate > 5) throw ZT_Exception(CliError::kInvalidRate);
  // The warning needs three things: rate 1, a controller that supports modes and a current mode of
  // low latency. It is only printed; the rate is still set.
  if (rate == kFastestIoRate && supportsTaskMode(controller)) {
    int mode = 0;
    mgmtCheck(task.readMode(controller.id(), &mode));
    if (mode == kLowLatencyMode)
      print() << "\nWARNING: For the background task, settings of mode"
              << " to 'low latency'\nand rate=1 (fastest IO; slowest " << task.lower
              << ") may cause the task to never\ncomplete if " << "host I/O is active.\n\n";
  }
  // The recorded change is numeric. The line stays open on failure so the error follows it.
  runAction({.text = std::string("Setting ") + task.name + " task rate on " + controller.path() +
                     " to " + rateText(task, static_cast<int>(rate)),
             .change = {task.rateKey, AttributeValue::number(rate)},
             .afterSend = " ... ",
             .failureLeavesLineOpen = true},
            [&] { return task.logRate(controller.id(), static_cast<int>(rate)); });
}

void setTaskMode(Controller& controller, const Task& task, const std::string& value) {
  // The word is judged before support, so a bad word gives the invalid-mode error even on a
  // controller without task modes.
  const std::optional<int> mode = codeOf(kTaskModeWords, value);
  if (!mode) throw ZT_Exception(CliError::kInvalidTaskMode);
  if (!supportsTaskMode(controller)) throw ZT_Exception(CliError::kFeatureNotSupported);
  // Mirrors the rate warning from the other side: low latency is being chosen while the stored
  // rate is already 1.
  if (*mode == kLowLatencyMode) {
    int rate = 0;
    mgmtCheck(task.readRate(controller.id(), &rate));
    if (rate == kFastestIoRate)
      print() << "\nWARNING: For the background task, setting mode to "
              << "'low latency' and\nrate=1 (fastest I/O; slowest " << task.lower << ")"
              << " may cause the task to never\ncomplete if host" << " I/O is active.\n\n";
  }
  // The change records the typed word, while the request sends its code.
  runAction({.text = std::string("Setting ") + task.name + " background task mode of " +
                     controller.path() + " to [" + value + "]",
             .change = {task.modeKey, value},
             .doneWord = "Done",
             .afterSend = " ... ",
             .failureLeavesLineOpen = true},
            [&] { return task.logMode(controller.id(), *mode); });
}

using ScheduleSetting = void (*)(Controller&, const std::string&, std::istream&);

/// "rebuild=N" / "verify=N": the rate; other values are schedule words.
template <const Task* task, ScheduleSetting schedule>
void setRateOrSchedule(Controller& controller, const ControllerSetting& row,
                       const std::string& word, std::istream& words) {
  // Only this check is shared; the schedule routines parse their own words.
  requireOffered(controller, row);
  const std::string value = afterFirstEquals(word);
  // An empty value or one not starting with a digit is a schedule word ("rebuild=enable"), and it
  // hands on the rest of the line as well.
  if (value.empty() || value[0] < '0' || value[0] > '9') return schedule(controller, value, words);
  // A value starting with a digit must be all digits: "3x" is an invalid rate, not a schedule
  // word.
  if (!allDigits(value)) throw ZT_Exception(CliError::kInvalidRate);
  // Only the rate form insists on standing last, and it reports the set-argument error.
  requireLastWord(words, CliError::kInvalidSetArgument);
  setTaskRate(controller, *task, value);
}

/// "rebuildrate=", "verifyrate=", "rebuildmode=", "verifymode=": the last
/// word of the line (error 31 otherwise).
template <const Task* task, bool rate>
void setTaskWord(Controller& controller, const ControllerSetting& row, const std::string& word,
                 std::istream& words) {
  // Order: offered, then last word, then the value. So an extra word wins over a bad rate or mode.
  requireOffered(controller, row);
  requireLastWord(words, CliError::kInvalidControllerCommand);
  // The template flag picks rate or mode at compile time; both take the text after the first "=".
  if (rate)
    setTaskRate(controller, *task, afterFirstEquals(word));
  else
    setTaskMode(controller, *task, afterFirstEquals(word));
}

/// The rate or mode line ("show all" form or the single form).
template <const Task* task, bool rate>
void showTaskWord(Controller& controller, bool showAllForm) {
  // Without policies both forms refuse, so "show all" must not reach this on such a controller.
  if (!controller.caps().controller.policies) refuseControllerOperation();
  const std::string name = task->name;
  if (rate) {
    int value = 0;
    mgmtCheck(task->readRate(controller.id(), &value));
    // A rate outside 1..5 prints no line at all.
    if (value < 1 || value > 5) return;
    // The labels carry the task's name: "/c0 Rebuild Rate = 4".
    const std::string label = " " + name + (showAllForm ? " Rate = " : " background task rate = ");
    std::string text = std::to_string(value);
    // The single form adds the tail, so rate 4 shows "4 (faster Rebuild; slower I/O)". The
    // recorded number stays 4.
    if (!showAllForm) text += rateTail(value, name);
    printAttribute(controller.path(), {task->rateKey, label.c_str(), ValueKind::kNumber},
                   AttributeValue::number(text, value));
    return;
  }
  // Without task-mode support, "show all" skips the line quietly and the single form raises an
  // error.
  if (!supportsTaskMode(controller)) {
    if (showAllForm) return;
    throw ZT_Exception(CliError::kFeatureNotSupported);
  }
  int mode = 0;
  mgmtCheck(task->readMode(controller.id(), &mode));
  const std::string label =
      " " + name + (showAllForm ? " Mode = " : " background task mode = ");
  // An unknown mode code shows "Adaptive".
  printAttribute(controller.path(), {task->modeKey, label.c_str()},
                 shownOf(kTaskModeWords, mode, "Adaptive"));
}

// --------------------------------------------- settings of their own order

void setSpinup(Controller& controller, const ControllerSetting& row, const std::string& word,
               std::istream&) {
  requireOffered(controller, row);
  // The digits are read up to the first non-digit, so "4x" gives 4 and a value with no digits
  // gives 0. 0 fails the lower bound. This routine does not read the rest of the line.
  const std::int64_t drives = leadingNumber(afterFirstEquals(word));
  if (drives < 1 || drives > controller.caps().controller.maxSpinup)
    throw ZT_Exception(CliError::kInvalidControllerValue);
  // The line shows the parsed number, not the typed word: "04" prints as "4".
  sendSetting(controller, row, std::to_string(drives), static_cast<int>(drives));
}

void setStagger(Controller& controller, const ControllerSetting& row, const std::string& word,
                std::istream&) {
  requireOffered(controller, row);
  // leadingNumber is never negative, so only the upper bound is checked and 0 passes.
  const std::int64_t seconds = leadingNumber(afterFirstEquals(word));
  if (seconds > controller.caps().controller.maxStagger)
    throw ZT_Exception(CliError::kInvalidControllerValue);
  sendSetting(controller, row, std::to_string(seconds), static_cast<int>(seconds));
}

void setCarveSize(Controller& controller, const ControllerSetting& row, const std::string& word,
                  std::istream&) {
  requireOffered(controller, row);
  const std::string value = afterFirstEquals(word);
  const std::int64_t gigabytes = leadingNumber(value);
  // The accepted sizes run from 1024 to 32768 GB.
  if (gigabytes < 1024 || gigabytes > 32768) throw ZT_Exception(CliError::kInvalidCarveSize);
  // The controller keeps the size as a sector count less one; 2048 GB and
  // above no longer fit 32 bits.
  const std::uint64_t sectors = (static_cast<std::uint64_t>(gigabytes) << 21) - 1;
  // The line keeps the typed value. The record holds gigabytes << 30, so 1024 becomes 2^40 bytes.
  // The size goes out through its own request rather than the row's send.
  runAction(settingLine(controller, row, value,
                        AttributeValue::bytes(value + " GB",
                                              static_cast<std::uint64_t>(gigabytes) << 30)),
            [&] { return mgmt_log_set_lun_size(controller.id(), sectors); });
}

void setCoercionFactor(Controller& controller, const ControllerSetting& row,
                       const std::string& word, std::istream& words) {
  requireOffered(controller, row);
  // The last-word check runs before the value is judged.
  requireLastWord(words, CliError::kInvalidControllerCommand);
  const std::string value = afterFirstEquals(word);
  // Anything with a non-digit reads as 0 and fails the 1..50 range with the coercion error.
  const std::int64_t factor = allDigits(value) ? leadingNumber(value) : 0;
  if (factor < 1 || factor > 50) throw ZT_Exception(CliError::kInvalidCoercionFactor);
  // The row splits its text at "[" so that the parsed factor fills afterSend.
  sendSetting(controller, row, std::to_string(factor), static_cast<int>(factor));
}

void setModePageControl(Controller& controller, const ControllerSetting& row,
                        const std::string& word, std::istream& words) {
  // The row has no offered test. Support comes from the controller's own answer, checked after the
  // last word and before the value is judged.
  requireLastWord(words, CliError::kInvalidControllerCommand);
  requireModePageControl(controller);
  const std::string value = afterFirstEquals(word);
  const std::optional<int> code = codeOf(row.values, value);
  if (!code) throw ZT_Exception(row.badValue);
  sendSetting(controller, row, value, *code);
}

void setForceHaltTimer(Controller& controller, const ControllerSetting& row,
                       const std::string& word, std::istream& words) {
  requireOffered(controller, row);
  requireLastWord(words, CliError::kInvalidControllerCommand);
  const std::string value = afterFirstEquals(word);
  std::int64_t seconds = 0;
  std::string text = "Setting Force Halt Timer of " + controller.path() + " to [";
  // The recorded change starts as the "off" word and is replaced only by a valid count of seconds.
  AttributeValue change = wordOf(kHaltTimerWords, 0, "");
  // "off" and "0" both leave seconds at 0 and print "[off]".
  if (codeOf(kHaltTimerWords, value) || value == "0") {
    text += std::string(wordOf(kHaltTimerWords, 0, "")) + "]";
  } else {
    // Anything else must be all digits in 1..65534, or the row's bad-value error is thrown.
    seconds = allDigits(value) ? leadingNumber(value) : 0;
    if (seconds < 1 || seconds > kMaxHaltSeconds) throw ZT_Exception(row.badValue);
    text += value + "] seconds";
    change = AttributeValue::number(seconds);
  }
  runAction({.text = text,
             .change = {row.attribute.key, change},
             .afterSend = " ... ",
             .failureLeavesLineOpen = true},
            [&] {
              // The enable flag follows the seconds: 0 sends disabled with 0 seconds, and any
              // other count sends enabled with that count.
              return mgmt_log_set_force_halt_timer(controller.id(), seconds != 0 ? 1 : 0,
                                                   static_cast<int>(seconds));
            });
}

void setPciReset(Controller& controller, const ControllerSetting& row, const std::string& word,
                 std::istream& words) {
  requireOffered(controller, row);
  requireLastWord(words, CliError::kInvalidControllerCommand);
  const std::string value = afterFirstEquals(word);
  const std::optional<int> code = codeOf(row.values, value);
  if (!code) throw ZT_Exception(row.badValue);
  // A failure leaves the line open above the error; hard and soft name
  // themselves a reset.
  ActionLine line = settingLine(controller, row, value, value);
  // "default" gives " to [default] ... ", while "hard" gives " to [hard] reset ... ". The row's
  // text supplies the part before this tail.
  line.afterSend = " to [" + value + "]" + (*code == kPciResetDefault ? "" : " reset") + " ... ";
  // The request sends the code: 0, 1 or 255.
  runAction(line, [&] { return row.send(controller.id(), *code); });
}

/// The routes of "set" to the settings of other areas.
template <void (*route)(Controller&, const std::string&, std::istream&)>
void routed(Controller& controller, const ControllerSetting&, const std::string& word,
            std::istream& rest) {
  // The row is ignored, so offered checks and value parsing belong to the routed function.
  route(controller, word, rest);
}

void setSelftest(Controller& controller, const ControllerSetting&, const std::string& word,
                 std::istream& rest) {
  // Only the text after "=" and the rest of the line go on; "selftest=" has no offered test of its
  // own.
  setSelftestSchedule(controller, afterFirstEquals(word), rest);
}

// ------------------------------------------------------------- show lines

AttributeValue onOffValue(int on) { return AttributeValue::flag(onOffWord(on), on != 0); }

// The template builds a loud switch read: failures throw through mgmtCheck, unlike
// readQuietSwitch.
template <int (*read)(zt::ObjectId, int*)>
AttributeValue readSwitch(Controller& controller) {
  int on = 0;
  mgmtCheck(read(controller.id(), &on));
  return onOffValue(on);
}

AttributeValue readCoercionFactor(Controller& controller) {
  int factor = 0;
  mgmtCheck(mgmt_get_ctl_drive_coercion(controller.id(), &factor));
  // The factor is recorded as a plain number with no unit.
  return AttributeValue::number(factor);
}

AttributeValue readModePageControl(Controller& controller) {
  // The same support check as "set" runs here, so an unsupported controller refuses before any
  // read.
  requireModePageControl(controller);
  int ignore = 0;
  mgmtCheck(mgmt_get_ctl_mode_page_control(controller.id(), &ignore));
  // An unknown code shows "Honor".
  return shownOf(kModePageWords, ignore, "Honor");
}

AttributeValue readForceHaltTimer(Controller& controller) {
  int enabled = 0;
  int seconds = 0;
  mgmtCheck(mgmt_get_ctl_force_halt_timer(controller.id(), &enabled, &seconds));
  // A disabled timer shows "off" whatever seconds the controller reports.
  if (enabled == 0) return wordOf(kHaltTimerWords, 0, "");
  return AttributeValue::number(std::to_string(seconds) + " seconds", seconds);
}

AttributeValue readPciReset(Controller& controller) {
  int policy = 0;
  mgmtCheck(mgmt_get_ctl_pci_reset(controller.id(), &policy));
  // An unknown policy shows "default".
  return shownOf(kPciResetWords, policy, "default");
}

template <std::string (Controller::*read)()>
AttributeValue text(Controller& controller) {
  // The template turns any string getter of Controller into a row's read function.
  return (controller.*read)();
}

template <std::int32_t (Controller::*read)()>
AttributeValue count(Controller& controller) {
  // The count is recorded as a number with no limit.
  return AttributeValue::number((controller.*read)());
}

/// A count against the most the controller takes ("8 of 32").
template <std::int32_t (Controller::*read)(), std::int32_t (Controller::*most)()>
AttributeValue countOf(Controller& controller) {
  // The limit comes from a second getter, so one template serves the drive, unit and connection
  // lines.
  const AttributeValue value = AttributeValue::number((controller.*read)());
  return value.of((controller.*most)());
}

void showNumPorts(Controller& controller, bool) {
  // The static attributes are built once and reused by every call.
  static const Attribute kConnections{"connections", " Connections = ", ValueKind::kNumber};
  static const Attribute kPorts{"ports", " Number of Ports = ", ValueKind::kNumber};
  const int ports = controller.getPortCount();
  // Controllers with connections show the port count against the maximum connections; the others
  // show only the number of ports.
  if (controller.caps().controller.connections)
    printAttribute(controller.path(), kConnections,
                   AttributeValue::number(ports).of(controller.getMaxConnections()));
  else
    printAttribute(controller.path(), kPorts, AttributeValue::number(ports));
}

// The template adapts a Controller member that prints its own table into a row's lines hook. The
// show-all flag is ignored.
template <void (Controller::*show)()>
void lines(Controller& controller, bool) {
  (controller.*show)();
}

// Alarms, aens and events share this routine, so they take the same words.
void showEvents(Controller& controller, std::istream& rest) {
  std::string next;
  // Without a further word the events print in order, and "reverse" prints them backwards. Any
  // other word is an error.
  if (!(rest >> next))
    showControllerEvents(controller);
  else if (next == "reverse")
    showControllerEventsReverse(controller);  // later words are ignored
  else
    throw ZT_Exception(CliError::kInvalidControllerCommand);
}

// clang-format off
const ControllerSetting kSettings[] = {
    {.setKey = "exportjbod", .values = kOnOffWords, .offered = exportJbod, .exactWord = true,
     .text = "Enabling JBOD Export Policy on {path}... ",
     .offText = "Disabling JBOD Export Policy on {path}... ",
     .failureLeavesLineOpen = true, .send = mgmt_log_set_export_jbod,
     .showWord = "exportjbod",
     .attribute = {"jbod_export_policy", " JBOD Export Policy = ", ValueKind::kSwitch},
     .read = readExportJbod},
    {.setKey = "ondegrade", .values = kCacheOnDegradeWords, .offered = cachePolicies,
     .exactWord = true,
     .text = "Disabling Cache On Degrade Policy on {path}... ",
     .offText = "Unsetting Disable Cache On Degrade Policy on {path}... ",
     .send = mgmt_log_set_cache_off_on_degrade,
     .showWord = "ondegrade",
     .attribute = {"cache_on_degrade_policy", " Cache on Degrade Policy = ", ValueKind::kSwitch},
     .read = readCacheOnDegrade},
    {.setKey = "spinup", .offered = policies,
     .text = "Setting Disk Spinup Policy on {path} to [{value}] ... ",
     .send = mgmt_log_set_spinups, .set = setSpinup,
     .showWord = "spinup",
     .attribute = {"disk_spinup_policy", " Disk Spinup Policy = ", ValueKind::kNumber},
     .read = readSpinup},
    {.setKey = "stagger", .offered = policies,
     .text = "Setting Spinup Stagger Time Policy on {path} to [{value}] ... ",
     .send = mgmt_log_set_stagger, .set = setStagger,
     .showWord = "stagger",
     .attribute = {"spinup_stagger_time", " Spinup Stagger Time Policy (sec) = ",
                   ValueKind::kNumber, "seconds"},
     .read = readStagger},
    {.setKey = "carvesize", .offered = policies,
     .text = "Setting Auto-Carving Size on {path} to [{value} GB] ... ",
     .failureLeavesLineOpen = true, .set = setCarveSize,
     .showWord = "carvesize",
     .attribute = {"auto_carving_size", " Auto-Carving Size = ", ValueKind::kSize, "bytes"},
     .read = readCarveSize},
    {.setKey = "autocarve", .values = kOnOffWords, .offered = policies, .judgedAfterText = true,
     .text = "Setting Auto-Carving Policy on {path} to [{value}] ... ",
     .failureLeavesLineOpen = true,
     .send = [](std::uint64_t id, int on) {
       // The on/off code picks one of two separate requests: nonzero enables multiple LUNs, and 0
       // disables them.
       return on != 0 ? mgmt_log_enable_multi_lun(id) : mgmt_log_disable_multi_lun(id);
     },
     .showWord = "autocarve",
     .attribute = {"auto_carving_policy", " Auto-Carving Policy = ", ValueKind::kSwitch},
     .read = readAutoCarve},
    {.setKey = "autorebuild=", .values = kAutoRebuildWords, .offered = autoRebuild,
     .judgedAfterText = true,
     .text = "Setting Auto-Rebuild Policy on {path} to {value} ... ",
     .failureLeavesLineOpen = true, .send = mgmt_log_set_auto_rebuild,
     .showWord = "autorebuild",
     .attribute = {"auto_rebuild_policy", " Auto-Rebuild Policy = ", ValueKind::kSwitch},
     .read = readAutoRebuild},
    {.setKey = "rebuild=", .offered = policies,
     .set = setRateOrSchedule<&kRebuildTask, setRebuildSchedule>},
    {.setKey = "rebuildmode", .values = kTaskModeWords, .offered = policies,
     .set = setTaskWord<&kRebuildTask, false>,
     .showWord = "rebuildmode", .lines = showTaskWord<&kRebuildTask, false>},
    {.setKey = "rebuildrate", .offered = policies, .set = setTaskWord<&kRebuildTask, true>,
     .showWord = "rebuildrate", .lines = showTaskWord<&kRebuildTask, true>},
    {.setKey = "verify=", .offered = policies,
     .set = setRateOrSchedule<&kVerifyTask, setVerifySchedule>},
    {.setKey = "verifymode", .values = kTaskModeWords, .offered = policies,
     .set = setTaskWord<&kVerifyTask, false>,
     .showWord = "verifymode", .lines = showTaskWord<&kVerifyTask, false>},
    {.setKey = "verifyrate", .offered = policies, .set = setTaskWord<&kVerifyTask, true>,
     .showWord = "verifyrate", .lines = showTaskWord<&kVerifyTask, true>},
    {.setKey = "selftest=", .set = setSelftest},
    {.setKey = "ignorefuawrite=", .values = kCapitalOnOffWords, .offered = cachePolicies,
     .lastWord = LastWord::kAfterValue, .lastWordError = CliError::kInvalidSetCommand,
     .badValue = CliError::kInvalidSetCommand,
     .text = "Enabling controller /c{number} ignore FUA write policy ... ",
     .offText = "Disabling controller /c{number} ignore FUA write policy ... ",
     .send = mgmt_log_set_ignore_fua_write,
     .showWord = "ignorefuawrite",
     .attribute = {"ignore_fua_on_write_policy", " Ignore FUA on Write Policy = ",
                   ValueKind::kSwitch},
     .read = readIgnoreFuaWrite},
    {.setKey = "forcedrivecacheon=", .values = kCapitalOnOffWords, .offered = policies,
     .lastWord = LastWord::kAfterValue, .lastWordError = CliError::kInvalidSetCommand,
     .badValue = CliError::kInvalidSetCommand,
     .text = "Enabling controller /c{number} force drive cache on policy ... ",
     .offText = "Disabling controller /c{number} force drive cache on policy ... ",
     .send = mgmt_log_set_force_drive_cache_on,
     .showWord = "forcedrivecacheon",
     .attribute = {"force_drive_cache_on", " Force Drive Cache On       = ", ValueKind::kSwitch},
     .read = readForceDriveCacheOn},
    {.setKey = "avmode", .values = kOnOffWords, .offered = policies, .exactWord = true,
     .text = "Enabling AV Mode Policy on {path}... ",
     .offText = "Disabling AV Mode Policy on {path}... ",
     .send = mgmt_log_set_av_mode,
     .showWord = "avmode", .attribute = {"av_mode_policy", " AV Mode Policy = "},
     .read = readAvMode},
    {.setKey = "autodetect", .values = kOnOffWords, .set = routed<setAutoDetect>},
    {.setKey = "lbareorder", .values = kOnOffWords, .offered = policies,
     .lastWord = LastWord::kBeforeValue, .lastWordError = CliError::kInvalidSetArgument,
     .badValue = CliError::kInvalidControllerCommand,
     .text = "Setting LBA Reordering on {path} to [{value}]", .afterSend = " ... ",
     .failureLeavesLineOpen = true, .send = mgmt_log_set_lba_reorder,
     .showWord = "lbareorder",
     .attribute = {"lba_reordering", " LBA Reordering state = ", ValueKind::kSwitch},
     .read = readLbaReorder},
    {.setKey = "capturemode", .set = routed<setCaptureMode>,
     .showWord = "capturemode", .report = [](Controller& c, std::istream&) { showCaptureSettings(c); }},
    {.setKey = "capture", .set = routed<setCapture>,
     .showWord = "capture", .report = [](Controller& c, std::istream&) { showCaptureSettings(c); }},
    {.setKey = "pmstat", .setAlias = "dpmstat", .values = kOnOffWords,
     .set = routed<setPerformanceMonitor>,
     .showWord = "pmstat", .showAlias = "dpmstat", .report = showPerformanceMonitor},
    {.setKey = "drvcoercionfactor", .setAlias = "dcf", .offered = policies,
     .text = "Setting Drive Coercion Factor on {path} to [", .afterSend = "{value}] ... ",
     .failureLeavesLineOpen = true, .send = mgmt_log_set_drive_coercion,
     .set = setCoercionFactor,
     .showWord = "drvcoercionfactor", .showAlias = "dcf",
     .attribute = {"drive_coercion_factor", " Drive Coercion Factor = ", ValueKind::kNumber},
     .showAlone = true, .read = readCoercionFactor},
    {.setKey = "modepgctl", .values = kModePageWords,
     .badValue = CliError::kInvalidModePageControl,
     .text = "Setting Mode Page Control of {path} to [{value}]", .afterSend = " ... ",
     .failureLeavesLineOpen = true, .send = mgmt_log_set_mode_page_control,
     .set = setModePageControl,
     .showWord = "modepgctl",
     .attribute = {"mode_page_control", " Mode Page Control setting = "},
     .showAlone = true, .read = readModePageControl},
    {.setKey = "autoexport", .values = kOnOffWords, .offered = haltAndReset,
     .lastWord = LastWord::kBeforeValue, .badValue = CliError::kInvalidAutoExport,
     .text = "Setting Auto Export of {path} to [{value}]", .afterSend = " ... ",
     .failureLeavesLineOpen = true, .send = mgmt_log_set_auto_export,
     .showWord = "autoexport",
     .attribute = {"auto_export", " Auto Export = ", ValueKind::kSwitch},
     .showAlone = true, .read = readSwitch<mgmt_get_ctl_auto_export>},
    {.setKey = "forcehalttimer", .values = kHaltTimerWords, .offered = haltAndReset,
     .badValue = CliError::kInvalidForceHaltTimer, .set = setForceHaltTimer,
     .showWord = "forcehalttimer",
     .attribute = {"force_halt_timer", " Force Halt Timer = ", ValueKind::kNumber, "seconds"},
     .showAlone = true, .read = readForceHaltTimer},
    // The line prints only once the request has answered.
    {.setKey = "forcepeerread", .values = kOnOffWords, .offered = haltAndReset,
     .lastWord = LastWord::kBeforeValue, .badValue = CliError::kInvalidForcePeerRead,
     .text = "", .afterSend = "Setting Force Peer Read of {path} to [{value}] ... ",
     .failureLeavesLineOpen = true, .send = mgmt_log_set_force_peer_read,
     .showWord = "forcepeerread",
     .attribute = {"force_peer_read", " Force Peer Read = ", ValueKind::kSwitch},
     .showAlone = true, .read = readSwitch<mgmt_get_ctl_force_peer_read>},
    {.setKey = "pcireset", .values = kPciResetWords, .offered = haltAndReset,
     .badValue = CliError::kInvalidPciResetPolicy,
     .text = "Setting PCI Reset policy of {path}", .failureLeavesLineOpen = true,
     .send = mgmt_log_set_pci_reset, .set = setPciReset,
     .showWord = "pcireset", .attribute = {"pci_reset_policy", " PCI Reset policy = "},
     .showAlone = true, .read = readPciReset},
    {.setKey = "diagevt", .set = routed<setDiagTrigger>},
    {.setKey = "diagsavemode", .set = routed<setDiagSaveMode>},
    {.setKey = "diagtrigcnt", .set = routed<setDiagTriggerCount>},

    // What "show" alone names.
    {.showWord = "alarms", .report = showEvents},
    {.showWord = "aens", .report = showEvents},
    {.showWord = "events", .report = showEvents},
    {.showWord = "capture=debug", .report = showCaptureMask},
    {.showWord = "vport", .showAlias = "vportmapping", .report = showVportMapping},
    {.showWord = "driver", .attribute = {"driver_version", " Driver Version = "},
     .read = text<&Controller::getDriverVersion>},
    {.showWord = "model", .attribute = {"model", " Model = "}, .read = text<&Controller::getModel>},
    {.showWord = "firmware", .attribute = {"firmware_version", " Firmware Version = "},
     .read = text<&Controller::getFirmwareVersion>},
    {.showWord = "bios", .attribute = {"bios_version", " Bios Version = "},
     .read = text<&Controller::getBiosVersion>},
    {.showWord = "monitor", .attribute = {"boot_loader_version", " Boot Loader Version = "},
     .read = text<&Controller::getMonitorVersion>},
    {.showWord = "serial", .attribute = {"serial_number", " Serial Number = "},
     .read = text<&Controller::getSerialNumber>},
    {.showWord = "pcb", .attribute = {"pcb_version", " PCB Version = "},
     .read = text<&Controller::getPcbVersion>},
    {.showWord = "pchip", .attribute = {"pchip_version", " PCHIP Version = "},
     .read = text<&Controller::getPchipVersion>},
    {.showWord = "achip", .attribute = {"achip_version", " ACHIP Version = "},
     .read = text<&Controller::getAchipVersion>},
    {.showWord = "sata_encl_lim",
     .attribute = {"sata_enclosure_link_limit",
                   " SATA Drive Link Speed Control/Limit in Enclosures = "},
     .read = text<&Controller::getSataEnclosureLinkLimit>},
    {.showWord = "sas_encl_lim",
     .attribute = {"sas_enclosure_link_limit",
                   " SAS Drive Link Speed Control/Limit in Enclosures = "},
     .read = text<&Controller::getSasEnclosureLinkLimit>},
    {.showWord = "memory",
     .attribute = {"available_memory", " Available Memory = ", ValueKind::kSize, "bytes"},
     .read = [](Controller& c) { return c.availableMemory(); }},
    {.showWord = "numunits", .attribute = {"units", " Number of Units = ", ValueKind::kNumber},
     .read = count<&Controller::getUnitCount>},
    {.showWord = "numdrives", .attribute = {"drives", " Number of Drives = ", ValueKind::kNumber},
     .read = count<&Controller::getDriveCount>},
    {.showWord = "connectioncnt", .attribute = {"connections", " Connections = ", ValueKind::kNumber},
     .read = countOf<&Controller::getPortCount, &Controller::getMaxConnections>},
    {.showWord = "activedrvcnt",
     .attribute = {"active_drives", " Active Drives = ", ValueKind::kNumber},
     .read = countOf<&Controller::getActiveDriveCount, &Controller::getMaxDrives>},
    {.showWord = "drvcnt", .attribute = {"drives", " Drives = ", ValueKind::kNumber},
     .read = countOf<&Controller::getDriveCount, &Controller::getMaxDrives>},
    {.showWord = "unitcnt", .attribute = {"units", " Units = ", ValueKind::kNumber},
     .read = countOf<&Controller::getUnitCount, &Controller::getMaxUnits>},
    {.showWord = "activeunitcnt",
     .attribute = {"active_units", " Active Units = ", ValueKind::kNumber},
     .read = countOf<&Controller::getActiveUnitCount, &Controller::getMaxActiveUnits>},
    {.showWord = "maxdrivesperunit",
     .attribute = {"max_drives_per_unit", " Max Drives Per Unit = ", ValueKind::kNumber},
     .read = count<&Controller::getMaxDrivesPerUnit>},
    {.showWord = "ctlrphys",
     .attribute = {"controller_phys", " Controller Phys = ", ValueKind::kNumber},
     .read = count<&Controller::getPhyCount>},
    {.showWord = "numports", .lines = showNumPorts},
    {.showWord = "ctlbus", .lines = lines<&Controller::showControllerBus>},
    {.showWord = "unitstatus", .lines = lines<&Controller::showUnitStatus>},
    {.showWord = "drivestatus", .lines = lines<&Controller::showDriveStatus>},
    {.showWord = "allunitstatus", .lines = lines<&Controller::showAllUnitStatus>},
    {.showWord = "bbustatus",
     .lines = [](Controller& c, bool) { c.batteryUnit().printBatteryTable(); }},
    {.showWord = "iostat", .lines = lines<&Controller::showPendingIo>},
    {.showWord = "phy", .lines = lines<&Controller::showPhyTable>},
    {.showWord = "diag", .lines = lines<&Controller::showDiag>},
};
// clang-format on

bool names(const char* key, const char* alias, const std::string& word) {
  // A null key or alias never matches, and matching is by exact word.
  return (key != nullptr && word == key) || (alias != nullptr && word == alias);
}

}  // namespace

std::span<const ControllerSetting> controllerSettings() {
  // The span covers the whole table, set rows and show-only rows alike.
  return kSettings;
}

const ControllerSetting* findShownSetting(const std::string& word) {
  // Show words are compared exactly, first row wins, and rows without a show word never match.
  for (const ControllerSetting& row : kSettings)
    if (names(row.showWord, row.showAlias, word)) return &row;
  return nullptr;
}

bool setControllerSetting(Controller& controller, const std::string& word, std::istream& rest) {
  // Containment decides, and the first row wins. "dpmstat=on" contains "pmstat" and so reaches the
  // same row through its key. Rows without a set key, the show-only ones, are skipped.
  for (const ControllerSetting& row : kSettings) {
    const bool found = (row.setKey != nullptr && wordContains(word, row.setKey)) ||
                       (row.setAlias != nullptr && wordContains(word, row.setAlias));
    if (!found) continue;
    // Once a row is chosen, its errors go to the caller and no later row is tried.
    applySetting(controller, row, word, rest);
    return true;
  }
  return false;
}

bool showControllerReport(Controller& controller, const std::string& first, std::istream& rest) {
  const ControllerSetting* row = findShownSetting(first);
  if (row == nullptr) return false;
  // Report rows read the rest of the line themselves, with no offered or last-word checks here.
  if (row->report != nullptr) {
    row->report(controller, rest);
    return true;
  }
  // A row that is not marked showAlone returns false, so the word is not reported on its own here.
  if (!row->showAlone) return false;
  // The order is offered, then the last word, then the read and print.
  requireOffered(controller, *row);
  requireLastWord(rest, CliError::kInvalidShowArgument);
  showControllerSetting(controller, *row, false);
  return true;
}

void showControllerSetting(Controller& controller, const ControllerSetting& row,
                           bool showAllForm) {
  // Rows with their own lines print everything themselves, including any refusal.
  if (row.lines != nullptr) return row.lines(controller, showAllForm);
  // The value is read before anything of the line is printed, so that a
  // refusal leaves no half line behind.
  printAttribute(controller.path(), row.attribute, row.read(controller));
}

std::vector<SettingWords> controllerSettingWords() {
  // The key and the alias each get an entry with the row's value words. Some keys keep their
  // trailing "=", such as "autorebuild=".
  std::vector<SettingWords> keys;
  for (const ControllerSetting& row : kSettings) {
    for (const char* key : {row.setKey, row.setAlias})
      if (key != nullptr) keys.push_back({key, wordsOf(row.values)});
  }
  return keys;
}

void controllerSet(Controller& controller, const std::string&, std::istream& words) {
  std::string word;
  // A bare "set" with no word is a syntax error.
  if (!(words >> word)) throw ZT_Exception(CliError::kInvalidControllerSyntax);
  // Setting keys are tried before help, so a help word is taken as help only when no key occurs in
  // it.
  if (setControllerSetting(controller, word, words)) return;
  // Help is shown only for a word that names no setting; any other word is an invalid controller
  // command.
  if (isHelpWord(word)) return showObjectHelp(kControllerHelpTopic, "set");
  throw ZT_Exception(CliError::kInvalidControllerCommand);
}
