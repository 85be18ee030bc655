#include "objects/enclosure/element_rows.h"

const TableLayout kSlotTable{
    {{"Slot", 10}, Column{"Status", 16}.as(ValueKind::kStatus), {"(V)Port", 14}, {"Identify", 14}},
    50,
    true,
    Overflow::kCut};

std::vector<std::string> slotCells(const SlotRow& row) {
  return {row.name, row.status, row.port, row.identify};
}

const TableLayout kFanTable{{{"Fan", 12},
                             Column{"Status", 16}.as(ValueKind::kStatus),
                             {"State", 8},
                             Column{"Step", 7}.as(ValueKind::kNumber),
                             Column{"RPM", 8}.as(ValueKind::kNumber),
                             {"Identify", 8}},
                            60,
                            true,
                            Overflow::kCut,
                            "                                    ---Speed--- "};

std::vector<std::string> fanCells(const FanRow& row) {
  return {row.name, row.status, row.state, row.step, row.rpm, row.identify};
}

const TableLayout kSafteFanTable{
    {{"Fan", 10}, Column{"Status          ", 16}.as(ValueKind::kStatus)}, 24, true, Overflow::kCut};

std::vector<std::string> safteFanCells(const FanRow& row) {
  return {row.name, row.status};
}

const TableLayout kTempSensorTable{{{"TempSensor", 14},
                                    Column{"Status", 15}.as(ValueKind::kStatus),
                                    {"Temperature", 16},
                                    {"Identify ", 16}},
                                   56,
                                   true,
                                   Overflow::kCut};

std::vector<std::string> tempSensorCells(const TempSensorRow& row) {
  return {row.name, row.status, row.temperature, row.identify};
}

const TableLayout kPlainTempSensorTable{
    {{"TempSensor", 17}, {"Temperature ", 11}}, 30, true, Overflow::kCut};

std::vector<std::string> plainTempSensorCells(const TempSensorRow& row) {
  return {row.name, row.temperature};
}

const TableLayout kPowerSupplyTable{{{"PowerSupply", 13},
                                     Column{"Status", 15}.as(ValueKind::kStatus),
                                     {"State", 7},
                                     {"Voltage", 15},
                                     {"Current", 15},
                                     {"Identify", 8}},
                                    75,
                                    true,
                                    Overflow::kCut};

std::vector<std::string> powerSupplyCells(const PowerSupplyRow& row) {
  return {row.name, row.status, row.state, row.voltage, row.current, row.identify};
}

const TableLayout kAlarmTable{
    {{"Alarm", 10}, Column{"Status", 16}.as(ValueKind::kStatus), {"State", 10}, {"Audibility", 13}},
    48,
    true,
    Overflow::kCut};

bool alarmReportsState(const std::string& status) {
  return status == "OK" || status == "ACTIVATED";
}

std::vector<std::string> alarmCells(const AlarmRow& row) {
  const bool known = alarmReportsState(row.status);
  return {row.name, row.status, known ? row.state : "-", known ? row.audibility : "-"};
}
