// "/cN get capture ...": reads captures of the controller's log; each word
// must name a capture.
#include "objects/controller/controller.h"
#include "objects/controller/controller_commands.h"
#include "objects/controller/controller_tasks.h"
#include "shell/zt_exception.h"

void controllerGet(Controller&, const std::string&, std::istream& words) {
  std::string word;
  if (!(words >> word)) throw ZT_Exception(CliError::kInvalidControllerSyntax);
  if (!wordContains(word, "capture")) throw ZT_Exception(CliError::kInvalidControllerValue);
  // The capture area is not built yet.
  refuseControllerOperation();
}
