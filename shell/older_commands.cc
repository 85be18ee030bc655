/*
 * Runs the older command forms. Each one reads its leading words itself and finds the named
 * controller or unit through the manager. It then hands the rest of the line to that object's
 * command handler or legacy method, holding a ReportSubject for the object's path while the call
 * runs. Unknown or missing words raise ZT_Exception with the command's own invalid-argument code,
 * and lookups raise theirs. maintenance serves both "maint W ..." and the bare maintenance words.
 */
#include "shell/older_commands.h"

#include <sstream>
#include <string>

#include "objects/action_runner.h"
#include "objects/controller/controller.h"
#include "objects/controller/controller_commands.h"
#include "objects/controller/controller_schedule.h"
#include "objects/controller/controller_tasks.h"
#include "objects/mgmt_failure.h"
#include "objects/output_sink.h"
#include "objects/report_attribute.h"
#include "objects/switch_words.h"
#include "objects/unit/logical_disk.h"
#include "shell/command_words.h"
#include "shell/controller_mgr.h"
#include "shell/help.h"
#include "shell/shell.h"
#include "shell/zt_exception.h"

namespace {

// getline takes whatever the stream has not consumed, leading blank included; an exhausted stream
// gives an empty string.
std::string restOf(std::istream& words) {
  std::string rest;
  std::getline(words, rest);
  return rest;
}

/// Runs `command` + the rest of the line on the controller, the subject of
/// its report.
void controllerCommand(Controller& controller, const std::string& command, std::istream& words) {
  const ReportSubject subject(controller.path());
  // The command word is put back in front, so "remove c0 p3" gives c0 the line "remove" followed
  // by the remaining " p3", which its handler parses as a whole command.
  std::istringstream line(command + " " + restOf(words));
  controller.handleCommand(line);
}

Controller& nextController(ControllerMgr& manager, std::istream& words) {
  std::string name;
  words >> name;
  return manager.findController(name);  // an empty or unknown name: error 3
}

/// The words of a maintenance command, after the command word.
void maintenance(const std::string& word, Shell& shell, ControllerMgr& manager,
                 std::istream& words) {
  if (word == "rescan") {
    // rescan reads the rest of the stream itself; only the blank line after its output is printed
    // here.
    manager.rescanLegacy(words);
    print() << '\n';
    return;
  }
  if (word == "commit" || word == "shutdown" || word == "flush" || word == "remove" ||
      word == "export" || word == "deleteunit" || word == "createunit") {
    controllerCommand(nextController(manager, words), word, words);
    return;
  }
  if (word == "rebuild" || word == "verify") {
    Controller& controller = nextController(manager, words);
    std::string unit;
    words >> unit;
    // The controller is found before the unit, so an unknown controller reports error 3 even when
    // the unit word is also bad.
    LogicalDisk& disk = controller.findUnit(unit);  // error 6 for an unknown unit
    const ReportSubject subject(disk.path());
    // verify and rebuild read their own remaining words; the subject stays set for their output.
    if (word == "verify") return disk.legacyVerify(words);
    return disk.legacyRebuild(words);
  }
  if (word == "mediascan") {
    Controller& controller = nextController(manager, words);
    const ReportSubject subject(controller.path());
    return olderMediaScan(controller, words);
  }
  if (isHelpWord(word)) {
    shell.help()->showTopic("maint");
    return;
  }
  // Any other word, including a misspelled maintenance word, is refused here.
  throw ZT_Exception(CliError::kInvalidMaintArgument);
}

}  // namespace

void olderInfo(Shell& shell, ControllerMgr& manager, std::istream& words) {
  std::string word;
  if (!(words >> word)) {
    manager.showControllerTable();
    return;
  }
  if (isHelpWord(word)) {
    shell.help()->showTopic("info");
    return;
  }
  // Only words beginning with "c" reach the lookup; "u0" is refused with kInvalidInfoArgument
  // instead of an unknown-controller error. word is never empty after a successful extraction, so
  // word[0] exists.
  if (word[0] != 'c') throw ZT_Exception(CliError::kInvalidInfoArgument);
  Controller& controller = manager.findController(word);
  const ReportSubject subject(controller.path());
  controller.legacyInfo(words);
}

void olderAlarms(Shell&, ControllerMgr& manager, std::istream& words) {
  std::string word;
  // Any further word is refused before events are shown.
  if (words >> word) throw ZT_Exception(CliError::kInvalidAlarmsArgument);
  manager.showEvents();
}

void olderSched(Shell&, ControllerMgr& manager, std::istream& words) {
  std::string kind;
  words >> kind;
  if (kind != "rebuild" && kind != "verify" && kind != "selftest")
    throw ZT_Exception(CliError::kInvalidSchedArgument);
  Controller& controller = nextController(manager, words);
  const ReportSubject subject(controller.path());
  scheduleLegacy(controller, kind, words);
}

void olderMaint(Shell& shell, ControllerMgr& manager, std::istream& words) {
  std::string word;
  if (!(words >> word)) throw ZT_Exception(CliError::kInvalidMaintArgument);
  maintenance(word, shell, manager, words);
}

void olderMaintWord(const std::string& word, Shell& shell, ControllerMgr& manager,
                    std::istream& words) {
  maintenance(word, shell, manager, words);
}

void olderSet(Shell& shell, ControllerMgr& manager, std::istream& words) {
  std::string form;
  std::string name;
  words >> form;
  // "?" is checked before the name is read, so "set ?" needs no controller.
  if (form == "?") {
    shell.help()->showTopic("set");
    return;
  }
  if (!(words >> name)) throw ZT_Exception(CliError::kInvalidSetArgument);
  // The controller is looked up before the form is checked, so "set bogus c9" reports the missing
  // controller while "set bogus c0" reports kInvalidSetArgument.
  Controller& controller = manager.findController(name);
  if (form == "rebuild" || form == "verify") {
    // The rate joins its key, as the controller's word takes it; a word
    // after the rate is refused there.
    std::string rate;
    words >> rate;
    // "set rebuild c0 3" sends "set rebuildrate=3" plus any remaining words to c0.
    controllerCommand(controller, "set " + form + "rate=" + rate, words);
  } else if (form == "cache" || form == "autoverify" || form == "overwriteecc") {
    std::string unit;
    std::string value;
    std::string extra;
    words >> unit;
    LogicalDisk& disk = controller.findUnit(unit);
    // The unit is found first, so an unknown unit reports its own error. The value must be one of
    // kOnOffWords and nothing may follow it: "set cache c0 u1 on x" is refused.
    if (!(words >> value) || !codeOf(kOnOffWords, value) || (words >> extra))
      throw ZT_Exception(CliError::kInvalidSetArgument);
    const bool on = codeOf(kOnOffWords, value) == 1;
    // Only autoverify and overwriteecc depend on the policies capability; cache is tried even
    // without it.
    if (form != "cache" && !controller.caps().controller.policies) refuseControllerOperation();
    const ReportSubject subject(disk.path());
    if (form == "cache") {
      // The unit's own setting, without its question.
      std::istringstream line("set cache=" + value + " quiet");
      disk.handleCommand(line);
    } else {
      // These two have lines of their own, older than the unit's "set".
      const bool autoVerify = form == "autoverify";
      runAction({.text = std::string("Setting ") + (autoVerify ? "AutoVerify" : "Overwrite ECC") +
                         " Policy on " + disk.path() + " to " + value + " ... ",
                 .change = {autoVerify ? "auto_verify" : "ignore_ecc",
                            AttributeValue::flag(value, on)},
                 .failureLeavesLineOpen = true},
                [&] { return autoVerify ? disk.setAutoVerify(on) : disk.setIgnoreEcc(on); });
    }
  } else {
    throw ZT_Exception(CliError::kInvalidSetArgument);
  }
  // The blank line follows every form that returns normally; a thrown error skips it.
  print() << '\n';
}
