// "/cN set <key>=<value> ...": picks the setting by the first key found in
// the word, in a fixed order (so "autorebuild=" is taken before "rebuild=",
// "capturemode" before "capture").
#include "objects/command_table.h"
#include "objects/controller/controller.h"
#include "objects/controller/controller_capture.h"
#include "objects/controller/controller_commands.h"
#include "objects/controller/controller_diag.h"
#include "objects/controller/controller_pmstat.h"
#include "objects/controller/controller_tasks.h"
#include "objects/object_help.h"
#include "shell/command_words.h"
#include "shell/zt_exception.h"

namespace {

/// The policy settings whose area is not built yet.
void notBuilt(Controller&, const std::string&, std::istream&) {
  refuseControllerOperation();
}

/// A key and the setting it selects when it occurs anywhere in the word.
const CommandRow<Controller> kSetKeys[] = {
    {"exportjbod", notBuilt},
    {"ondegrade", notBuilt},
    {"spinup", notBuilt},
    {"stagger", notBuilt},
    {"carvesize", notBuilt},
    {"autocarve", notBuilt},
    {"autorebuild=", notBuilt},
    {"rebuild=", notBuilt},
    {"rebuildmode", notBuilt},
    {"rebuildrate", notBuilt},
    {"verify=", notBuilt},
    {"verifymode", notBuilt},
    {"verifyrate", notBuilt},
    {"selftest=", notBuilt},
    {"ignorefuawrite=", notBuilt},
    {"forcedrivecacheon=", notBuilt},
    {"avmode", notBuilt},
    {"autodetect", notBuilt},
    {"lbareorder", notBuilt},
    {"capturemode", setCaptureMode},
    {"capture", setCapture},
    {"pmstat", setPerformanceMonitor},
    {"dpmstat", setPerformanceMonitor},
    {"drvcoercionfactor", notBuilt},
    {"dcf", notBuilt},
    {"modepgctl", notBuilt},
    {"autoexport", notBuilt},
    {"forcehalttimer", notBuilt},
    {"forcepeerread", notBuilt},
    {"pcireset", notBuilt},
    {"diagevt", setDiagTrigger},
    {"diagsavemode", setDiagSaveMode},
    {"diagtrigcnt", setDiagTriggerCount},
};

}  // namespace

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
