// "/cN set <key>=<value> ...": picks the setting by the first key found in
// the word, in a fixed order (so "autorebuild=" is taken before "rebuild=",
// "capturemode" before "capture").
#include <cstdint>
#include <string>

#include "mgmt/operations.h"
#include "objects/command_table.h"
#include "objects/controller/controller.h"
#include "objects/controller/controller_autodetect.h"
#include "objects/controller/controller_capture.h"
#include "objects/controller/controller_commands.h"
#include "objects/controller/controller_diag.h"
#include "objects/controller/controller_pmstat.h"
#include "objects/controller/controller_schedule.h"
#include "objects/controller/controller_settings.h"
#include "objects/controller/controller_tasks.h"
#include "objects/mgmt_failure.h"
#include "objects/object_help.h"
#include "objects/output_sink.h"
#include "objects/report_attribute.h"
#include "shell/command_words.h"
#include "shell/zt_exception.h"

namespace {

std::string pathOf(const Controller& controller) { return "/" + controller.name(); }

/// Whether the word stood last on the line.
bool isLastWord(std::istream& words) {
  std::string extra;
  return !(words >> extra);
}

void requireLastWord(std::istream& words, CliError error) {
  if (!isLastWord(words)) throw ZT_Exception(error);
}

bool allDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

/// The number the text starts with (0 without digits). Long digit runs
/// saturate instead of overflowing, so they fall outside every range.
std::int64_t leadingNumber(const std::string& text) {
  std::int64_t number = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    number = number * 10 + (c - '0');
    if (number > 1000000000) return 1000000000;
  }
  return number;
}

/// "Done." or "Failed." and a newline after the request; a failure raises
/// the interface's error.
void finishRequest(int result) {
  printOutcome(result == 0 ? Outcome::kDone : Outcome::kFailed);
  mgmtCheck(result);
}

void requirePolicies(const Controller& controller) {
  if (!controller.caps().controller.policies) refuseControllerOperation();
}

void requireCachePolicies(const Controller& controller) {
  if (!controller.caps().controller.cachePolicies) refuseControllerOperation();
}

// ------------------------------------------------------------ policies

void setExportJbod(Controller& controller, const std::string& word, std::istream&) {
  // Codes whose export policy is a fixed text cannot change it.
  if (controller.caps().controller.exportJbodText != nullptr) refuseControllerOperation();
  if (word != "exportjbod=on" && word != "exportjbod=off")
    throw ZT_Exception(CliError::kInvalidControllerValue);
  const bool on = word == "exportjbod=on";
  print() << (on ? "Enabling" : "Disabling") << " JBOD Export Policy on " << pathOf(controller)
          << "... " << std::flush;
  mgmtCheck(mgmt_log_set_export_jbod(controller.id(), on ? 1 : 0));
  printOutcome(Outcome::kDone);
}

void setCacheOnDegrade(Controller& controller, const std::string& word, std::istream&) {
  requireCachePolicies(controller);
  const bool off = word == "ondegrade=cacheoff" || word == "ondegrade=wrcacheoff";
  if (!off && word != "ondegrade=follow") throw ZT_Exception(CliError::kInvalidControllerValue);
  print() << (off ? "Disabling Cache On Degrade Policy on " : "Unsetting Disable Cache On Degrade Policy on ")
          << pathOf(controller) << "... " << std::flush;
  finishRequest(mgmt_log_set_cache_off_on_degrade(controller.id(), off ? 1 : 0));
}

void setSpinup(Controller& controller, const std::string& word, std::istream&) {
  requirePolicies(controller);
  const std::int64_t drives = leadingNumber(afterFirstEquals(word));
  if (drives < 1 || drives > controller.caps().controller.maxSpinup)
    throw ZT_Exception(CliError::kInvalidControllerValue);
  print() << "Setting Disk Spinup Policy on " << pathOf(controller) << " to [" << drives
          << "] ... " << std::flush;
  finishRequest(mgmt_log_set_spinups(controller.id(), static_cast<int>(drives)));
}

void setStagger(Controller& controller, const std::string& word, std::istream&) {
  requirePolicies(controller);
  const std::int64_t seconds = leadingNumber(afterFirstEquals(word));
  if (seconds > controller.caps().controller.maxStagger)
    throw ZT_Exception(CliError::kInvalidControllerValue);
  print() << "Setting Spinup Stagger Time Policy on " << pathOf(controller) << " to [" << seconds
          << "] ... " << std::flush;
  finishRequest(mgmt_log_set_stagger(controller.id(), static_cast<int>(seconds)));
}

void setCarveSize(Controller& controller, const std::string& word, std::istream&) {
  requirePolicies(controller);
  const std::string value = afterFirstEquals(word);
  const std::int64_t gigabytes = leadingNumber(value);
  if (gigabytes < 1024 || gigabytes > 32768) throw ZT_Exception(CliError::kInvalidCarveSize);
  print() << "Setting Auto-Carving Size on " << pathOf(controller) << " to [" << value
          << " GB] ... " << std::flush;
  // The controller keeps the size as a sector count less one; 2048 GB and
  // above no longer fit 32 bits.
  const std::uint64_t sectors = (static_cast<std::uint64_t>(gigabytes) << 21) - 1;
  mgmtCheck(mgmt_log_set_lun_size(controller.id(), sectors));
  printOutcome(Outcome::kDone);
}

void setAutoCarve(Controller& controller, const std::string& word, std::istream&) {
  requirePolicies(controller);
  const std::string value = afterFirstEquals(word);
  print() << "Setting Auto-Carving Policy on " << pathOf(controller) << " to [" << value
          << "] ... " << std::flush;
  if (value != "on" && value != "off") {
    printOutcome(Outcome::kFailed);
    throw ZT_Exception(CliError::kInvalidControllerValue);
  }
  mgmtCheck(value == "on" ? mgmt_log_enable_multi_lun(controller.id())
                          : mgmt_log_disable_multi_lun(controller.id()));
  printOutcome(Outcome::kDone);
}

/// Every policy bit of auto-rebuild.
constexpr int kAutoRebuildOn = 7;

void setAutoRebuild(Controller& controller, const std::string& word, std::istream&) {
  if (!controller.caps().controller.autoRebuild) refuseControllerOperation();
  const std::string value = afterFirstEquals(word);
  print() << "Setting Auto-Rebuild Policy on " << pathOf(controller) << " to " << value << " ... "
          << std::flush;
  if (value != "on" && value != "off") {
    printOutcome(Outcome::kFailed);
    throw ZT_Exception(CliError::kInvalidControllerValue);
  }
  mgmtCheck(mgmt_log_set_auto_rebuild(controller.id(), value == "on" ? kAutoRebuildOn : 0));
  printOutcome(Outcome::kDone);
}

// -------------------------------------------------------- task rate/mode

/// The rebuild or the verify task's requests and texts.
struct Task {
  const char* name;   ///< "Rebuild"
  const char* lower;  ///< "rebuild"
  int (*readRate)(zt::ObjectId, int*);
  int (*readMode)(zt::ObjectId, int*);
  int (*logRate)(zt::ObjectId, int);
  int (*logMode)(zt::ObjectId, int);
};

const Task kRebuildTask = {"Rebuild", "rebuild", mgmt_get_ctl_rebuild_rate,
                           mgmt_get_ctl_rebuild_task_mode, mgmt_log_set_rebuild_rate,
                           mgmt_log_set_rebuild_mode};
const Task kVerifyTask = {"Verify", "verify", mgmt_get_ctl_verify_rate,
                          mgmt_get_ctl_verify_task_mode, mgmt_log_set_verify_rate,
                          mgmt_log_set_verify_mode};

bool supportsTaskMode(const Controller& controller) {
  int supported = 0;
  mgmtCheck(mgmt_supports_task_mode(controller.id(), &supported));
  return supported == 1;
}

std::string rateText(const Task& task, int rate) {
  switch (rate) {
    case 1: return "[1] (Fastest I/O)";
    case 2: return "[2] (Faster I/O)";
    case 3: return std::string("[3] (Balanced ") + task.name + " and I/O)";
    case 4: return std::string("[4] (Faster ") + task.name + ")";
    default: return std::string("[5] (Fastest ") + task.name + ")";
  }
}

void setTaskRate(Controller& controller, const Task& task, const std::string& value) {
  if (!allDigits(value)) throw ZT_Exception(CliError::kInvalidRate);
  const std::int64_t rate = leadingNumber(value);
  if (rate < 1 || rate > 5) throw ZT_Exception(CliError::kInvalidRate);
  if (rate == 1 && supportsTaskMode(controller)) {
    int mode = 0;
    mgmtCheck(task.readMode(controller.id(), &mode));
    if (mode == 1)
      print() << "\nWARNING: For the background task, settings of mode"
              << " to 'low latency'\nand rate=1 (fastest IO; slowest " << task.lower
              << ") may cause the task to never\ncomplete if " << "host I/O is active.\n\n";
  }
  print() << "Setting " << task.name << " task rate on /" << controller.name() << " to "
          << rateText(task, static_cast<int>(rate)) << std::flush;
  mgmtCheck(task.logRate(controller.id(), static_cast<int>(rate)));
  print() << " ... ";
  printOutcome(Outcome::kDone);
}

void setTaskMode(Controller& controller, const Task& task, const std::string& value) {
  int mode = 0;
  if (value == "lowlatency")
    mode = 1;
  else if (value != "adaptive")
    throw ZT_Exception(CliError::kInvalidTaskMode);
  if (!supportsTaskMode(controller)) throw ZT_Exception(CliError::kFeatureNotSupported);
  if (mode == 1) {
    int rate = 0;
    mgmtCheck(task.readRate(controller.id(), &rate));
    if (rate == 1)
      print() << "\nWARNING: For the background task, setting mode to "
              << "'low latency' and\nrate=1 (fastest I/O; slowest " << task.lower << ")"
              << " may cause the task to never\ncomplete if host" << " I/O is active.\n\n";
  }
  print() << "Setting " << task.name << " background task mode of " << pathOf(controller)
          << " to [" << value << "]" << std::flush;
  mgmtCheck(task.logMode(controller.id(), mode));
  print() << " ... ";
  printOutcomeWord(Outcome::kDone, "Done");
}

using ScheduleSetting = void (*)(Controller&, const std::string&, std::istream&);

/// "rebuild=N" / "verify=N": the rate; other values are schedule words.
void setRateOrSchedule(Controller& controller, const Task& task, const std::string& word,
                       std::istream& words, ScheduleSetting schedule) {
  const std::string value = afterFirstEquals(word);
  if (value.empty() || value[0] < '0' || value[0] > '9') return schedule(controller, value, words);
  if (!allDigits(value)) throw ZT_Exception(CliError::kInvalidRate);
  requireLastWord(words, CliError::kInvalidSetArgument);
  setTaskRate(controller, task, value);
}

void setRebuild(Controller& controller, const std::string& word, std::istream& words) {
  requirePolicies(controller);
  setRateOrSchedule(controller, kRebuildTask, word, words, setRebuildSchedule);
}

void setVerify(Controller& controller, const std::string& word, std::istream& words) {
  requirePolicies(controller);
  setRateOrSchedule(controller, kVerifyTask, word, words, setVerifySchedule);
}

/// "rebuildrate=", "verifyrate=", "rebuildmode=", "verifymode=": the last
/// word of the line (error 31 otherwise).
template <const Task* task, bool rate>
void setTaskWord(Controller& controller, const std::string& word, std::istream& words) {
  requirePolicies(controller);
  requireLastWord(words, CliError::kInvalidControllerCommand);
  if (rate)
    setTaskRate(controller, *task, afterFirstEquals(word));
  else
    setTaskMode(controller, *task, afterFirstEquals(word));
}

// ------------------------------------------------------ on/off policies

/// "on" or "off" as the last word, else error 62 (a wrong value is
/// reported before an extra word).
bool onOffLastWord(const std::string& word, std::istream& words) {
  const std::string value = afterFirstEquals(word);
  if (value != "on" && value != "off") throw ZT_Exception(CliError::kInvalidSetCommand);
  requireLastWord(words, CliError::kInvalidSetCommand);
  return value == "on";
}

void setIgnoreFuaWrite(Controller& controller, const std::string& word, std::istream& words) {
  requireCachePolicies(controller);
  const bool on = onOffLastWord(word, words);
  print() << (on ? "Enabling" : "Disabling") << " controller /c" << controller.number()
          << " ignore FUA write policy ... " << std::flush;
  finishRequest(mgmt_log_set_ignore_fua_write(controller.id(), on ? 1 : 0));
}

void setForceDriveCacheOn(Controller& controller, const std::string& word, std::istream& words) {
  requirePolicies(controller);
  const bool on = onOffLastWord(word, words);
  print() << (on ? "Enabling" : "Disabling") << " controller /c" << controller.number()
          << " force drive cache on policy ... " << std::flush;
  finishRequest(mgmt_log_set_force_drive_cache_on(controller.id(), on ? 1 : 0));
}

void setAvMode(Controller& controller, const std::string& word, std::istream&) {
  requirePolicies(controller);
  if (word != "avmode=on" && word != "avmode=off")
    throw ZT_Exception(CliError::kInvalidControllerValue);
  const bool on = word == "avmode=on";
  print() << (on ? "Enabling" : "Disabling") << " AV Mode Policy on " << pathOf(controller)
          << "... " << std::flush;
  finishRequest(mgmt_log_set_av_mode(controller.id(), on ? 1 : 0));
}

void setLbaReorder(Controller& controller, const std::string& word, std::istream& words) {
  requirePolicies(controller);
  requireLastWord(words, CliError::kInvalidSetArgument);
  const std::string value = afterFirstEquals(word);
  if (value != "on" && value != "off") throw ZT_Exception(CliError::kInvalidControllerCommand);
  print() << "Setting LBA Reordering on " << pathOf(controller) << " to [" << value << "]"
          << std::flush;
  mgmtCheck(mgmt_log_set_lba_reorder(controller.id(), value == "on" ? 1 : 0));
  print() << " ... ";
  printOutcome(Outcome::kDone);
}

void setCoercionFactor(Controller& controller, const std::string& word, std::istream& words) {
  requirePolicies(controller);
  requireLastWord(words, CliError::kInvalidControllerCommand);
  const std::string value = afterFirstEquals(word);
  const std::int64_t factor = allDigits(value) ? leadingNumber(value) : 0;
  if (factor < 1 || factor > 50) throw ZT_Exception(CliError::kInvalidCoercionFactor);
  print() << "Setting Drive Coercion Factor on " << pathOf(controller) << " to [" << std::flush;
  mgmtCheck(mgmt_log_set_drive_coercion(controller.id(), static_cast<int>(factor)));
  print() << factor << "] ... ";
  printOutcome(Outcome::kDone);
}

void requireModePageControl(const Controller& controller) {
  int supported = 0;
  if (mgmt_supports_write_dpo(controller.id(), &supported) != 0 || supported != 1)
    refuseControllerOperation();
}

void setModePageControl(Controller& controller, const std::string& word, std::istream& words) {
  requireLastWord(words, CliError::kInvalidControllerCommand);
  requireModePageControl(controller);
  const std::string value = afterFirstEquals(word);
  if (value != "ignore" && value != "honor") throw ZT_Exception(CliError::kInvalidModePageControl);
  print() << "Setting Mode Page Control of " << pathOf(controller) << " to [" << value << "]"
          << std::flush;
  mgmtCheck(mgmt_log_set_mode_page_control(controller.id(), value == "ignore" ? 1 : 0));
  print() << " ... ";
  printOutcome(Outcome::kDone);
}

// ------------------------------------- auto export, halt timer, peer read, PCI reset

void requireHaltAndResetPolicies(const Controller& controller) {
  if (!controller.caps().controller.haltAndResetPolicies) refuseControllerOperation();
}

/// The value of a word that must stand last (error 31 otherwise) on a
/// controller with these policies (error 24 otherwise).
std::string haltAndResetValue(const Controller& controller, const std::string& word,
                              std::istream& words) {
  requireHaltAndResetPolicies(controller);
  requireLastWord(words, CliError::kInvalidControllerCommand);
  return afterFirstEquals(word);
}

void setAutoExport(Controller& controller, const std::string& word, std::istream& words) {
  const std::string value = haltAndResetValue(controller, word, words);
  if (value != "on" && value != "off") throw ZT_Exception(CliError::kInvalidAutoExport);
  print() << "Setting Auto Export of " << pathOf(controller) << " to [" << value << "]"
          << std::flush;
  mgmtCheck(mgmt_log_set_auto_export(controller.id(), value == "on" ? 1 : 0));
  print() << " ... ";
  printOutcome(Outcome::kDone);
}

/// The longest force halt timer, in seconds.
constexpr std::int64_t kMaxHaltSeconds = 65534;

void setForceHaltTimer(Controller& controller, const std::string& word, std::istream& words) {
  const std::string value = haltAndResetValue(controller, word, words);
  std::int64_t seconds = 0;
  if (value == "off" || value == "0") {
    print() << "Setting Force Halt Timer of " << pathOf(controller) << " to [off]";
  } else {
    seconds = allDigits(value) ? leadingNumber(value) : 0;
    if (seconds < 1 || seconds > kMaxHaltSeconds)
      throw ZT_Exception(CliError::kInvalidForceHaltTimer);
    print() << "Setting Force Halt Timer of " << pathOf(controller) << " to [" << value
            << "] seconds";
  }
  print() << std::flush;
  mgmtCheck(mgmt_log_set_force_halt_timer(controller.id(), seconds != 0 ? 1 : 0,
                                          static_cast<int>(seconds)));
  print() << " ... ";
  printOutcome(Outcome::kDone);
}

void setForcePeerRead(Controller& controller, const std::string& word, std::istream& words) {
  const std::string value = haltAndResetValue(controller, word, words);
  if (value != "on" && value != "off") throw ZT_Exception(CliError::kInvalidForcePeerRead);
  mgmtCheck(mgmt_log_set_force_peer_read(controller.id(), value == "on" ? 1 : 0));
  print() << "Setting Force Peer Read of " << pathOf(controller) << " to [" << value
          << "] ... ";
  printOutcome(Outcome::kDone);
}

/// The PCI reset policy words and the values the controller keeps.
struct PciResetPolicy {
  const char* word;
  int value;
  const char* tail;  ///< after "[word]", before "Done."
};
const PciResetPolicy kPciResetPolicies[] = {
    {"hard", 0, " reset ... "},
    {"soft", 1, " reset ... "},
    {"default", 255, " ... "},
};

void setPciReset(Controller& controller, const std::string& word, std::istream& words) {
  const std::string value = haltAndResetValue(controller, word, words);
  const PciResetPolicy* policy = nullptr;
  for (const PciResetPolicy& row : kPciResetPolicies)
    if (value == row.word) policy = &row;
  if (policy == nullptr) throw ZT_Exception(CliError::kInvalidPciResetPolicy);
  // A failure leaves this line open above the error.
  print() << "Setting PCI Reset policy of " << pathOf(controller) << std::flush;
  mgmtCheck(mgmt_log_set_pci_reset(controller.id(), policy->value));
  print() << " to [" << value << "]" << policy->tail;
  printOutcome(Outcome::kDone);
}

/// A key and the setting it selects when it occurs anywhere in the word.
const CommandRow<Controller> kSetKeys[] = {
    {"exportjbod", setExportJbod},
    {"ondegrade", setCacheOnDegrade},
    {"spinup", setSpinup},
    {"stagger", setStagger},
    {"carvesize", setCarveSize},
    {"autocarve", setAutoCarve},
    {"autorebuild=", setAutoRebuild},
    {"rebuild=", setRebuild},
    {"rebuildmode", (setTaskWord<&kRebuildTask, false>)},
    {"rebuildrate", (setTaskWord<&kRebuildTask, true>)},
    {"verify=", setVerify},
    {"verifymode", (setTaskWord<&kVerifyTask, false>)},
    {"verifyrate", (setTaskWord<&kVerifyTask, true>)},
    {"selftest=",
     [](Controller& c, const std::string& word, std::istream& words) {
       setSelftestSchedule(c, afterFirstEquals(word), words);
     }},
    {"ignorefuawrite=", setIgnoreFuaWrite},
    {"forcedrivecacheon=", setForceDriveCacheOn},
    {"avmode", setAvMode},
    {"autodetect", setAutoDetect},
    {"lbareorder", setLbaReorder},
    {"capturemode", setCaptureMode},
    {"capture", setCapture},
    {"pmstat", setPerformanceMonitor},
    {"dpmstat", setPerformanceMonitor},
    {"drvcoercionfactor", setCoercionFactor},
    {"dcf", setCoercionFactor},
    {"modepgctl", setModePageControl},
    {"autoexport", setAutoExport},
    {"forcehalttimer", setForceHaltTimer},
    {"forcepeerread", setForcePeerRead},
    {"pcireset", setPciReset},
    {"diagevt", setDiagTrigger},
    {"diagsavemode", setDiagSaveMode},
    {"diagtrigcnt", setDiagTriggerCount},
};

}  // namespace

namespace {

// The show side's attribute lines.
const Attribute kCoercionFactor{"drive_coercion_factor", " Drive Coercion Factor = ",
                                ValueKind::kNumber};
const Attribute kModePageControl{"mode_page_control", " Mode Page Control setting = "};
const Attribute kAutoExport{"auto_export", " Auto Export = ", ValueKind::kSwitch};
const Attribute kForceHaltTimer{"force_halt_timer", " Force Halt Timer = ", ValueKind::kNumber,
                                "seconds"};
const Attribute kForcePeerRead{"force_peer_read", " Force Peer Read = ", ValueKind::kSwitch};
const Attribute kPciReset{"pci_reset_policy", " PCI Reset policy = "};

}  // namespace

void showCoercionFactor(Controller& controller, std::istream& words) {
  requirePolicies(controller);
  requireLastWord(words, CliError::kInvalidShowArgument);
  int factor = 0;
  mgmtCheck(mgmt_get_ctl_drive_coercion(controller.id(), &factor));
  printAttribute(pathOf(controller), kCoercionFactor, AttributeValue::number(factor));
}

void showModePageControl(Controller& controller, std::istream& words) {
  requireLastWord(words, CliError::kInvalidShowArgument);
  requireModePageControl(controller);
  int ignore = 0;
  mgmtCheck(mgmt_get_ctl_mode_page_control(controller.id(), &ignore));
  printAttribute(pathOf(controller), kModePageControl, ignore == 1 ? "Ignore" : "Honor");
}

namespace {

/// The show side's checks: a controller with these policies (error 24),
/// nothing after the word (error 56).
void requireHaltAndResetShow(const Controller& controller, std::istream& words) {
  requireHaltAndResetPolicies(controller);
  requireLastWord(words, CliError::kInvalidShowArgument);
}

AttributeValue onOff(int on) { return AttributeValue::flag(on != 0 ? "on" : "off", on != 0); }

}  // namespace

void showAutoExport(Controller& controller, std::istream& words) {
  requireHaltAndResetShow(controller, words);
  int on = 0;
  mgmtCheck(mgmt_get_ctl_auto_export(controller.id(), &on));
  printAttribute(pathOf(controller), kAutoExport, onOff(on));
}

void showForceHaltTimer(Controller& controller, std::istream& words) {
  requireHaltAndResetShow(controller, words);
  int enabled = 0;
  int seconds = 0;
  mgmtCheck(mgmt_get_ctl_force_halt_timer(controller.id(), &enabled, &seconds));
  printAttribute(pathOf(controller), kForceHaltTimer,
                 enabled != 0 ? AttributeValue::number(std::to_string(seconds) + " seconds", seconds)
                              : AttributeValue("off"));
}

void showForcePeerRead(Controller& controller, std::istream& words) {
  requireHaltAndResetShow(controller, words);
  int on = 0;
  mgmtCheck(mgmt_get_ctl_force_peer_read(controller.id(), &on));
  printAttribute(pathOf(controller), kForcePeerRead, onOff(on));
}

void showPciReset(Controller& controller, std::istream& words) {
  requireHaltAndResetShow(controller, words);
  int policy = 0;
  mgmtCheck(mgmt_get_ctl_pci_reset(controller.id(), &policy));
  printAttribute(pathOf(controller), kPciReset,
                 policy == 0 ? "hard" : policy == 1 ? "soft" : "default");
}

void controllerSet(Controller& controller, const std::string&, std::istream& words) {
  std::string word;
  if (!(words >> word)) throw ZT_Exception(CliError::kInvalidControllerSyntax);
  for (const CommandRow<Controller>& row : kSetKeys) {
    if (!wordContains(word, row.word)) continue;
    row.run(controller, word, words);
    return;
  }
  if (isHelpWord(word)) return showObjectHelp(kControllerHelpTopic, "set");
  throw ZT_Exception(CliError::kInvalidControllerCommand);
}
