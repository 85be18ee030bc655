// "/cN/uM remove|export [noscan] [unitonly] [quiet]": takes the unit offline,
// with its drives or (unitonly) alone.
#include "objects/controller/controller.h"
#include "objects/object_help.h"
#include "objects/unit/logical_disk.h"
#include "objects/unit/unit_commands.h"
#include "shell/command_words.h"
#include "shell/zt_exception.h"

// The words are read as in del. "unitonly" removes the unit alone, leaving its drives. An unknown
// word raises the invalid-export error before the controller is asked.
void unitRemove(LogicalDisk& unit, const std::string&, std::istream& words) {
  bool informOs = true;
  bool exportOnly = false;
  bool skipConfirmation = false;
  for (std::string word; words >> word;) {
    if (word == "noscan") {
      informOs = false;
    } else if (word == "unitonly") {
      exportOnly = true;
    } else if (word == "quiet" || word == "q") {
      skipConfirmation = true;
    } else if (isHelpWord(word)) {
      return showObjectHelp(kUnitHelpTopic, "remove");
    } else {
      throw ZT_Exception(CliError::kInvalidUnitExport);
    }
  }
  // Remove and export both reach the controller here, with the three flags gathered from the
  // words.
  unit.controller().removeUnit(unit.name(), informOs, exportOnly, skipConfirmation);
}
