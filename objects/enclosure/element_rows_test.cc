/*
 * Pins the exact header and row text of every element table: the leading newline, padded column
 * widths, the dash rule's length, cutting of wide text, and the alarm's dashes. A change to a
 * layout's widths or cell order breaks these strings.
 */
#include "objects/enclosure/element_rows.h"

#include <gtest/gtest.h>

namespace {

// Builds the dashed rule line, including its newline.
std::string dashes(std::size_t count) {
  return std::string(count, '-') + "\n";
}

TEST(ElementRows, Slot) {
  // The header's last heading is not padded, while row cells are padded to their full width, such
  // as "Off" followed by 11 blanks.
  EXPECT_EQ(tableHeaderText(kSlotTable), "\nSlot      Status          (V)Port       Identify\n" + dashes(50));
  EXPECT_EQ(tableRowText(kSlotTable, slotCells({"slot3", "OK", "/c0/p3", "Off"})),
            "slot3     OK              /c0/p3        Off           \n");
  EXPECT_EQ(tableRowText(kSlotTable, slotCells({"slot10", "NO-DEVICE", "-", "N/A"})),
            "slot10    NO-DEVICE       -             N/A           \n");
  // A text as wide as its column is cut to leave one blank.
  EXPECT_EQ(tableRowText(kSlotTable, slotCells({"slot1234567", "OK", "-", "On"})).substr(0, 10), "slot12345 ");
}

TEST(ElementRows, Fan) {
  EXPECT_EQ(tableHeaderText(kFanTable),
            "\n                                    ---Speed--- \n"
            "Fan         Status          State   Step   RPM     Identify\n" +
                dashes(60));
  // "4200    " fills its 8-wide column exactly. Cutting it to 7 characters plus a blank gives the
  // same text.
  EXPECT_EQ(tableRowText(kFanTable, fanCells({"fan1", "OK", "ON", "3", "4200    ", "N/A"})),
            "fan1        OK              ON      3      4200    N/A     \n");
  EXPECT_EQ(tableRowText(kFanTable, fanCells({"fan0", "OFF", "OFF", "0", "N/A", "-"})),
            "fan0        OFF             OFF     0      N/A     -       \n");
  // The SAF-TE table uses a 24-dash rule and has only two cells.
  EXPECT_EQ(tableHeaderText(kSafteFanTable), "\nFan       Status          \n------------------------\n");
  EXPECT_EQ(tableRowText(kSafteFanTable, safteFanCells({"fan2", "FAIL"})), "fan2      FAIL            \n");
}

TEST(ElementRows, TempSensor) {
  EXPECT_EQ(tableHeaderText(kTempSensorTable),
            "\nTempSensor    Status         Temperature     Identify \n" + dashes(56));
  EXPECT_EQ(tableRowText(kTempSensorTable, tempSensorCells({"temp0", "OK", "40C(104F)", "N/A"})),
            "temp0         OK             40C(104F)       N/A             \n");
  EXPECT_EQ(tableHeaderText(kPlainTempSensorTable), "\nTempSensor       Temperature \n" + dashes(30));
  // The status and identify given here are ignored by plainTempSensorCells.
  EXPECT_EQ(tableRowText(kPlainTempSensorTable, plainTempSensorCells({"temp1", "OK", "25C(77F)", ""})),
            "temp1            25C(77F)   \n");
}

TEST(ElementRows, PowerSupply) {
  EXPECT_EQ(
      tableHeaderText(kPowerSupplyTable),
      "\nPowerSupply  Status         State  Voltage        Current        Identify\n" + dashes(75));
  // The power supply columns are 13, 15, 7, 15, 15 and 8 wide under a 75-dash rule.
  EXPECT_EQ(tableRowText(kPowerSupplyTable, powerSupplyCells({"pwrs0", "OK", "on", "UNDER-VOLTAGE", "OK", "N/A"})),
            "pwrs0        OK             on     UNDER-VOLTAGE  OK             N/A     \n");
}

// FAIL and NOT-INSTALLED rows show dashes even when a state is supplied.
TEST(ElementRows, AlarmShowsStateOnlyWhenItMeansSomething) {
  EXPECT_EQ(tableHeaderText(kAlarmTable), "\nAlarm     Status          State     Audibility\n" + dashes(48));
  const struct {
    AlarmRow row;
    const char* line;
  } cases[] = {
      {{"alm0", "OK", "OFF", "UNMUTE"}, "alm0      OK              OFF       UNMUTE       \n"},
      {{"alm1", "ACTIVATED", "ON", "MUTE"}, "alm1      ACTIVATED       ON        MUTE         \n"},
      {{"alm2", "FAIL", "ON", "MUTE"}, "alm2      FAIL            -         -            \n"},
      {{"alm3", "NOT-INSTALLED", "", ""}, "alm3      NOT-INSTALLED   -         -            \n"},
  };
  for (const auto& c : cases) EXPECT_EQ(tableRowText(kAlarmTable, alarmCells(c.row)), c.line);
}

}  // namespace
