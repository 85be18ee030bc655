#include "objects/enclosure/battery_table.h"

#include "objects/output_helpers.h"

namespace {

struct CodeText {
  int code;
  const char* text;
};

const CodeText kStatuses[] = {{0, "OK"},       {1, "-"},      {2, "NoBattery"},
                              {3, "Testing"},  {4, "Charging"}, {5, "Fault"},
                              {6, "Error"},    {7, "WeakBat"}, {8, "Failed"}};
const CodeText kLevels[] = {{-1, "Unknown"}, {0, "OK"},     {1, "Low"},
                            {2, "High"},     {3, "TooLow"}, {4, "TooHigh"}};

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

std::string formatBatteryTable(const BatteryTableRow& row) {
  std::string text = "\nName  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest\n" +
                     std::string(75, '-') + "\n";
  text += padText("bbu", 6) + padText(row.onlineState, 13) + padText(row.ready, 10);
  if (row.packInstalled)
    text += padText(row.status, 10) + padText(row.voltage, 9) + padText(row.temperature, 9) +
            padText(row.hours, 7) + padText(row.lastCapacityTest, 13);
  else
    text += padText("NoBattery", 10) + padText("-", 9) + padText("-", 9) + padText("-", 7) +
            padText("-", 13);
  return text + "\n";
}
