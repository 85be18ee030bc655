/*
 * Checks the battery value texts over their listed codes and one past them, and the table's header
 * and a row with and without a battery pack.
 */
#include "objects/enclosure/battery_table.h"

#include <gtest/gtest.h>

namespace {

TEST(BatteryTable, ValueTexts) {
  EXPECT_EQ(batteryReadyText(0), "No");
  EXPECT_EQ(batteryReadyText(8), "Yes");
  EXPECT_EQ(batteryReadyText(1), "Unknown");
  const char* statuses[] = {"OK",    "-",     "NoBattery", "Testing", "Charging",
                            "Fault", "Error", "WeakBat",   "Failed",  "Unknown"};
  // Status 9 is one past the table, so the tenth expected text is the fallback.
  for (int status = 0; status <= 9; ++status) EXPECT_EQ(batteryStatusText(status), statuses[status]);
  EXPECT_EQ(batteryStatusText(-1), "Unknown");
  const char* levels[] = {"Unknown", "OK", "Low", "High", "TooLow", "TooHigh", "-"};
  // Levels start at -1, so level + 1 indexes the array. Level 5 lies past the table and gives "-".
  for (int level = -1; level <= 5; ++level) EXPECT_EQ(batteryLevelText(level), levels[level + 1]);
  EXPECT_EQ(batteryLevelText(std::nullopt), "-");
}

TEST(BatteryTable, RowWithAndWithoutPack) {
  const std::string head = tableHeaderText(kBatteryTable);
  EXPECT_EQ(head,
      "\nName  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest\n" +
      std::string(75, '-') + "\n");
  BatteryTableRow row{"On", "Yes", true, "OK", "OK", "OK", "255", "12-Mar-2026"};
  EXPECT_EQ(tableRowText(kBatteryTable, batteryCells(row)),
            "bbu   On           Yes       OK        OK       OK       255    12-Mar-2026  \n");
  // Clearing the pack flag leaves status, voltage and the other values set, which shows
  // batteryCells ignores them without a pack.
  row.packInstalled = false;
  row.ready = "No";
  EXPECT_EQ(tableRowText(kBatteryTable, batteryCells(row)),
            "bbu   On           No        NoBattery -        -        -      -            \n");
}

}  // namespace
