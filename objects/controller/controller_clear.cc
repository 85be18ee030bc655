// "/cN clear diagevtcnt=...": clears the diagnostic event counters.
#include "objects/controller/controller.h"
#include "objects/controller/controller_commands.h"
#include "objects/controller/controller_diag.h"
#include "shell/zt_exception.h"

// Needs at least one word, and it must contain "diagevtcnt" anywhere, as in "diagevtcnt=all". The
// capability check, the trigger choice and the stand-last check are all left to
// clearDiagEventCounters.
void controllerClear(Controller& controller, const std::string&, std::istream& words) {
  std::string word;
  if (!(words >> word)) throw ZT_Exception(CliError::kInvalidControllerSyntax);
  if (!wordContains(word, "diagevtcnt")) throw ZT_Exception(CliError::kInvalidControllerCommand);
  clearDiagEventCounters(controller, word, words);
}
