// "update" of an enclosure: expander (SEP) firmware from an image file.
#include <cstring>
#include <iterator>
#include <string>

#include "mgmt/operations.h"
#include "objects/action_runner.h"
#include "objects/capabilities.h"
#include "objects/enclosure/enclosure.h"
#include "objects/image_comparison.h"
#include "objects/mgmt_failure.h"
#include "objects/object_help.h"
#include "objects/output_helpers.h"
#include "objects/output_sink.h"
#include "objects/report_attribute.h"
#include "shell/management_error.h"
#include "shell/zt_exception.h"

namespace {

constexpr std::size_t kVendorTextBytes = 64;

}  // namespace

void Enclosure::updateCommand(std::istream& words) {
  // The rest of the line, spaces included, is passed whole to parseExpanderUpdate.
  const std::string rest(std::istreambuf_iterator<char>(words), {});
  const ExpanderUpdateRequest request = parseExpanderUpdate(rest);
  // Help is handled before the error and the capability check, so it is shown even on a controller
  // that cannot update expanders.
  if (request.help) return showObjectHelp("/cx", "update");
  if (request.error) throw ZT_Exception(*request.error);
  if (!caps().enclosure.expanderUpdate) throw ZT_Exception(CliError::kInvalidControllerOperation);
  // Without "force", the user sees the warning, the examined image and a prompt, and a refused
  // image or a declined prompt ends the command before any download. With "force" all of this is
  // skipped and 1 is passed to the download.
  if (!request.force) {
    print() << '\n' << kExpanderUpdateWarning;
    if (!examineImage(request)) return;
    if (!confirm("\nGiven the above compatibility information ...")) return;
  }
  runAction({.text = "\nDownloading the expander firmware from file [" + request.file + "] ... ",
             .after = " \nThe new image will take effect after reboot.\n"},
            [&] {
              return mgmt_download_expander_firmware(id_, request.sep, request.file.c_str(),
                                                     request.force ? 1 : 0);
            });
}

// Returns true when the image was compared and the current firmware of the SEP could be listed. It
// also returns true when the comparison code has no known text; it then prints "Version not
// known." and the caller goes on to the prompt.
bool Enclosure::examineImage(const ExpanderUpdateRequest& request) {
  print() << "\nExamining firmware image for download to /c" << controllerNumber_ << "/" << name_
            << " ... ";
  ExpanderImageCheck check{};
  const bool compared =
      mgmt_check_expander_image(id_, request.sep, request.file.c_str(), &check) == 0;
  // A refused image reads as comparison 0: its reason, and no new version.
  const int comparison = compared ? check.comparison : 0;
  // The version is read even when the check failed. The struct was zeroed, so it is empty then,
  // and the comparison-0 branch below replaces it.
  std::string newFirmware(check.image, strnlen(check.image, sizeof check.image));
  if (compared) printOutcome(Outcome::kDone);
  const char* said = imageComparisonText(comparison);
  if (said != nullptr) print() << said;
  if (comparison == 0) {
    print() << '\n' << managementErrorText() << "\n\n";
    newFirmware = "Not Reportable                \n";
  } else if (said == nullptr) {
    print() << "\nVersion not known.\n";
    return true;
  }
  SepFirmwareList list{};
  // The SEP must be below both the controller's count and the list's capacity before it can index
  // versions.
  const bool listed = mgmt_get_encl_sep_firmware_list(id_, &list) == 0 &&
                      static_cast<std::uint32_t>(request.sep) < list.count &&
                      static_cast<std::size_t>(request.sep) < kSepFirmwareEntries;
  if (listed) {
    const SepFirmware current =
        decodeSepFirmwareEntry(list.versions[request.sep], kSepFirmwareEntryBytes);
    char vendor[kVendorTextBytes] = {};
    // A failed vendor read shows "-" instead of ending the examination.
    const std::string vendorText = mgmt_get_encl_vendor(id_, vendor, sizeof vendor) == 0
                                       ? std::string(vendor, strnlen(vendor, sizeof vendor))
                                       : "-";
    outputSink().tableHeader(kExpanderImageTable);
    outputSink().tableRow(kExpanderImageTable,
                          expanderImageCells(request.sep, newFirmware, current.version, vendorText));
  }
  // A refused image has said why in the report; the update ends there.
  return compared && listed;
}
