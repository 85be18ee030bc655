// The battery unit's one-row table and the texts of its values, as pure
// functions of values read from the controller.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "objects/report_table.h"

/// "No", "Yes" or "Unknown" from the ready value (0, 8, other).
std::string batteryReadyText(int ready);
/// "OK", "Testing", "Charging", "WeakBat", ... from the status value.
std::string batteryStatusText(int status);
/// Voltage and temperature status: "OK", "Low", "High", "TooLow", "TooHigh",
/// "Unknown"; "-" for another value or a failed read (std::nullopt).
std::string batteryLevelText(std::optional<int> level);

/// One row of the battery table.
struct BatteryTableRow {
  std::string onlineState;
  std::string ready;
  bool packInstalled = false;
  std::string status;
  std::string voltage;
  std::string temperature;
  std::string hours;
  std::string lastCapacityTest;
};

extern const TableLayout kBatteryTable;
/// The row's cells; without a battery pack "NoBattery" and "-" stand for the
/// values that need one.
std::vector<std::string> batteryCells(const BatteryTableRow& row);
