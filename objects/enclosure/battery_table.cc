/*
 * Turns battery values read from the controller into display texts and builds the cells of the
 * one-row battery table. Status and level texts come from small code tables searched in order,
 * with a fallback for codes not listed. batteryCells puts placeholders in the cells that need a
 * pack when none is installed.
 */
#include "objects/enclosure/battery_table.h"


namespace {

struct CodeText {
  int code;
  const char* text;
};

// Holds codes 0 to 8 in order; any other status, such as 9 or -1, falls back to "Unknown".
const CodeText kStatuses[] = {{0, "OK"},       {1, "-"},      {2, "NoBattery"},
                              {3, "Testing"},  {4, "Charging"}, {5, "Fault"},
                              {6, "Error"},    {7, "WeakBat"}, {8, "Failed"}};
// Level -1 is a listed "Unknown", unlike the "-" fallback for an unlisted code such as 5 or for a
// failed read.
const CodeText kLevels[] = {{-1, "Unknown"}, {0, "OK"},     {1, "Low"},
                            {2, "High"},     {3, "TooLow"}, {4, "TooHigh"}};

// A linear scan where the first matching row wins. N comes from the array, so the tables need no
// end marker.
template <std::size_t N>
std::string lookUp(const CodeText (&table)[N], int code, const char* otherwise) {
  for (const CodeText& row : table)
    if (row.code == code) return row.text;
  return otherwise;
}

}  // namespace

std::string batteryReadyText(int ready) {
  if (ready == 0) return "No";
  if (ready == 8) return "Yes";
  return "Unknown";
}

std::string batteryStatusText(int status) {
  return lookUp(kStatuses, status, "Unknown");
}

std::string batteryLevelText(std::optional<int> level) {
  return level ? lookUp(kLevels, *level, "-") : "-";
}

const TableLayout kBatteryTable = TableLayout{{{"Name", 6},
                                               Column{"OnlineState", 13}.as(ValueKind::kFlagText),
                                               Column{"BBUReady", 10}.as(ValueKind::kFlagText),
                                               Column{"Status", 10}.as(ValueKind::kStatus),
                                               Column{"Volt", 9}.as(ValueKind::kStatus),
                                               Column{"Temp", 9}.as(ValueKind::kStatus),
                                               Column{"Hours", 7}.as(ValueKind::kNumber),
                                               Column{"LastCapTest", 13}.as(ValueKind::kDate)},
                                              75,
                                              true,
                                              Overflow::kCut}
                                      .named("batteries");

std::vector<std::string> batteryCells(const BatteryTableRow& row) {
  // The name cell is always "bbu". Without a pack, only the online state and ready value stay
  // real: status becomes "NoBattery" and the four cells after it "-".
  if (!row.packInstalled) return {"bbu", row.onlineState, row.ready, "NoBattery", "-", "-", "-", "-"};
  return {"bbu",          row.onlineState, row.ready, row.status, row.voltage, row.temperature,
          row.hours, row.lastCapacityTest};
}
