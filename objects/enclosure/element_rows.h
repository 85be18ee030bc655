// The tables of the enclosure elements: headers and rows as pure functions
// of the value texts (element_texts.h), so that the columns can be checked
// without an enclosure.
#pragma once

#include <string>

struct SlotRow {
  std::string name;  // slot3
  std::string status;
  std::string port;  // "/c0/p3" or "-"
  std::string identify;
};
std::string slotTableHeader();
std::string formatSlotRow(const SlotRow& row);

struct FanRow {
  std::string name;  // fan1
  std::string status;
  std::string state;
  std::string step;
  std::string rpm;  // a number, or "N/A"
  std::string identify;
};
/// SES enclosures: status, state, speed step, RPM and identify.
std::string fanTableHeader();
std::string formatFanRow(const FanRow& row);
/// SAF-TE enclosures report a fan's status only.
std::string safteFanTableHeader();
std::string formatSafteFanRow(const FanRow& row);

struct TempSensorRow {
  std::string name;  // temp0
  std::string status;
  std::string temperature;  // "40C(104F)" or "-"
  std::string identify;
};
std::string tempSensorTableHeader();
std::string formatTempSensorRow(const TempSensorRow& row);
/// Enclosures other than SES report the temperature only.
std::string plainTempSensorTableHeader();
std::string formatPlainTempSensorRow(const TempSensorRow& row);

struct PowerSupplyRow {
  std::string name;  // pwrs0
  std::string status;
  std::string state;
  std::string voltage;
  std::string current;
  std::string identify;
};
std::string powerSupplyTableHeader();
std::string formatPowerSupplyRow(const PowerSupplyRow& row);

struct AlarmRow {
  std::string name;  // alm0
  std::string status;
  std::string state;
  std::string audibility;
};
std::string alarmTableHeader();
/// State and audibility show only for an alarm whose status is "OK" or
/// "ACTIVATED"; otherwise both columns read "-".
std::string formatAlarmRow(const AlarmRow& row);
/// Whether the alarm's state and audibility mean anything (and are read).
bool alarmReportsState(const std::string& status);
