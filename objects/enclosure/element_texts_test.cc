/*
 * Checks the element text functions against tables of codes and the texts they must give, one test
 * per element kind. Each table row is passed to its function and compared, so a new code is
 * covered by adding a row. Failed reads appear as std::nullopt rows.
 */
#include "objects/enclosure/element_texts.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// One input code, std::nullopt standing for a failed read, and the text it must produce.
struct Case {
  std::optional<int> code;
  const char* text;
};

TEST(ElementTexts, EnclosureStatusAndProtocol) {
  const Case statuses[] = {{0, "NOT-REPORTABLE"}, {1, "OK"}, {2, "FAIL"},
                           {3, "WARNING"},        {4, "-"},  {5, "NOT-INSTALLED"},
                           {6, "NOT-REPORTABLE"}, {7, "-"},  {std::nullopt, "UNKNOWN"}};
  for (const Case& c : statuses) EXPECT_EQ(enclosureStatusText(c.code), c.text);
  EXPECT_EQ(protocolText(0), "SAF-TE");
  EXPECT_EQ(protocolText(1), "SES");
  EXPECT_EQ(protocolText(2), "Unknown");
  EXPECT_EQ(protocolText(-1), "Unknown");
}

// The first alarm that sounds or fails decides. In {4, 1}, status 4 comes first, so the result is
// "ALARM-FAIL". In {3, 5, 4}, status 3 says nothing, so 5 decides and the result is
// "ALARM-ACTIVATED".
TEST(ElementTexts, AlarmsOverrideTheEnclosureStatus) {
  const struct {
    std::vector<int> alarms;
    std::optional<std::string> verdict;
  } cases[] = {
      {{}, std::nullopt},
      {{0, 3, 2}, std::nullopt},
      {{0, 1}, "ALARM-ACTIVATED"},
      {{5}, "ALARM-ACTIVATED"},
      {{4}, "ALARM-FAIL"},
      // The first alarm that says anything decides.
      {{4, 1}, "ALARM-FAIL"},
      {{3, 5, 4}, "ALARM-ACTIVATED"},
  };
  for (const auto& c : cases) EXPECT_EQ(alarmVerdict(c.alarms), c.verdict);
}

// Bit 0 clear wins over everything else, so 0x8 is "NO-DEVICE". With bit 0 set, bits are tried in
// the order 3, 1, 2: 0x7 is "EMPTY" although bit 2 is set, and 0x1 alone is "Unknown".
TEST(ElementTexts, SlotFlags) {
  const Case cases[] = {
      {std::nullopt, "-"}, {0, "NO-DEVICE"}, {0x8, "NO-DEVICE"}, {0x6, "NO-DEVICE"},
      {0x9, "OK"},         {0xF, "OK"},      {0x3, "EMPTY"},     {0x7, "EMPTY"},
      {0x5, "OCCUPIED"},   {0x1, "Unknown"},
  };
  // The streamed value labels a failure with the code, or -1 for a failed read.
  for (const Case& c : cases) EXPECT_EQ(slotStatusText(c.code), c.text) << c.code.value_or(-1);
}

TEST(ElementTexts, FanStatusStepAndState) {
  const Case statuses[] = {
      {0, "OK"}, {1, "FAIL"},        {2, "NOT-INSTALLED"}, {3, "OFF"}, {128, "NOT-REPORTABLE"},
      {4, "-"},  {std::nullopt, "-"}};
  for (const Case& c : statuses) EXPECT_EQ(fanStatusText(c.code), c.text);
  const Case steps[] = {{0, "0"}, {3, "3"}, {7, "7"}, {8, "N/A"}, {-1, "N/A"}, {std::nullopt, "-"}};
  for (const Case& c : steps) EXPECT_EQ(fanStepText(c.code), c.text);

  // The fan state compares texts, so a step of "N/A" with status "OK" still gives "ON". Only step
  // "0" with status "OFF" gives "OFF".
  const struct {
    const char* step;
    const char* status;
    const char* state;
  } states[] = {
      {"0", "OFF", "OFF"}, {"3", "OK", "ON"},   {"0", "OK", "-"}, {"3", "OFF", "-"},
      {"7", "FAIL", "-"},  {"N/A", "OK", "ON"}, {"-", "-", "-"},
  };
  for (const auto& c : states) EXPECT_EQ(fanStateText(c.step, c.status), c.state);
}

TEST(ElementTexts, TemperatureSensor) {
  const Case statuses[] = {
      {0, "OK"}, {1, "CRITICAL"}, {2, "NOT-INSTALLED"}, {128, "UNKNOWN"}, {3, "-"}};
  // Every row here has a code, so dereferencing it is defined.
  for (const Case& c : statuses) EXPECT_EQ(tempStatusText(*c.code), c.text);

  // Threshold bits are checked from 3 down to 0, and each match replaces the earlier one. 0xC
  // gives "OVER-WARNING", 0x9 gives "UNDER-WARNING", and 0x30 sets none of bits 0 to 3, so the
  // status text "OK" stands.
  const struct {
    int status;
    int thresholds;
    const char* text;
  } flagged[] = {
      {0, 0x0, "OK"},
      {0, 0x8, "OVER-FAILURE"},
      {0, 0x4, "OVER-WARNING"},
      {1, 0x2, "UNDER-FAILURE"},
      {0, 0x1, "UNDER-WARNING"},
      // Later flags in the order over failure .. under warning win.
      {1, 0xC, "OVER-WARNING"},
      {1, 0x9, "UNDER-WARNING"},
      {0, 0x30, "OK"},
  };
  for (const auto& c : flagged) EXPECT_EQ(tempStatusText(c.status, c.thresholds), c.text);

  // Fahrenheit is whole degrees: 40 gives 104 and 37 gives 98, not 98.6. A negative reading shows
  // "-", like a failed read.
  EXPECT_EQ(temperatureText(40, "OK"), "40C(104F)");
  EXPECT_EQ(temperatureText(0, "OK"), "0C(32F)");
  EXPECT_EQ(temperatureText(37, "OVER-WARNING"), "37C(98F)");
  EXPECT_EQ(temperatureText(40, "NOT-INSTALLED"), "-");
  EXPECT_EQ(temperatureText(std::nullopt, "OK"), "-");
  EXPECT_EQ(temperatureText(-1, "OK"), "-");
}

TEST(ElementTexts, PowerSupply) {
  const struct {
    int code;
    const char* status;
    const char* state;
  } statuses[] = {{0, "OK", "on"},   {1, "FAIL", "off"},    {2, "NOT-INSTALLED", "-"},
                  {3, "OFF", "off"}, {128, "UNKNOWN", "-"}, {9, "-", "-"}};
  // The fields are const char*, so EXPECT_STREQ compares the characters rather than the pointers.
  for (const auto& c : statuses) {
    EXPECT_STREQ(powerSupplyStatus(c.code).status, c.status);
    EXPECT_STREQ(powerSupplyStatus(c.code).state, c.state);
  }
  // Condition bits combine independently: 0x0A sets bits 1 and 3, so both texts appear. 0x40
  // matches no known bit and leaves both "OK".
  const struct {
    int condition;
    const char* voltage;
    const char* current;
  } conditions[] = {
      {0, "OK", "OK"},
      {2, "UNDER-VOLTAGE", "OK"},
      {4, "OVER-VOLTAGE", "OK"},
      {1, "OK", "OVER-CURRENT"},
      // The enclosure reports over current as bit 3; a supply with two
      // conditions shows both.
      {8, "OK", "OVER-CURRENT"},
      {0x0A, "UNDER-VOLTAGE", "OVER-CURRENT"},
      {0x40, "OK", "OK"},
  };
  for (const auto& c : conditions) {
    EXPECT_STREQ(powerSupplyCondition(c.condition).voltage, c.voltage) << c.condition;
    EXPECT_STREQ(powerSupplyCondition(c.condition).current, c.current) << c.condition;
  }
}

// Alarm statuses 3 and 5 share the texts of 0 and 1. An identify state is "On" only for 1.
TEST(ElementTexts, Alarm) {
  const Case statuses[] = {{0, "OK"},        {3, "OK"},   {1, "ACTIVATED"},
                           {5, "ACTIVATED"}, {4, "FAIL"}, {2, "NOT-INSTALLED"},
                           {6, "-"}};
  for (const Case& c : statuses) EXPECT_EQ(alarmStatusText(*c.code), c.text);
  EXPECT_EQ(alarmStateText(0), "OFF");
  EXPECT_EQ(alarmStateText(1), "ON");
  EXPECT_EQ(alarmStateText(2), "-");
  EXPECT_EQ(alarmAudibilityText(0), "UNMUTE");
  EXPECT_EQ(alarmAudibilityText(1), "MUTE");
  EXPECT_EQ(alarmAudibilityText(7), "-");
  EXPECT_EQ(identifyText(1), "On");
  EXPECT_EQ(identifyText(0), "Off");
  EXPECT_EQ(identifyText(2), "Off");
}

}  // namespace
