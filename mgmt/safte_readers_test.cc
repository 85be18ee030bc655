/*
 * Exercises the SAF-TE decoders with hand-built buffers. A configuration is parsed and its counts
 * and offsets are compared. A table pairs each index check and index with the expected error.
 * Temperatures are covered in both units. Slot status and identify bytes, and the two command
 * builders, are then compared byte by byte.
 */
#include "mgmt/safte_readers.h"

#include <gtest/gtest.h>

#include <vector>

namespace zt {
namespace {

TEST(SafteReaders, ConfigurationCountsAndStatusOffsets) {
  // Fans 3, supplies 2, slots 12, door lock 1, sensors 4, alarm 7, and 0x80 sets Celsius. Alarm 7
  // still counts as one element.
  const uint8_t buffer0[64] = {3, 2, 12, 1, 4, 7, 0x80};
  const SafteConfiguration c = parseSafteConfiguration(buffer0);
  const struct {
    ElementKind kind;
    int count;
  } counts[] = {
      {kKindFan, 3},  {kKindPowerSupply, 2}, {kKindSlot, 12}, {kKindTemperatureSensor, 4},
      {kKindDoorLock, 1}, {kKindAlarm, 1},  // present or not
      {kKindEnclosure, 0},
  };
  // kKindEnclosure falls to the default case and gives 0.
  for (const auto& e : counts) EXPECT_EQ(safteElementCount(c, e.kind), e.count) << e.kind;
  EXPECT_TRUE(c.celsius);
  EXPECT_EQ(safteFanOffset(c, 2), 2u);
  EXPECT_EQ(safteSlotIdOffset(c, 0), 5u);
  // 3 fans + 2 supplies + 12 slots = 17.
  EXPECT_EQ(safteDoorLockOffset(c), 17u);
  EXPECT_EQ(safteAlarmOffset(c), 18u);
  // Door lock 17, plus 2, plus sensor 3 gives 22.
  EXPECT_EQ(safteTemperatureOffset(c, 3), 22u);
}

TEST(SafteReaders, IndexChecks) {
  // 20 fans, 130 slots and 40 sensors all exceed the limits 16, 128 and 32, so those limits
  // decide. The door lock byte is 0, and the alarm byte is 2.
  const uint8_t buffer0[64] = {20, 1, 130, 0, 40, 2, 0};
  const SafteConfiguration c = parseSafteConfiguration(buffer0);
  const struct {
    uint32_t (*check)(const SafteConfiguration&, int);
    int index;
    uint32_t error;
  } cases[] = {
      {checkSafteFan, 15, 0},     {checkSafteFan, 16, 0x61},  // at most 15 even with 20 fans
      {checkSafteFan, -1, 0x61},  {checkSafteAlarm, 1, 0},    {checkSafteAlarm, 2, 0x63},
      {checkSafteDoorLock, 0, 0x62},  // no door lock
      {checkSafteTemperatureSensor, 31, 0},
      {checkSafteTemperatureSensor, 32, 0x6F},
      {checkSafteSlot, 127, 0},   {checkSafteSlot, 128, 0x64}, {checkSafteSlot, 255, 0x64},
  };
  for (const auto& c2 : cases) EXPECT_EQ(c2.check(c, c2.index), c2.error) << c2.index;
  const uint8_t few[64] = {1, 1, 4, 1, 1, 1, 0};
  // Here the count decides: with 4 slots, index 4 fails even though it is below 128, and with 1
  // fan, index 1 fails.
  EXPECT_EQ(checkSafteSlot(parseSafteConfiguration(few), 4), 0x64u);
  EXPECT_EQ(checkSafteFan(parseSafteConfiguration(few), 1), 0x61u);
}

TEST(SafteReaders, TemperatureInCelsius) {
  const struct {
    uint8_t raw;
    bool celsius;
    int expected;
  } cases[] = {
      {50, true, 40}, {5, true, -5}, {104, false, 34},  // (520 - 210) / 9
      {32, false, -5},                                  // (160 - 210) / 9, truncated
      {42, false, 0},
  };
  // 42 °F gives (210 − 210) / 9 = 0.
  for (const auto& c : cases) EXPECT_EQ(safteTemperatureCelsius(c.raw, c.celsius), c.expected);
}

TEST(SafteReaders, SlotStateAndIdentify) {
  const struct {
    uint32_t word;
    int state;
  } cases[] = {{0x0, 0}, {0x1, 1}, {0x2, 6}, {0x4, 8}, {0x7, 15}, {0x100, 0}};
  // 0x100 sets none of bits 0–2, so the state is 0.
  for (const auto& c : cases) EXPECT_EQ(safteSlotState(c.word), c.state) << c.word;

  std::vector<uint8_t> buffer4(2048, 0);
  buffer4[4] = 0x12;
  buffer4[7] = 0x05;  // slot 1, MSB first
  // Bytes 4–7 hold slot 1's word, so 0x12 lands in the top byte and 0x05 in the bottom byte.
  EXPECT_EQ(safteSlotStatusWord(buffer4.data(), 1), 0x12000005u);
  // Three slots: identify bytes follow the status words, one byte in.
  buffer4[4 * 3 + 2 + 1] = 1;
  // Byte 15 is the identify byte for slot 2 of 3. Slot 1 reads byte 14, which is still zero.
  EXPECT_EQ(safteSlotIdentify(buffer4.data(), buffer4.size(), 3, 2), 1);
  EXPECT_EQ(safteSlotIdentify(buffer4.data(), buffer4.size(), 3, 1), 0);
  // A length of 14 puts offset 15 out of range.
  EXPECT_EQ(safteSlotIdentify(buffer4.data(), 14, 3, 2), 0) << "never past the buffer";
}

TEST(SafteReaders, ControlCommands) {
  const std::vector<uint8_t> on = makeSafteSlotIdentifyCommand(5, 0x2, true);
  ASSERT_EQ(on.size(), 64u);
  EXPECT_EQ(on[0], 0x12);
  EXPECT_EQ(on[1], 5);
  // 0x03 keep-ready plus 0x04 identify gives 7.
  EXPECT_EQ(on[2], 7);
  // Status bit 1 is clear, so only the identify bit 4 remains.
  EXPECT_EQ(makeSafteSlotIdentifyCommand(5, 0x1, true)[2], 4);
  EXPECT_EQ(makeSafteSlotIdentifyCommand(5, 0x2, false)[2], 3);
  EXPECT_EQ(makeSafteSlotIdentifyCommand(5, 0x1, false)[2], 0);
  // Everything after the first three bytes stays zero.
  for (size_t i = 3; i < on.size(); ++i) EXPECT_EQ(on[i], 0);

  std::vector<uint8_t> flags(2048, 0);
  flags[0] = 0x03;
  flags[1] = 0x44;
  flags[2] = 0x55;
  flags[100] = 0x66;
  const std::vector<uint8_t> mute = makeSafteGlobalFlagsCommand(flags.data(), true);
  ASSERT_EQ(mute.size(), 2048u);
  EXPECT_EQ(mute[0], 0x15);
  // 0x03 with the audible bit cleared becomes 0x02. The old bytes 1 and 2 shift into 2 and 3.
  EXPECT_EQ(mute[1], 0x02);
  EXPECT_EQ(mute[2], 0x44);
  EXPECT_EQ(mute[3], 0x55);
  // Bytes past 3 are copied unchanged.
  EXPECT_EQ(mute[100], 0x66);
  flags[0] = 0x02;
  // Unmuting sets bit 0, so 0x02 becomes 0x03.
  EXPECT_EQ(makeSafteGlobalFlagsCommand(flags.data(), false)[1], 0x03);
}

}  // namespace
}  // namespace zt
