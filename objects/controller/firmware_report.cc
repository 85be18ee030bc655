/*
 * Holds the fixed texts of a controller firmware update and turns the interface's two
 * compatibility codes into a verdict. compatibilityVerdict looks the pair up in a four-row table
 * and, through goOn, tells the caller whether the update can go on to ask the user.
 */
#include "objects/controller/firmware_report.h"

namespace {

struct VerdictRow {
  int api;
  bool driverCompatible;
  /// With the line end that follows it.
  const char* finding;
  const char* recommendation;
};

const VerdictRow kVerdicts[] = {
    {1, true, "Both API and Driver are compatible with the new firmware.\n",
     "Recommendation: proceed to update."},
    {1, false, "Current driver is not compatible with the new firmware.  \n",
     "Recommendation: Update driver and then update the firmware."},
    {0, true, "Current management tools are not compatible with the new firmware.\n",
     "Recommendation: Update tools and then update the firmware."},
    {0, false, "Neither management tools nor drive are compatible with the new firmware.\n",
     "Recommendation: Update tools and driver and then update the firmware."},
};

}  // namespace

const char* const kFirmwareUpdateWarning =
    "\n"
    "Warning: Updating the firmware can render the device driver and/or\n"
    "management tools incompatible. Before you update the firmware,\n"
    "it is recommended that you:\n\n"
    "1) Back up your data.\n\n"
    "2) Make sure you have a copy of the current firmware image so that\n"
    "you can roll back, if necessary.\n\n"
    "3) Close all applications.\n";

const TableLayout kFirmwareCompatibilityTable = TableLayout{{{"New-Firmware", 20},
                                                             {"Current-Firmware", 20},
                                                             {"Current-Driver", 20},
                                                             {"Current-API ", 18}},
                                                            72,
                                                            true,
                                                            Overflow::kCut}
                                                    .named("firmware_compatibility");

std::string compatibilityVerdict(const FirmwareImageCheckView& codes, bool* goOn) {
  // Only driver codes 0 to 2 can match a row, so 3 or -1 give the failure line even with a valid
  // API code.
  const bool driverKnown = codes.driver >= 0 && codes.driver <= 2;
  for (const VerdictRow& row : kVerdicts) {
    // A row needs the exact API code, so only 0 or 1 can match, and the driver's zero or nonzero
    // split. For example, API 1 with driver 2 picks the first row because 2 is nonzero.
    if (!driverKnown || row.api != codes.api || row.driverCompatible != (codes.driver != 0))
      continue;
    *goOn = true;
    // goOn is true for all four rows, the incompatible ones included, since each still ends in a
    // recommendation.
    return std::string(row.finding) + row.recommendation + "\n\n";
  }
  *goOn = false;
  // For example, API 2 with driver 1 gives one line ending "[API: 2, DRV: 1]." with a single line
  // end, and goOn false.
  return "Failed firmware image compatibility check [API: " + std::to_string(codes.api) +
         ", DRV: " + std::to_string(codes.driver) + "].\n";
}
