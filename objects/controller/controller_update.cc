// "/cN update fw=FILE [force]": loads firmware into this controller.
#include "objects/controller/controller.h"
#include "objects/controller/controller_commands.h"
#include "objects/controller/controller_tasks.h"
#include "objects/object_help.h"
#include "shell/command_words.h"
#include "shell/zt_exception.h"

void controllerUpdate(Controller& controller, const std::string&, std::istream& words) {
  std::string word;
  if (!(words >> word)) throw ZT_Exception(CliError::kInvalidControllerSyntax);
  std::string fileName;
  bool force = false;
  do {
    if (wordContains(word, "fw=")) {
      fileName = afterFirstEquals(word);
    } else if (word == "force") {
      force = true;
    } else if (isHelpWord(word)) {
      return showObjectHelp(kControllerHelpTopic, "update");
    } else {
      throw ZT_Exception(CliError::kInvalidUpdateSyntax);
    }
  } while (words >> word);
  if (fileName.empty()) throw ZT_Exception(CliError::kInvalidUpdate);
  updateFirmware(controller, fileName, force, true);
}
