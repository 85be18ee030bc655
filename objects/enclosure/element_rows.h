// The tables of the enclosure elements, each described once as columns,
// and the cells of a row as pure functions of the value texts
// (element_texts.h), so that the columns can be checked without an
// enclosure.
#pragma once

#include <string>
#include <vector>

#include "objects/report_table.h"

struct SlotRow {
  std::string name;  // slot3
  std::string status;
  std::string port;  // "/c0/p3" or "-"
  std::string identify;
};
extern const TableLayout kSlotTable;
std::vector<std::string> slotCells(const SlotRow& row);

struct FanRow {
  std::string name;  // fan1
  std::string status;
  std::string state;
  std::string step;
  std::string rpm;  // a number, or "N/A"
  std::string identify;
};
/// SES enclosures: status, state, speed step, RPM and identify.
extern const TableLayout kFanTable;
std::vector<std::string> fanCells(const FanRow& row);
/// SAF-TE enclosures report a fan's status only.
extern const TableLayout kSafteFanTable;
std::vector<std::string> safteFanCells(const FanRow& row);

struct TempSensorRow {
  std::string name;  // temp0
  std::string status;
  std::string temperature;  // "40C(104F)" or "-"
  std::string identify;
};
extern const TableLayout kTempSensorTable;
std::vector<std::string> tempSensorCells(const TempSensorRow& row);
/// Enclosures other than SES report the temperature only.
extern const TableLayout kPlainTempSensorTable;
std::vector<std::string> plainTempSensorCells(const TempSensorRow& row);

struct PowerSupplyRow {
  std::string name;  // pwrs0
  std::string status;
  std::string state;
  std::string voltage;
  std::string current;
  std::string identify;
};
extern const TableLayout kPowerSupplyTable;
std::vector<std::string> powerSupplyCells(const PowerSupplyRow& row);

struct AlarmRow {
  std::string name;  // alm0
  std::string status;
  std::string state;
  std::string audibility;
};
extern const TableLayout kAlarmTable;
/// State and audibility show only for an alarm whose status is "OK" or
/// "ACTIVATED"; otherwise both columns read "-".
std::vector<std::string> alarmCells(const AlarmRow& row);
/// Whether the alarm's state and audibility mean anything (and are read).
bool alarmReportsState(const std::string& status);
