/*
 * Checks the event decoders against hand-built driver events. eventWith lays out the parameter
 * data as parameter, NUL, description, NUL. Each test passes one event through
 * decodeControllerEvent or decodeLegacyEvent and compares the texts, the length bytes and the
 * copied fields.
 */
#include "mgmt/event_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace zt {
namespace {

ControllerEvent eventWith(uint32_t sequence, uint16_t code, const std::string& parameter,
                          const std::string& description) {
  ControllerEvent event{};
  event.sequence = sequence;
  event.timeStamp = 1000;
  event.code = code;
  event.severity = 2;
  event.retrieved = 1;
  event.repeatCount = 3;
  const std::string data = parameter + '\0' + description + '\0';
  // The copy is capped at the field size, so an over-long pair is cut rather than written past the
  // field.
  std::memcpy(event.parameterData, data.data(), std::min(data.size(), sizeof event.parameterData));
  return event;
}

TEST(EventRecord, CommandQueueEventsJoinDescriptionAndParameter) {
  const struct {
    std::string parameter, description, message;
  } cases[] = {
      {"port=1", "Drive removed", "Drive removed: port=1"},
      {"", "Drive removed", "Drive removed"},
      {"unit=0", "", "(0x04:0x0001): Controller reset occurred: unit=0"},
      {"", "", "(0x04:0x0001): Controller reset occurred"},
  };
  for (const auto& c : cases) {
    const EventRecord record =
        decodeControllerEvent(eventWith(7, 1, c.parameter, c.description), 0);
    EXPECT_STREQ(record.message, c.message.c_str());
    EXPECT_EQ(record.messageLength, c.message.size());
    EXPECT_STREQ(record.parameter, c.parameter.c_str());
    EXPECT_EQ(record.parameterLength, c.parameter.size());
    EXPECT_EQ(record.sequence, 7u);
    EXPECT_EQ(record.severity, 2);
    EXPECT_EQ(record.retrieved, 1);
    EXPECT_EQ(record.repeatCount, 3);
  }
}

TEST(EventRecord, AnEmptyEventMeansNoMoreEvents) {
  // The 3600-second offset must not shift the zero time stamp of an empty event.
  const EventRecord record = decodeControllerEvent(ControllerEvent{}, 3600);
  EXPECT_EQ(record.sequence, 0u);
  EXPECT_EQ(record.timeStamp, 0u);
  EXPECT_STREQ(record.message, "(0x04:0x0000): AEN queue empty");
}

TEST(EventRecord, VirtualMachineControllersGetTheLocalOffset) {
  EXPECT_EQ(decodeControllerEvent(eventWith(1, 1, "", "x"), 7200).timeStamp, 8200u);
  // A negative offset subtracts: 1000 − 600 = 400.
  EXPECT_EQ(decodeControllerEvent(eventWith(1, 1, "", "x"), -600).timeStamp, 400u);
}

TEST(EventRecord, UnterminatedParameterDataStaysInside) {
  ControllerEvent event{};
  event.sequence = 1;
  // The field holds no NUL at all. The parameter must be cut to 97 characters, and the message
  // must stay inside its 256-byte buffer.
  std::memset(event.parameterData, 'p', sizeof event.parameterData);
  const EventRecord record = decodeControllerEvent(event, 0);
  EXPECT_EQ(record.parameterLength, kEventParameterTextBytes - 1);
  EXPECT_EQ(std::strlen(record.parameter), kEventParameterTextBytes - 1);
  EXPECT_LT(std::strlen(record.message), kEventMessageBytes);
}

TEST(EventRecord, LegacyEventsTakeSeverityAndParameterFromTheirTable) {
  // 0x0302 splits into code 0x02 in the low byte and parameter 3 in the high byte, which is
  // appended after the table line's '#'.
  const EventRecord degraded = decodeLegacyEvent(0x0302);
  EXPECT_EQ(degraded.severity, 1);
  EXPECT_EQ(degraded.code, 2);
  EXPECT_STREQ(degraded.message, "(0x0F:0x0002): Unit degraded: Unit #3");
  EXPECT_STREQ(degraded.parameter, "3");
  EXPECT_EQ(degraded.parameterLength, 1);
  EXPECT_EQ(degraded.sequence, 0u);
  EXPECT_EQ(degraded.timeStamp, 0u);
  const EventRecord noParameter = decodeLegacyEvent(0x0501);
  EXPECT_STREQ(noParameter.parameter, "");
  EXPECT_EQ(noParameter.messageLength, std::strlen(noParameter.message));
}

}  // namespace
}  // namespace zt
