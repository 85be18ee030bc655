// "/cN start mediascan", "/cN stop mediascan" and the older
// "mediascan cN start|stop": the oldest series scans every drive's media on
// command.
#include "mgmt/operations.h"
#include "objects/action_runner.h"
#include "objects/controller/controller.h"
#include "objects/controller/controller_commands.h"
#include "objects/controller/controller_tasks.h"
#include "objects/mgmt_failure.h"
#include "objects/object_help.h"
#include "objects/output_sink.h"
#include "objects/report_attribute.h"
#include "shell/command_words.h"
#include "shell/zt_exception.h"

namespace {

// Refused unless the controller's capabilities allow legacy maintenance.
void sendMediaScan(Controller& controller, bool start) {
  if (!controller.caps().unit.legacyMaintenance) refuseControllerOperation();
  // The path reads "/0": the number alone, as this series always printed it.
  runAction({.text = std::string("Sending MediaScan-") + (start ? "Start" : "Stop") +
                     " request to /" + std::to_string(controller.number()) + " ... ",
             .after = "\n\n"},
            [&] {
              // Picks the start or stop call and passes only the controller id.
              return (start ? mgmt_start_ctl_media_scan : mgmt_stop_ctl_media_scan)(controller.id());
            });
}

}  // namespace

// `word` is the verb, and every later word is handled on its own. "start mediascan mediascan"
// sends two start requests, and "stop help" shows help without sending anything.
void controllerMediaScan(Controller& controller, const std::string& word, std::istream& words) {
  std::string next;
  if (!(words >> next)) throw ZT_Exception(CliError::kInvalidControllerSyntax);
  do {
    if (isHelpWord(next))
      showObjectHelp(kControllerHelpTopic, word);
    else if (next.find("mediascan") != std::string::npos)
      sendMediaScan(controller, word == "start");
    else
      throw ZT_Exception(CliError::kInvalidControllerValue);
  } while (words >> next);
}

void olderMediaScan(Controller& controller, std::istream& words) {
  std::string action;
  // When no word follows, `action` stays empty and is refused below.
  words >> action;
  if (action != "start" && action != "stop") throw ZT_Exception(CliError::kInvalidMaintArgument);
  std::string ignored;
  std::string extra;
  // One further word is read and ignored, and only a second extra word is refused. "start c0"
  // runs, but "start c0 x" raises.
  if (words >> ignored && words >> extra) throw ZT_Exception(CliError::kInvalidMaintArgument);
  sendMediaScan(controller, action == "start");
}
