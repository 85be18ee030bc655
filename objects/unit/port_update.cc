// "/cN/pM update fw=FILE [force]": drive firmware from an image file.
#include <cstring>
#include <string>

#include "mgmt/operations.h"
#include "objects/action_runner.h"
#include "objects/controller/controller.h"
#include "objects/image_comparison.h"
#include "objects/mgmt_failure.h"
#include "objects/object_help.h"
#include "objects/output_helpers.h"
#include "objects/output_sink.h"
#include "objects/report_attribute.h"
#include "objects/report_table.h"
#include "objects/unit/port.h"
#include "shell/command_words.h"
#include "shell/management_error.h"
#include "shell/zt_exception.h"

namespace {

// The firmware buffers below reserve one byte beyond this size for the terminator.
constexpr std::size_t kFirmwareTextBytes = 32;
constexpr std::size_t kModelTextBytes = 64;

// Printed ahead of the image examination unless "force" is given.
const char* const kDriveUpdateWarning =
    "Warning: Updating firmware that is incompatible with your device can"
    "\nrender the device unusable.  Before you update the firmware, it is\n"
    "recommended that you:\n\n"
    "1) Backup your data.\n\n"
    "2) Verify with your drive vendor that you have the correct image.\n\n"
    "3) Have a copy of the existing drive firmware image so that \n"
    "you can roll back, if necessary.\n\n"
    "4) Make sure there is no I/O activity between the controller and\n"
    "the target drive (see instructions in user documentation).\n";

/// The image's firmware, the drive's, and the drive's model.
const TableLayout kDriveImageTable =
    TableLayout{{{"New-Firmware", 20}, {"Current-Firmware", 23}, {"Vendor/Model      ", 19}},
                62,
                false,
                Overflow::kCut}
        .named("drive_firmware_images");

}  // namespace

// Reads every word first, accepting "fw=FILE" and "force" in any order; when "fw=" appears more
// than once, the last file named wins. A help word returns at once, and any other word is a syntax
// error. The missing-word, missing-file and capability checks run only after the loop, so an
// unknown word is reported before any of them.
void Port::updateCommand(std::istream& words) {
  std::string word;
  std::string fileName;
  bool force = false;
  bool any = false;
  while (words >> word) {
    any = true;
    if (word.find("fw=") != std::string::npos) {
      fileName = word.substr(word.find('=') + 1);
    } else if (word == "force") {
      force = true;
    } else if (isHelpWord(word)) {
      return showObjectHelp(kHelpTopic, "update");
    } else {
      throw ZT_Exception(CliError::kInvalidUpdateSyntax);
    }
  }
  // Giving no words at all is a different error from giving words without an fw= file.
  if (!any) throw ZT_Exception(CliError::kInvalidControllerSyntax);
  if (fileName.empty()) throw ZT_Exception(CliError::kInvalidUpdateSyntax);
  // A drive can be updated only where the controller reports drive details, the same capability
  // the port's "identify" setting needs.
  if (!controller_->caps().unit.driveDetails)
    throw ZT_Exception(CliError::kInvalidControllerOperation);
  // Without force, the user sees the warning and the image check and must confirm; declining
  // returns without downloading. With force, both steps are skipped and the flag is also passed to
  // the download.
  if (!force) {
    print() << '\n' << kDriveUpdateWarning;
    examineImage(fileName);
    if (!confirm("\nGiven the above compatibility information ...")) return;
  }
  runAction({.text = "\nDownloading the drive firmware from file [" + fileName + "] ... ",
             .after = " \nThe new image will take effect after reboot.\n"},
            [&] { return mgmt_download_drive_firmware(driveId_, fileName.c_str(), force ? 1 : 0); });
}

void Port::examineImage(const std::string& fileName) {
  print() << "\nExamining firmware image for download to /c" << controller_->number() << "/"
          << name_ << " ... ";
  // A failed check sets the comparison to 0, so the report below takes its error branch.
  int comparison = 0;
  char current[kFirmwareTextBytes + 1] = {};
  char image[kFirmwareTextBytes + 1] = {};
  if (mgmt_check_drive_firmware_image(driveId_, fileName.c_str(), &comparison, current,
                                      sizeof current, image, sizeof image) != 0)
    comparison = 0;
  // strnlen keeps the read inside the buffer even if the call left no terminator.
  std::string imageText(image, strnlen(image, sizeof image));
  const char* said = imageComparisonText(comparison);
  if (said != nullptr) print() << said;
  // A comparison of 0 prints the management error and shows the image as "Not Reportable". A
  // nonzero code that has no text prints "version not known." instead.
  if (comparison == 0) {
    print() << '\n' << managementErrorText() << "\n\n";
    imageText = "Not Reportable                \n";
  } else if (said == nullptr) {
    print() << "version not known.\n";
  }
  char running[kFirmwareTextBytes + 1] = {};
  // Without the running version, no table is printed at all.
  if (mgmt_get_drive_firmware_version(driveId_, running, sizeof running) != 0) {
    print() << "Cannot get drive firmware version information.\n";
    return;
  }
  char model[kModelTextBytes] = {};
  const bool modelRead = mgmt_get_drive_model(driveId_, model, sizeof model) == 0;
  outputSink().tableHeader(kDriveImageTable);
  // If reading the model fails, the first two cells are still printed, padded by hand to the
  // column widths 20 and 23, with a message in place of the model.
  if (modelRead) {
    outputSink().tableRow(kDriveImageTable, {imageText, running, model});
    return;
  }
  print() << padText(imageText, 20) << padText(running, 23)
          << "Cannot get drive model information.\n\n";
}
