// "/cN del rebuild=N ...": deletes schedule slots.
#include <cstdlib>

#include "objects/controller/controller.h"
#include "objects/controller/controller_commands.h"
#include "objects/controller/controller_schedule.h"
#include "objects/object_help.h"
#include "shell/command_words.h"
#include "shell/zt_exception.h"

// Words are handled in order, and at least one is required. Earlier deletions have already run
// when a later word turns out invalid and throws.
void controllerDel(Controller& controller, const std::string&, std::istream& words) {
  std::string word;
  if (!(words >> word)) throw ZT_Exception(CliError::kInvalidControllerSyntax);
  do {
    if (const char* task = scheduleTask(word)) {
      // The slot number comes from atoi on the text after "=", so "rebuild=3" deletes slot 3 and
      // text without digits reads as 0.
      deleteScheduleSlot(controller, std::atoi(afterFirstEquals(word).c_str()), task);
    } else if (isHelpWord(word)) {
      // A help word shows help and the loop continues with the next word.
      showObjectHelp(kControllerHelpTopic, "del");
    } else {
      throw ZT_Exception(CliError::kInvalidControllerValue);
    }
  } while (words >> word);
}
