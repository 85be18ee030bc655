/*
 * Checks each SES reader and control builder against hand-built 4-byte elements. The reader tables
 * go through check(), which looks up the reader for a kind and reading and compares either the
 * value or the expected API error. The control tests compare whole control elements, then the
 * bytes that placeControlElement keeps, clears or skips in a page.
 */
#include "mgmt/ses_element_readers.h"

#include <gtest/gtest.h>

#include <vector>

namespace zt {
namespace {

using R = ElementReading;
// A table marker, not a reading: when a case's value equals it, only apiError is compared and the
// answer's value is ignored.
constexpr int kError = -1;

struct ReaderCase {
  ElementKind kind;
  ElementReading reading;
  ElementStatus status;
  int value;       // kError when the reader refuses
  uint32_t error;  // the API error then
};

// ASSERT_NE returns from check() itself, so a missing reader stops the remaining cases of that
// table.
void check(const std::vector<ReaderCase>& cases) {
  for (const ReaderCase& c : cases) {
    const ElementStatus& s = c.status;
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " reading " << int(c.reading)
                                    << " status " << std::hex << int(s.bytes[0]) << " "
                                    << int(s.bytes[1]) << " " << int(s.bytes[2]) << " "
                                    << int(s.bytes[3]));
    const SesReader reader = sesReaderFor(c.kind, c.reading);
    ASSERT_NE(reader, nullptr);
    const ReaderAnswer answer = reader(c.status);
    if (c.value == kError) {
      EXPECT_EQ(answer.apiError, c.error);
    } else {
      EXPECT_EQ(answer.apiError, 0u);
      EXPECT_EQ(answer.value, c.value);
    }
  }
}

// The step reads 0xF5 & 0x07 = 5. Byte 1 = 0xFA keeps only 0x02, so its speed matches the 0x02
// case. A fan that is not OK, with speed 0 and step 3, reads 0 rather than an error.
TEST(SesReaders, Fans) {
  check({
      {kKindFan, R::kStatus, {{0x05, 0, 0, 0x40}}, 2, 0},  // not installed wins
      {kKindFan, R::kStatus, {{0x01, 0, 0, 0x40}}, 1, 0},  // failed
      {kKindFan, R::kStatus, {{0x01, 0, 0, 0x10}}, 3, 0},  // off
      {kKindFan, R::kStatus, {{0x01, 0, 0, 0x03}}, 0, 0},
      {kKindFan, R::kStatus, {{0x03, 0, 0, 0x03}}, 128, 0},
      {kKindFan, R::kState, {{0x01, 0, 0, 0xF5}}, 5, 0},  // speed step is bits 0..2
      {kKindFan, R::kState, {{0x05, 0, 0, 0x03}}, kError, 0x61},
      {kKindFan, R::kSpeed, {{0x01, 0x02, 0x10, 0x03}}, (2 * 256 + 0x10) * 10, 0},
      {kKindFan, R::kSpeed, {{0x01, 0xFA, 0x10, 0x03}}, (2 * 256 + 0x10) * 10, 0},  // bits 0..2 only
      {kKindFan, R::kSpeed, {{0x01, 0, 0, 0x03}}, kError, 0x02},  // running without a speed
      {kKindFan, R::kSpeed, {{0x01, 0, 0, 0x00}}, 0, 0},          // stopped
      {kKindFan, R::kSpeed, {{0x02, 0, 0, 0x03}}, 0, 0},          // not OK: no claim made
      {kKindFan, R::kSpeed, {{0x05, 0x01, 0, 0}}, kError, 0x61},
  });
}

// OK reads 9 even with byte 2 = 0x0C. A slot's identify bit is byte 2 bit 1, so byte 1 bit 7 alone
// reads 0.
TEST(SesReaders, Slots) {
  check({
      {kKindSlot, R::kStatus, {{0x01, 0, 0x0C, 0}}, 9, 0},
      {kKindSlot, R::kStatus, {{0x05, 0, 0x08, 0}}, 2, 0},
      {kKindSlot, R::kStatus, {{0x05, 0, 0x04, 0}}, 4, 0},
      {kKindSlot, R::kStatus, {{0x05, 0, 0x00, 0}}, 0, 0},
      {kKindSlot, R::kIdentify, {{0x01, 0x80, 0x02, 0}}, 1, 0},
      {kKindSlot, R::kIdentify, {{0x01, 0x80, 0x00, 0}}, 0, 0},  // byte 1 bit 7 is not a slot's
  });
}

// The threshold state is 0xF9 & 0x0F = 9. Code 4 with byte 2 = 10 gives -10. Codes 0 and 6 give
// the unknown error 0x7D, while code 5 gives the missing-sensor error 0x6F.
TEST(SesReaders, TemperatureSensors) {
  check({
      {kKindTemperatureSensor, R::kStatus, {{0x05, 0, 0, 0x0F}}, 2, 0},
      {kKindTemperatureSensor, R::kStatus, {{0x01, 0, 0, 0x08}}, 0, 0},
      {kKindTemperatureSensor, R::kStatus, {{0x02, 0, 0, 0}}, 1, 0},
      {kKindTemperatureSensor, R::kStatus, {{0x03, 0, 0, 0x04}}, 1, 0},
      {kKindTemperatureSensor, R::kStatus, {{0x03, 0, 0, 0}}, 128, 0},
      {kKindTemperatureSensor, R::kState, {{0x03, 0, 0, 0xF9}}, 9, 0},
      {kKindTemperatureSensor, R::kState, {{0x05, 0, 0, 0x01}}, kError, 0x6F},
      {kKindTemperatureSensor, R::kValue, {{0x01, 0, 60, 0}}, 40, 0},
      {kKindTemperatureSensor, R::kValue, {{0x04, 0, 10, 0}}, -10, 0},
      {kKindTemperatureSensor, R::kValue, {{0x02, 0, 0, 0}}, kError, 0x79},
      {kKindTemperatureSensor, R::kValue, {{0x05, 0, 60, 0}}, kError, 0x6F},
      {kKindTemperatureSensor, R::kValue, {{0x06, 0, 60, 0}}, kError, 0x7D},
      {kKindTemperatureSensor, R::kValue, {{0x00, 0, 60, 0}}, kError, 0x7D},
      {kKindTemperatureSensor, R::kIdentify, {{0x01, 0x80, 0, 0}}, 1, 0},
  });
}

// Code 2 with byte 3 = 0x50 reads failed, because the failed bit 0x40 is tested before the off bit
// 0x10. 0xF1 & 0x0E = 0 gives condition 0.
TEST(SesReaders, PowerSupplies) {
  check({
      {kKindPowerSupply, R::kStatus, {{0x05, 0, 0, 0}}, 2, 0},
      {kKindPowerSupply, R::kStatus, {{0x02, 0, 0, 0x50}}, 1, 0},
      {kKindPowerSupply, R::kStatus, {{0x01, 0, 0, 0x10}}, 3, 0},
      {kKindPowerSupply, R::kStatus, {{0x01, 0, 0, 0}}, 0, 0},
      {kKindPowerSupply, R::kStatus, {{0x06, 0, 0, 0}}, 128, 0},
      {kKindPowerSupply, R::kState, {{0x01, 0, 0x02, 0}}, 2, 0},
      {kKindPowerSupply, R::kState, {{0x01, 0, 0x04, 0}}, 4, 0},
      {kKindPowerSupply, R::kState, {{0x01, 0, 0x08, 0}}, 8, 0},
      {kKindPowerSupply, R::kState, {{0x01, 0, 0xF1, 0}}, 0, 0},  // only bits 1..3 count
      {kKindPowerSupply, R::kState, {{0x05, 0, 0x02, 0}}, kError, 0x76},
      {kKindPowerSupply, R::kIdentify, {{0x01, 0x80, 0, 0}}, 1, 0},
  });
}

// Not installed wins over the failure bit. 0x41 is muted with tone 1, so it reads 5. The state
// case 0x42 reads 1 from tone bits 0x02, and the mute bit does not count as a tone.
TEST(SesReaders, Alarms) {
  check({
      {kKindAlarm, R::kStatus, {{0x05, 0x40, 0, 0x4F}}, 2, 0},
      {kKindAlarm, R::kStatus, {{0x01, 0x40, 0, 0x01}}, 4, 0},  // failure
      {kKindAlarm, R::kStatus, {{0x01, 0, 0, 0x41}}, 5, 0},     // muted while sounding
      {kKindAlarm, R::kStatus, {{0x02, 0, 0, 0x40}}, 5, 0},     // muted while critical
      {kKindAlarm, R::kStatus, {{0x04, 0, 0, 0x40}}, 5, 0},
      {kKindAlarm, R::kStatus, {{0x01, 0, 0, 0x40}}, 3, 0},  // muted and quiet
      {kKindAlarm, R::kStatus, {{0x01, 0, 0, 0x08}}, 1, 0},  // sounding
      {kKindAlarm, R::kStatus, {{0x01, 0, 0, 0x00}}, 0, 0},
      {kKindAlarm, R::kAudibility, {{0x01, 0, 0, 0x40}}, 1, 0},
      {kKindAlarm, R::kAudibility, {{0x01, 0, 0, 0x0F}}, 0, 0},
      {kKindAlarm, R::kAudibility, {{0x05, 0, 0, 0x40}}, kError, 0x63},
      {kKindAlarm, R::kState, {{0x01, 0, 0, 0x42}}, 1, 0},
      {kKindAlarm, R::kState, {{0x01, 0, 0, 0x40}}, 0, 0},
      {kKindAlarm, R::kState, {{0x05, 0, 0, 0x02}}, kError, 0x63},
      {kKindAlarm, R::kIdentify, {{0x01, 0x80, 0, 0}}, 1, 0},
  });
}

// Installed codes map through the switch: 0 and 7 give 0, 1 gives 1, 2 and 3 give 3, 4 gives 2,
// and 6 gives 6. Only byte 1 bit 7 is identify, so 0x7F, 0xFF, 0xFF reads 0.
TEST(SesReaders, EnclosureElement) {
  check({
      {kKindEnclosure, R::kStatus, {{0x05, 0, 0x03, 0}}, 5, 0},  // not installed stays 5
      {kKindEnclosure, R::kStatus, {{0x01, 0, 0x02, 0}}, 2, 0},  // failure bit
      {kKindEnclosure, R::kStatus, {{0x01, 0, 0x01, 0}}, 3, 0},  // warning bit
      {kKindEnclosure, R::kStatus, {{0x00, 0, 0, 0}}, 0, 0},
      {kKindEnclosure, R::kStatus, {{0x07, 0, 0, 0}}, 0, 0},
      {kKindEnclosure, R::kStatus, {{0x01, 0, 0, 0}}, 1, 0},
      {kKindEnclosure, R::kStatus, {{0x02, 0, 0, 0}}, 3, 0},
      {kKindEnclosure, R::kStatus, {{0x03, 0, 0, 0}}, 3, 0},
      {kKindEnclosure, R::kStatus, {{0x04, 0, 0, 0}}, 2, 0},
      {kKindEnclosure, R::kStatus, {{0x06, 0, 0, 0}}, 6, 0},
      {kKindEnclosure, R::kIdentify, {{0x01, 0x80, 0, 0}}, 1, 0},
      {kKindEnclosure, R::kIdentify, {{0x01, 0x7F, 0xFF, 0xFF}}, 0, 0},
  });
}

// These pairs have no row in the table, so the lookup returns null.
TEST(SesReaders, ReadingsThatSesDoesNotOffer) {
  EXPECT_EQ(sesReaderFor(kKindDoorLock, R::kState), nullptr);
  EXPECT_EQ(sesReaderFor(kKindSlot, R::kSpeed), nullptr);
  EXPECT_EQ(sesReaderFor(kKindEnclosure, R::kValue), nullptr);
}

// Slot 0x31 loses bits 4 and 5 and gains select, giving 0x81, and its byte 2 becomes 0x04 | 0x02 =
// 0x06. The fan keeps bits 4 and 5 (0xB1). The alarm's 0x48 already holds the mute bit, so muting
// leaves 0x48 and unmuting gives 0x08.
TEST(SesControls, ControlElementsFromStatusElements) {
  const ElementStatus slot{{0x31, 0x80, 0x04, 0x00}};
  const ElementStatus fan{{0x31, 0x02, 0x10, 0x43}};
  const ElementStatus alarm{{0x31, 0x00, 0x00, 0x48}};
  const struct {
    const char* name;
    ElementStatus control;
    ElementStatus expected;
  } cases[] = {
      // Slots and alarms drop bits 4 and 5; identify is byte 2 bit 1 on a slot.
      {"slot identify on", withIdentify(slot, kKindSlot, true), {{0x81, 0x80, 0x06, 0x00}}},
      {"slot identify off", withIdentify({{0x01, 0, 0x06, 0}}, kKindSlot, false), {{0x81, 0, 0x04, 0}}},
      {"fan identify on", withIdentify(fan, kKindFan, true), {{0xB1, 0x82, 0x10, 0x43}}},
      {"fan step 6", withFanStep(fan, 6), {{0xB1, 0x02, 0x10, 0x46}}},
      {"fan step 0", withFanStep(fan, 0), {{0xB1, 0x02, 0x10, 0x40}}},
      {"mute", withMute(alarm, true), {{0x81, 0, 0, 0x48}}},
      {"unmute", withMute(alarm, false), {{0x81, 0, 0, 0x08}}},
      {"tone is ORed in", withTone(alarm, 2), {{0x81, 0, 0, 0x4A}}},
      {"tone 0 silences and keeps the mute bit", withTone(alarm, 0), {{0x81, 0, 0, 0x40}}},
      {"temperature identify off", withIdentify({{0x01, 0x80, 60, 0}}, kKindTemperatureSensor, false),
       {{0x81, 0x00, 60, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c.control.bytes[i], c.expected.bytes[i]) << i;
  }
}

TEST(SesControls, ControlPageKeepsOrClearsTheOtherElements) {
  // A 24-byte page filled with 0xAA shows which bytes are written; bytes 0, 2 and 3 are set as
  // header values.
  std::vector<uint8_t> page(24, 0xAA);
  page[0] = 0x02;
  page[2] = 0;
  page[3] = 20;
  const ElementStatus control{{0x81, 1, 2, 3}};
  std::vector<uint8_t> kept = page;
  // Byte 0 is spoiled first to show that placeControlElement always rewrites it.
  kept[0] = 0x55;
  placeControlElement(kept.data(), kept.size(), 16, control, false);
  EXPECT_EQ(kept[0], 2);
  EXPECT_EQ(kept[8], 0xAA);
  EXPECT_EQ(kept[16], 0x81);
  EXPECT_EQ(kept[19], 3);
  EXPECT_EQ(kept[20], 0xAA);
  std::vector<uint8_t> cleared = page;
  placeControlElement(cleared.data(), cleared.size(), 16, control, true);
  // Clearing starts after the header, so byte 3 keeps 20 while bytes 8 and 20 become 0.
  EXPECT_EQ(cleared[3], 20) << "the header stays";
  EXPECT_EQ(cleared[8], 0);
  EXPECT_EQ(cleared[16], 0x81);
  EXPECT_EQ(cleared[20], 0);
  // An element beyond the page is not written.
  std::vector<uint8_t> small = page;
  placeControlElement(small.data(), small.size(), 22, control, false);
  EXPECT_EQ(small[22], 0xAA);
}

}  // namespace
}  // namespace zt
