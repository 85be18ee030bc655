// The older "createunit": "r" + type, then the creation words of the older
// syntax ("k64 p0:1:2 noscan"). The unit is made as "add" makes it; only
// the words are read differently.
#include "objects/controller/controller.h"
#include "objects/controller/controller_commands.h"
#include "objects/object_help.h"
#include "objects/unit/unit_creation.h"
#include "shell/command_words.h"
#include "shell/zt_exception.h"

void controllerCreateUnit(Controller& controller, const std::string&, std::istream& words) {
  std::string type;
  std::string options;
  std::string word;
  while (words >> word) {
    if (isHelpWord(word)) return showObjectHelp(kControllerHelpTopic, "createunit");
    if (word[0] == 'r')
      type = word.substr(1);
    else
      options += " " + word;
  }
  if (type.empty()) throw ZT_Exception(CliError::kInvalidMaintArgument);
  createUnit(controller, type, options, CreationSyntax::kOld);
}
