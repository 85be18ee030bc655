// "/cN rescan [noscan]": asks the controller for the units and drives it has
// now and lists what it found.
#include <string>
#include <vector>

#include "mgmt/object_id.h"
#include "mgmt/operations.h"
#include "objects/action_runner.h"
#include "objects/controller/controller.h"
#include "objects/controller/controller_commands.h"
#include "objects/mgmt_failure.h"
#include "objects/object_help.h"
#include "objects/output_sink.h"
#include "objects/report_attribute.h"
#include "objects/unit/id_list.h"
#include "shell/command_words.h"
#include "shell/zt_exception.h"

namespace {

/// "[/c0/u0, /c0/u2]." or "[none].", listing the paths.
AttributeValue pathList(const std::string& controllerName, const char* prefix,
                        const std::vector<int>& numbers) {
  // Paths are built first so that the joined text and the path list given to AttributeValue::paths
  // come from the same strings; numbers {0, 2} with prefix u on c0 give [/c0/u0, /c0/u2].
  std::vector<std::string> paths;
  for (const int number : numbers)
    paths.push_back("/" + controllerName + "/" + prefix + std::to_string(number));
  std::string text;
  // A comma goes only between paths; with no numbers the text reads [none]. and the path list
  // stays empty.
  for (const std::string& path : paths) text += (text.empty() ? "" : ", ") + path;
  return AttributeValue::paths("[" + (paths.empty() ? std::string("none") : text) + "].", paths);
}

const Attribute kFoundUnits{"found_units", "Found the following unit(s): ", ValueKind::kText,
                            nullptr, false};
const Attribute kFoundDrives{"found_drives", "Found the following drive(s): ", ValueKind::kText,
                             nullptr, false};

}  // namespace

void Controller::rescan(bool informOs) {
  zt::IdList units{};
  zt::IdList drives{};
  // mgmt_log_rescan fills units and drives with the ids it found; informOs false, from noscan,
  // passes 0.
  runAction({.text = "Rescanning controller /" + name() + " for units and drives ..."},
            [&] { return mgmt_log_rescan(id(), informOs ? 1 : 0, &units, &drives); });
  std::vector<int> unitNumbers;
  for (std::uint64_t unitId : idsOf(units)) {
    int controller = 0;
    int unit = 0;
    int subunit = 0;
    // Only the unit number goes into the path; the controller and subunit parts are decoded and
    // dropped.
    mgmtCheck(mgmt_decode_unit_id(unitId, &controller, &unit, &subunit));
    unitNumbers.push_back(unit);
  }
  std::vector<int> portNumbers;
  for (std::uint64_t driveId : idsOf(drives)) {
    int controller = 0;
    int port = 0;
    mgmtCheck(mgmt_decode_drive_id(driveId, &controller, &port));
    portNumbers.push_back(port);
  }
  printAttribute("/" + name(), kFoundUnits, pathList(name(), "u", unitNumbers));
  printAttribute("/" + name(), kFoundDrives, pathList(name(), "p", portNumbers));
  printFollowUpWarnings();
}

void controllerRescan(Controller& controller, const std::string&, std::istream& words) {
  bool informOs = true;
  // Words are taken in order: any word containing noscan clears informOs, a help word shows the
  // rescan help and returns without rescanning, and any other word is error
  // kInvalidControllerSyntax, so in "bogus help" the error comes first.
  for (std::string word; words >> word;) {
    if (wordContains(word, "noscan")) {
      informOs = false;
    } else if (isHelpWord(word)) {
      return showObjectHelp(kControllerHelpTopic, "rescan");
    } else {
      throw ZT_Exception(CliError::kInvalidControllerSyntax);
    }
  }
  controller.rescan(informOs);
}
