// "/cN commit" and "/cN shutdown": writes the pending configuration before
// the machine goes down.
#include "mgmt/operations.h"
#include "objects/action_runner.h"
#include "objects/controller/controller.h"
#include "objects/controller/controller_commands.h"
#include "objects/mgmt_failure.h"
#include "objects/object_help.h"
#include "objects/output_sink.h"
#include "objects/report_attribute.h"
#include "shell/command_words.h"
#include "shell/zt_exception.h"

void controllerCommit(Controller& controller, const std::string&, std::istream& words) {
  std::string word;
  if (words >> word && isHelpWord(word)) return showObjectHelp(kControllerHelpTopic, "commit");
  // The series that keep no transactions fail the request without a word:
  // an empty record then, rather than an older failure's text as the cause.
  zt::clearLastError();
  try {
    runAction({.text = "Committing transactions on controller /c" +
                       std::to_string(controller.number()) + " ...",
               .after = "\n\n"},
              [&] { return mgmt_commit_ctl(controller.id()); });
  } catch (const ZT_Exception&) {
    if (zt::lastError().sources == 0) throw ZT_Exception(CliError::kInvalidControllerOperation);
    throw;
  }
}
