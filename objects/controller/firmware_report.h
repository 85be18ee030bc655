// The texts of a controller firmware update: the warning before it, the
// compatibility table and the verdict on the examined image.
#pragma once

#include <string>
#include <vector>

#include "objects/report_table.h"

struct FirmwareImageCheckView {
  int api;     ///< the interface's verdict: 1 compatible, 0 not
  int driver;  ///< the driver's verdict: 1 or 2 compatible, 0 not
};

/// Printed once before the first controller's report.
extern const char* const kFirmwareUpdateWarning;

/// New firmware, current firmware, current driver, current interface.
extern const TableLayout kFirmwareCompatibilityTable;

/// The verdict lines on an examined image (each pair ending in an empty
/// line), and whether the update goes on to ask the user. An unexpected
/// pair of codes gives the line that says so and ends the update.
std::string compatibilityVerdict(const FirmwareImageCheckView& codes, bool* goOn);
