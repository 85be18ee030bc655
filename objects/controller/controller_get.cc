// "/cN get capture ...": saves the captured events once for each word,
// every word naming a capture.
#include "objects/controller/controller.h"
#include "objects/controller/controller_capture.h"
#include "objects/controller/controller_commands.h"
#include "shell/zt_exception.h"

void controllerGet(Controller& controller, const std::string&, std::istream& words) {
  std::string word;
  if (!(words >> word)) throw ZT_Exception(CliError::kInvalidControllerSyntax);
  do {
    if (!wordContains(word, "capture")) throw ZT_Exception(CliError::kInvalidControllerValue);
    saveCapture(controller);
  } while (words >> word);
}
