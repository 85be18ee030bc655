/*
 * Describes each element table once as a TableLayout and pairs it with a function that turns a row
 * struct into cells. A layout gives its columns with widths and value kinds, the length of the
 * dashed rule under the header, an overflow rule, an optional line above the header and a table
 * name. Each cell function must return exactly one cell per column, in column order. The alarm
 * function is the only one that changes values; the others copy fields.
 */
#include "objects/enclosure/element_rows.h"

// The rule is 50 dashes even though the columns add up to 54. Overflow::kCut trims a text that
// fills its column so that one blank remains.
const TableLayout kSlotTable = TableLayout{{{"Slot", 10},
                                            Column{"Status", 16}.as(ValueKind::kStatus),
                                            Column{"(V)Port", 14}.refersTo("port"),
                                            Column{"Identify", 14}.as(ValueKind::kFlagText)},
                                           50,
                                           true,
                                           Overflow::kCut}
                                   .named("enclosure_slots");

std::vector<std::string> slotCells(const SlotRow& row) {
  return {row.name, row.status, row.port, row.identify};
}

// The extra header line places "---Speed---" after 36 blanks, which is the start of the Step
// column (12 + 16 + 8), so it spans Step and RPM.
const TableLayout kFanTable = TableLayout{{{"Fan", 12},
                                           Column{"Status", 16}.as(ValueKind::kStatus),
                                           Column{"State", 8}.as(ValueKind::kFlagText),
                                           Column{"Step", 7}.as(ValueKind::kNumber),
                                           Column{"RPM", 8}.as(ValueKind::kNumber),
                                           Column{"Identify", 8}.as(ValueKind::kFlagText)},
                                          60,
                                          true,
                                          Overflow::kCut,
                                          "                                    ---Speed--- "}
                                  .named("enclosure_fans");

// Cell order must follow the columns: name, status, state, step, rpm, identify.
std::vector<std::string> fanCells(const FanRow& row) {
  return {row.name, row.status, row.state, row.step, row.rpm, row.identify};
}

// Shares the name "enclosure_fans" with kFanTable. The trailing blanks in the Status heading are
// part of the header text.
const TableLayout kSafteFanTable =
    TableLayout{{{"Fan", 10}, Column{"Status          ", 16}.as(ValueKind::kStatus)},
                24,
                true,
                Overflow::kCut}
        .named("enclosure_fans");

std::vector<std::string> safteFanCells(const FanRow& row) {
  return {row.name, row.status};
}

// The Identify heading carries a trailing blank, and its column is 16 wide.
const TableLayout kTempSensorTable =
    TableLayout{{{"TempSensor", 14},
                 Column{"Status", 15}.as(ValueKind::kStatus),
                 Column{"Temperature", 16}.as(ValueKind::kTemperature),
                 Column{"Identify ", 16}.as(ValueKind::kFlagText)},
                56,
                true,
                Overflow::kCut}
        .named("enclosure_temperature_sensors");

std::vector<std::string> tempSensorCells(const TempSensorRow& row) {
  return {row.name, row.status, row.temperature, row.identify};
}

// Shares its table name with kTempSensorTable. The heading "Temperature " is 12 characters, but
// cells are padded to 11.
const TableLayout kPlainTempSensorTable =
    TableLayout{{{"TempSensor", 17}, Column{"Temperature ", 11}.as(ValueKind::kTemperature)},
                30,
                true,
                Overflow::kCut}
        .named("enclosure_temperature_sensors");

// Status and identify are dropped, so only two cells match the two columns.
std::vector<std::string> plainTempSensorCells(const TempSensorRow& row) {
  return {row.name, row.temperature};
}

// Voltage and Current take no value kind; they hold condition texts such as "UNDER-VOLTAGE".
const TableLayout kPowerSupplyTable = TableLayout{{{"PowerSupply", 13},
                                                   Column{"Status", 15}.as(ValueKind::kStatus),
                                                   Column{"State", 7}.as(ValueKind::kFlagText),
                                                   {"Voltage", 15},
                                                   {"Current", 15},
                                                   Column{"Identify", 8}.as(ValueKind::kFlagText)},
                                                  75,
                                                  true,
                                                  Overflow::kCut}
                                          .named("enclosure_power_supplies");

std::vector<std::string> powerSupplyCells(const PowerSupplyRow& row) {
  return {row.name, row.status, row.state, row.voltage, row.current, row.identify};
}

const TableLayout kAlarmTable = TableLayout{{{"Alarm", 10},
                                             Column{"Status", 16}.as(ValueKind::kStatus),
                                             Column{"State", 10}.as(ValueKind::kFlagText),
                                             {"Audibility", 13}},
                                            48,
                                            true,
                                            Overflow::kCut}
                                    .named("enclosure_alarms");

// Only an exact "OK" or "ACTIVATED" counts. Any other status, including an empty one, does not.
bool alarmReportsState(const std::string& status) {
  return status == "OK" || status == "ACTIVATED";
}

std::vector<std::string> alarmCells(const AlarmRow& row) {
  const bool known = alarmReportsState(row.status);
  // Example: status "FAIL" with state "ON" gives the cells name, "FAIL", "-", "-".
  return {row.name, row.status, known ? row.state : "-", known ? row.audibility : "-"};
}
