// "/cN/uM del [noscan] [quiet]": deletes the unit and its data.
#include "objects/controller/controller.h"
#include "objects/object_help.h"
#include "objects/unit/logical_disk.h"
#include "objects/unit/unit_commands.h"
#include "shell/command_words.h"
#include "shell/zt_exception.h"

// Each remaining word is read in turn. "noscan" keeps the operating system from being told, and
// "q" or "quiet" skips the confirmation. A help word shows the del help and stops. Any other word
// raises before anything is deleted.
void unitDel(LogicalDisk& unit, const std::string&, std::istream& words) {
  bool informOs = true;
  bool skipConfirmation = false;
  for (std::string word; words >> word;) {
    if (word == "noscan") {
      informOs = false;
    } else if (word == "quiet" || word == "q") {
      skipConfirmation = true;
    } else if (isHelpWord(word)) {
      return showObjectHelp(kUnitHelpTopic, "del");
    } else {
      throw ZT_Exception(CliError::kInvalidUnitDelete);
    }
  }
  // The delete goes through the controller by the unit's name, and only after every word has been
  // accepted.
  unit.controller().deleteUnit(unit.name(), informOs, skipConfirmation);
}
