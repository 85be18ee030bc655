/*
 * Checks the firmware verdict for every table row and for codes just outside the table, and the
 * compatibility table's header and one row.
 */
#include "objects/controller/firmware_report.h"

#include <gtest/gtest.h>

namespace {

TEST(FirmwareReport, Verdicts) {
  // Each case gives both codes, the expected goOn and the full expected text, with its line ends.
  const struct {
    int api, driver;
    bool goOn;
    const char* text;
  } cases[] = {
      {1, 1, true,
       "Both API and Driver are compatible with the new firmware.\n"
       "Recommendation: proceed to update.\n\n"},
      {1, 2, true,
       "Both API and Driver are compatible with the new firmware.\n"
       "Recommendation: proceed to update.\n\n"},
      {1, 0, true,
       "Current driver is not compatible with the new firmware.  \n"
       "Recommendation: Update driver and then update the firmware.\n\n"},
      {0, 2, true,
       "Current management tools are not compatible with the new firmware.\n"
       "Recommendation: Update tools and then update the firmware.\n\n"},
      {0, 0, true,
       "Neither management tools nor drive are compatible with the new firmware.\n"
       "Recommendation: Update tools and driver and then update the firmware.\n\n"},
      {2, 1, false, "Failed firmware image compatibility check [API: 2, DRV: 1].\n"},
      {1, 3, false, "Failed firmware image compatibility check [API: 1, DRV: 3].\n"},
  };
  for (const auto& c : cases) {
    // goOn starts at the opposite of the expected value, so the check proves the function wrote
    // it.
    bool goOn = !c.goOn;
    // Streaming the codes names the failing case in the message.
    EXPECT_EQ(compatibilityVerdict({c.api, c.driver}, &goOn), c.text) << c.api << "/" << c.driver;
    EXPECT_EQ(goOn, c.goOn) << c.api << "/" << c.driver;
  }
}

TEST(FirmwareReport, Table) {
  // The header starts with an empty line, pads each title to its column width and ends with a rule
  // of 72 dashes.
  EXPECT_EQ(tableHeaderText(kFirmwareCompatibilityTable),
            "\nNew-Firmware        Current-Firmware    Current-Driver      Current-API \n" +
                std::string(72, '-') + "\n");
  EXPECT_EQ(tableRowText(kFirmwareCompatibilityTable,
                         {"FE9X 4.10.00.030", "FE9X 4.10.00.027", "3.26.02.018", "2.08.00.027"}),
            "FE9X 4.10.00.030    FE9X 4.10.00.027    3.26.02.018         2.08.00.027       \n");
}

}  // namespace
