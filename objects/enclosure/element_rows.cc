#include "objects/enclosure/element_rows.h"

#include <cstddef>
#include <initializer_list>
#include <utility>

#include "objects/output_helpers.h"

namespace {

/// Each column padded to its width, then the end of the line.
std::string columns(std::initializer_list<std::pair<const std::string&, std::size_t>> cells) {
  std::string line;
  for (const auto& [text, width] : cells) line += padText(text, width);
  return line + "\n";
}

std::string dashes(std::size_t count) {
  return std::string(count, '-') + "\n";
}

}  // namespace

std::string slotTableHeader() {
  return "\nSlot      Status          (V)Port       Identify\n" + dashes(50);
}

std::string formatSlotRow(const SlotRow& row) {
  return columns({{row.name, 10}, {row.status, 16}, {row.port, 14}, {row.identify, 14}});
}

std::string fanTableHeader() {
  return std::string("\n") + "                                    ---Speed--- \n" +
         "Fan         Status          State   Step   RPM     Identify\n" + dashes(60);
}

std::string formatFanRow(const FanRow& row) {
  return columns({{row.name, 12},
                  {row.status, 16},
                  {row.state, 8},
                  {row.step, 7},
                  {row.rpm, 8},
                  {row.identify, 8}});
}

std::string safteFanTableHeader() {
  return "\n" + padText("Fan", 10) + padText("Status", 16) + "\n" + "------------------------\n";
}

std::string formatSafteFanRow(const FanRow& row) {
  return columns({{row.name, 10}, {row.status, 16}});
}

std::string tempSensorTableHeader() {
  return "\nTempSensor    Status         Temperature     Identify \n" + dashes(56);
}

std::string formatTempSensorRow(const TempSensorRow& row) {
  return columns({{row.name, 14}, {row.status, 15}, {row.temperature, 16}, {row.identify, 16}});
}

std::string plainTempSensorTableHeader() {
  return "\nTempSensor       Temperature \n" + dashes(30);
}

std::string formatPlainTempSensorRow(const TempSensorRow& row) {
  return columns({{row.name, 17}, {row.temperature, 11}});
}

std::string powerSupplyTableHeader() {
  return "\nPowerSupply  Status         State  Voltage        Current        Identify\n" +
         dashes(75);
}

std::string formatPowerSupplyRow(const PowerSupplyRow& row) {
  return columns({{row.name, 13},
                  {row.status, 15},
                  {row.state, 7},
                  {row.voltage, 15},
                  {row.current, 15},
                  {row.identify, 8}});
}

std::string alarmTableHeader() {
  return "\nAlarm     Status          State     Audibility\n" + dashes(48);
}

bool alarmReportsState(const std::string& status) {
  return status == "OK" || status == "ACTIVATED";
}

std::string formatAlarmRow(const AlarmRow& row) {
  static const std::string kNone = "-";
  const bool known = alarmReportsState(row.status);
  return columns({{row.name, 10},
                  {row.status, 16},
                  {known ? row.state : kNone, 10},
                  {known ? row.audibility : kNone, 13}});
}
