// "/cN update fw=FILE [force]": loads firmware into this controller, and
// the update that the shell runs on every controller in turn.
#include <cstring>
#include <string>

#include "mgmt/operations.h"
#include "objects/action_runner.h"
#include "objects/controller/controller.h"
#include "objects/controller/controller_commands.h"
#include "objects/controller/controller_tasks.h"
#include "objects/controller/firmware_report.h"
#include "objects/mgmt_failure.h"
#include "objects/object_help.h"
#include "objects/output_helpers.h"
#include "objects/output_sink.h"
#include "objects/report_attribute.h"
#include "shell/command_words.h"
#include "shell/zt_exception.h"

namespace {

std::string fieldText(const char* field, std::size_t size) {
  return std::string(field, strnlen(field, size));
}

/// Has the interface examine the image; false (after "incompatible,
/// skipping.") when it does not fit the controller. A check that cannot be
/// made raises its error: nothing has been sent to the controller then.
bool examineImage(Controller& controller, const std::string& file, FirmwareImageCheck* check) {
  print() << "\nExamining compatibility data from firmware image and /" << controller.name()
          << " ... " << std::flush;
  if (mgmt_check_firmware_image(controller.id(), file.c_str(), check) != 0) {
    printOutcome(Outcome::kFailed);
    throw mgmtError();
  }
  if (check->filled == 0) {
    print() << "incompatible, skipping.\n";
    return false;
  }
  printOutcome(Outcome::kDone);
  return true;
}

/// The examination, the compatibility table and the verdict; false when the
/// update ends here.
bool reportCompatibility(Controller& controller, const std::string& file) {
  FirmwareImageCheck check{};
  if (!examineImage(controller, file, &check)) return false;
  outputSink().tableHeader(kFirmwareCompatibilityTable);
  outputSink().tableRow(kFirmwareCompatibilityTable,
                        {fieldText(check.newFirmware, sizeof check.newFirmware),
                         fieldText(check.currentFirmware, sizeof check.currentFirmware),
                         fieldText(check.driverVersion, sizeof check.driverVersion),
                         fieldText(check.apiVersion, sizeof check.apiVersion)});
  print() << "\n";
  bool goOn = false;
  print() << compatibilityVerdict({check.apiCompatible, check.driverVerdict}, &goOn);
  return goOn;
}

}  // namespace

void controllerUpdate(Controller& controller, const std::string&, std::istream& words) {
  std::string word;
  if (!(words >> word)) throw ZT_Exception(CliError::kInvalidControllerSyntax);
  std::string fileName;
  bool force = false;
  do {
    if (wordContains(word, "fw=")) {
      fileName = afterFirstEquals(word);
    } else if (word == "force") {
      force = true;
    } else if (isHelpWord(word)) {
      return showObjectHelp(kControllerHelpTopic, "update");
    } else {
      throw ZT_Exception(CliError::kInvalidUpdateSyntax);
    }
  } while (words >> word);
  if (fileName.empty()) throw ZT_Exception(CliError::kInvalidUpdate);
  updateFirmware(controller, fileName, force, true);
}

void updateFirmware(Controller& controller, const std::string& file, bool force, bool showWarning) {
  if (!controller.caps().controller.firmwareUpdate) refuseControllerOperation();
  if (!force) {
    if (showWarning) print() << kFirmwareUpdateWarning;
    if (!reportCompatibility(controller, file)) return;
    if (!confirm("Given the above recommendation...")) return;
  } else {
    // Forcing skips the questions, never the examination.
    FirmwareImageCheck check{};
    if (!examineImage(controller, file, &check)) return;
  }
  runAction({.text = "Downloading the firmware from file " + file + " ... ",
             .after = " \nThe new image will take effect after reboot.\n"},
            [&] { return mgmt_log_download_firmware(controller.id(), file.c_str()); });
}
