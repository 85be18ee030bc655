/*
 * Keeps one row per architecture code in a constexpr table that is searched linearly. Fields a row
 * does not name keep their defaults from the header.
 */
#include "objects/enclosure/enclosure_capabilities.h"

namespace {

// Code 3 uses every default. Codes 8 and 10 enable the same features.
constexpr EnclosureCapabilities kRows[] = {
    {.architecture = 3},
    {.architecture = 4, .batteryUnit = true},
    {.architecture = 6, .helpTopic = "/ex", .batteryUnit = true},
    {.architecture = 7, .batteryUnit = true, .batteryVoltageReport = true},
    {.architecture = 8, .sesPathsWithController = true, .sepFirmwareList = true,
     .expanderUpdate = true, .batteryUnit = true, .batteryVoltageReport = true},
    {.architecture = 10, .sesPathsWithController = true, .sepFirmwareList = true,
     .expanderUpdate = true, .batteryUnit = true, .batteryVoltageReport = true},
};

}  // namespace

// Returns the first row with a matching code. A code absent from the table, such as 5 or 9, gives
// null.
const EnclosureCapabilities* findEnclosureCapabilities(int architecture) {
  for (const EnclosureCapabilities& row : kRows)
    if (row.architecture == architecture) return &row;
  return nullptr;
}
