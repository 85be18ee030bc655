// "/cN add ...": schedule slots ("rebuild=...", ...) and, from the first
// other word on, a new unit ("type=..." and its options).
#include "objects/controller/controller.h"
#include "objects/controller/controller_commands.h"
#include "objects/controller/controller_schedule.h"
#include "objects/controller/controller_tasks.h"
#include "objects/object_help.h"
#include "objects/unit/unit_creation.h"
#include "shell/command_words.h"
#include "shell/zt_exception.h"

namespace {

/// Creates a unit of `type` with the options typed after "add".
void addUnit(Controller& controller, const std::string& options, const std::string& type) {
  if (type == "jbod" && !controller.caps().controller.jbodUnits) refuseControllerOperation();
  createUnit(controller, type, options, CreationSyntax::kNew);
}

}  // namespace

void controllerAdd(Controller& controller, const std::string&, std::istream& words) {
  std::string word;
  if (!(words >> word)) throw ZT_Exception(CliError::kInvalidControllerSyntax);
  do {
    if (const char* task = scheduleTask(word)) {
      addScheduleSlot(controller, afterFirstEquals(word), task);
      continue;
    }
    if (isHelpWord(word)) {
      showObjectHelp(kControllerHelpTopic, "add");
      continue;
    }
    // Unit creation: this word and every later one describe the new unit.
    std::string type;
    std::string options;
    do {
      if (isHelpWord(word)) return showObjectHelp(kControllerHelpTopic, "add");
      if (wordContains(word, "type="))
        type = afterFirstEquals(word);
      else
        options += " " + word;
    } while (words >> word);
    if (type.empty()) throw ZT_Exception(CliError::kInvalidAddArgument);
    return addUnit(controller, options, type);
  } while (words >> word);
}
