/*
 * Tests the SAF-TE side of the enclosure processor through safteInquiry, safteBuffer (one READ
 * BUFFER page at a time), applySafteCommand (a WRITE BUFFER processor command) and answerSafte,
 * which takes a whole CDB. Every test starts from safteEnclosure and drives(), so each expected
 * byte follows from those fixtures' element counts and order. Commands edit the enclosure JSON in
 * place, and a later safteBuffer call on the same object sees the edit; that is how the tests
 * check that a command took effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhost/firmware/enclosure_processor.h"

namespace zt::vhost {
namespace {

using nlohmann::json;
using Bytes = std::vector<uint8_t>;
using Cdb = std::array<uint8_t, 16>;

/// Two fans, one supply, six slots, a door lock, three sensors, an alarm.
json safteEnclosure() {
  // The counts here, in order fans 2, supplies 1, slots 6, locks 1, sensors 3, alarms 1, are bytes
  // 0..5 of the configuration page, and the same order fixes every offset in the status pages
  // below.
  return {{"position", 1},
          {"vendor", "KORA"},
          {"product", "SR-0600 SAFTE"},
          {"revision", "1.20"},
          {"subEnclosures",
           {{{"fans", {{{"status", "ok"}}, {{"status", "failed"}}}},
             {"powerSupplies", {{{"status", "off"}}}},
             {"slots", {json::object(), {{"identify", true}}, json::object(), json::object(),
                        json::object(), {{"identify", true}}}},
             {"doorLocks", {{{"locked", false}}}},
             {"temperatureSensors",
              {{{"degrees", 40}}, {{"degrees", 27}, {"overWarning", true}}, {{"degrees", -5}}}},
             {"alarms", {{{"tone", 1}, {"muted", true}}}}}}}};
}

/// p4 in slot 0, p9 in slot 3; p11 names slot 4 but was taken out.
json drives() {
  // Only the first two drives show as present: port 11 sits in slot 4 of enclosure 1 but has
  // status 0x02, and port 12 belongs to enclosure 0, so slots 1 and 4 still read as empty.
  return {{{"port", 4}, {"enclosure", 1}, {"slot", 0}},
          {{"port", 9}, {"enclosure", 1}, {"slot", 3}},
          {{"port", 11}, {"enclosure", 1}, {"slot", 4}, {"status", 0x02}},
          {{"port", 12}, {"enclosure", 0}, {"slot", 1}}};
}

Cdb readBufferCdb(uint8_t buffer, size_t length = 2048, int lun = 0) {
  // Byte 1 holds the LUN in bits 5..7 above mode 1; bytes 6..8 hold the 24-bit allocation length,
  // most significant first, so the default 2048 becomes 0x00, 0x08, 0x00.
  return {kScsiReadBuffer, static_cast<uint8_t>(lun << 5 | 1), buffer, 0, 0, 0,
          static_cast<uint8_t>(length >> 16), static_cast<uint8_t>(length >> 8),
          static_cast<uint8_t>(length)};
}

Cdb writeBufferCdb(size_t length) {
  // Mode 1 and buffer 0, with the parameter list length in bytes 6..8; the command bytes
  // themselves travel as data.
  return {kScsiWriteBuffer, 1, 0, 0, 0, 0, static_cast<uint8_t>(length >> 16),
          static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)};
}

std::string textAt(const Bytes& bytes, size_t at, size_t width) {
  // No bounds check: at + width must lie within bytes.
  return std::string(bytes.begin() + static_cast<long>(at),
                     bytes.begin() + static_cast<long>(at + width));
}

TEST(SafteProcessor, InquiryNamesAProcessorSpeakingSafte) {
  const Bytes data = safteInquiry(safteEnclosure(), 0);
  // Byte 0 is the peripheral device type, 3 for a processor; vendor and product are space-padded
  // to 8 and 16 bytes.
  ASSERT_EQ(data.size(), 96u);
  EXPECT_EQ(data[0], 0x03);
  EXPECT_EQ(textAt(data, 8, 8), "KORA    ");
  EXPECT_EQ(textAt(data, 16, 16), "SR-0600 SAFTE   ");
  EXPECT_EQ(textAt(data, 44, 6), "SAF-TE");
  // 0x7F is the standard answer for a logical unit with no device behind it.
  EXPECT_EQ(safteInquiry(safteEnclosure(), 1)[0], 0x7F) << "one logical unit only";
}

TEST(SafteProcessor, ConfigurationCountsTheElements) {
  const Bytes config = safteBuffer(safteEnclosure(), kSafteConfiguration, drives());
  ASSERT_EQ(config.size(), 64u);
  // Byte 6 is 0x80 while the enclosure reports Celsius.
  EXPECT_EQ(Bytes(config.begin(), config.begin() + 8), (Bytes{2, 1, 6, 1, 3, 1, 0x80, 0}));
  json bare = safteEnclosure();
  bare["subEnclosures"][0].erase("doorLocks");
  bare["subEnclosures"][0].erase("alarms");
  bare["celsius"] = false;
  // Door locks, alarms and Celsius go together, so bytes 3, 5 and 6 all drop to zero in one check.
  const Bytes plain = safteBuffer(bare, kSafteConfiguration, drives());
  EXPECT_EQ(Bytes(plain.begin(), plain.begin() + 7), (Bytes{2, 1, 6, 0, 3, 0, 0}));
}

TEST(SafteProcessor, EnclosureStatusLaysOutEveryElement) {
  // Slot 0 holds port 4 and slot 3 holds port 9; each other slot reads 0xFF, including slot 4,
  // whose drive was taken out.
  const Bytes status = safteBuffer(safteEnclosure(), kSafteEnclosureStatus, drives());
  // F = 2, P = 1, S = 6: fans at 0, the supply at 2, slots at 3, the door
  // at 9, the alarm at 10, sensors from 11, then two out-of-range bytes.
  const Bytes expected = {0x00, 0x01,                    // fan ok, fan failed
                          0x01,                          // supply off
                          4, 0xFF, 0xFF, 9, 0xFF, 0xFF,  // slot SCSI ids
                          0x01,                          // door unlocked
                          0x01,                          // alarm sounding
                          50, 37, 5,                     // degrees C + 10
                          0x00, 0x02};                   // sensor 1 out of range
  // The last two bytes form a 16-bit word with bit 1 set: sensor index 1 is the one marked
  // overWarning.
  EXPECT_EQ(status, expected);
}

TEST(SafteProcessor, FahrenheitReadingsConvertBackToTheirDegrees) {
  // The host turns a Fahrenheit byte r into (r * 5 - 210) / 9 degrees C.
  for (int degrees : {-5, 0, 1, 25, 31, 40, 52, 71, 100}) {
    json enclosure = safteEnclosure();
    enclosure["celsius"] = false;
    enclosure["subEnclosures"][0]["temperatureSensors"] = {{{"degrees", degrees}}};
    const Bytes status = safteBuffer(enclosure, kSafteEnclosureStatus, drives());
    // 2 fans + 1 supply + 6 slots + 1 door + 1 alarm = offset 11, the first sensor; each pass
    // replaces the sensors with this single one.
    const int r = status[2 + 1 + 6 + 2];
    // Integer division truncates, so the byte must land in a window of nine; for 25 degrees r = 87
    // gives (435 - 210) / 9 = 25.
    EXPECT_EQ((r * 5 - 210) / 9, degrees) << degrees;
  }
}

TEST(SafteProcessor, SlotStatusShowsDrivesAndIdentify) {
  const Bytes slots = safteBuffer(safteEnclosure(), kSafteSlotStatus, drives());
  // Six 4-byte big-endian slot words, one more byte at offset 24, then one identify byte per slot
  // from offset 25.
  ASSERT_EQ(slots.size(), 4u * 6 + 1 + 6);
  std::vector<uint32_t> words;
  for (size_t slot = 0; slot < 6; ++slot)
    words.push_back(static_cast<uint32_t>(slots[4 * slot] << 24 | slots[4 * slot + 1] << 16 |
                                          slots[4 * slot + 2] << 8 | slots[4 * slot + 3]));
  // Occupied slots 0 and 3 read 5, and every empty slot reads 0.
  EXPECT_EQ(words, (std::vector<uint32_t>{5, 0, 0, 5, 0, 0}));
  EXPECT_EQ(Bytes(slots.begin() + 25, slots.end()), (Bytes{0, 1, 0, 0, 0, 1}));
}

TEST(SafteProcessor, SlotIdentifyCommandChangesOneSlot) {
  json enclosure = safteEnclosure();
  // The command is opcode, slot, flags: 0x04 sets identify on slot 2, and 0x03 clears it on slot
  // 1, leaving slot 5's setting from the fixture.
  const Bytes on = {kSafteSlotIdentify, 2, 0x04};
  ASSERT_EQ(applySafteCommand(enclosure, on.data(), on.size()), 0);
  const Bytes off = {kSafteSlotIdentify, 1, 0x03};
  ASSERT_EQ(applySafteCommand(enclosure, off.data(), off.size()), 0);
  const Bytes slots = safteBuffer(enclosure, kSafteSlotStatus, drives());
  EXPECT_EQ(Bytes(slots.begin() + 25, slots.end()), (Bytes{0, 0, 1, 0, 0, 1}));
}

TEST(SafteProcessor, GlobalFlagsCarryTheAlarmsAudibility) {
  json enclosure = safteEnclosure();
  // Byte 0 bit 0 is clear while the fixture's alarm is muted.
  EXPECT_EQ(safteBuffer(enclosure, kSafteGlobalFlags, drives())[0] & 0x01, 0) << "muted";
  // A full 2048-byte buffer, as WRITE BUFFER carries it; bytes 1..3 become global flag bytes 0..2.
  Bytes unmute(2048, 0);
  unmute[0] = kSafteSetGlobalFlags;
  unmute[1] = 0x81;
  unmute[2] = 0x20;
  unmute[3] = 0x03;
  ASSERT_EQ(applySafteCommand(enclosure, unmute.data(), unmute.size()), 0);
  EXPECT_EQ(enclosure["subEnclosures"][0]["alarms"][0]["muted"], false);
  const Bytes flags = safteBuffer(enclosure, kSafteGlobalFlags, drives());
  // The flags come back just as they were written, and bit 0 of 0x81 unmuted the alarm.
  EXPECT_EQ(Bytes(flags.begin(), flags.begin() + 4), (Bytes{0x81, 0x20, 0x03, 0}));

  // Same command with bit 0 cleared mutes the alarm again.
  unmute[1] = 0x80;
  ASSERT_EQ(applySafteCommand(enclosure, unmute.data(), unmute.size()), 0);
  EXPECT_EQ(enclosure["subEnclosures"][0]["alarms"][0]["muted"], true);
  EXPECT_EQ(safteBuffer(enclosure, kSafteGlobalFlags, drives())[0], 0x80);
}

TEST(SafteProcessor, RefusesWhatItDoesNotServe) {
  json enclosure = safteEnclosure();
  const json before = enclosure;
  // Slot 6 is one past the last of six slots, and the short command lacks its flags byte.
  const Bytes badSlot = {kSafteSlotIdentify, 6, 0x04};
  const Bytes shortCommand = {kSafteSlotIdentify, 1};
  const Bytes unknownCommand = {0x10, 0, 0, 0};
  for (const Bytes& command : {badSlot, shortCommand, unknownCommand})
    EXPECT_EQ(applySafteCommand(enclosure, command.data(), command.size()), kSafteInvalidPage);
  // A refused command leaves no partial change behind.
  EXPECT_EQ(enclosure, before);

  struct Case {
    const char* what;
    Cdb cdb;
    int lun;
    uint16_t error;
  };
  // Only buffer 0 in mode 1 is served on LUN 0. A SES page, any other buffer or mode, or an
  // unknown processor command is an invalid page, and LUN 1 is absent.
  const std::vector<Case> cases = {
      {"buffer 0", readBufferCdb(0, 64), 0, 0},
      {"buffer 2", readBufferCdb(2), 0, kSafteInvalidPage},
      {"mode 2", {kScsiReadBuffer, 2, 0, 0, 0, 0, 0, 0, 64}, 0, kSafteInvalidPage},
      {"an SES page", {kScsiReceiveDiagnosticResults, 1, 1, 0x08, 0}, 0, kSafteInvalidPage},
      {"a logical unit it lacks", readBufferCdb(0, 64, 1), 1, kEnclosureNotPresent},
      {"unknown write command", writeBufferCdb(4), 0, kSafteInvalidPage},
  };
  for (const Case& c : cases) {
    const ScsiAnswer answer = answerSafte(enclosure, drives(), c.lun, c.cdb,
                                          unknownCommand.data(), unknownCommand.size());
    EXPECT_EQ(answer.firmwareError, c.error) << c.what;
  }
}

TEST(SafteProcessor, AFailingEnclosureFailsItsBuffersAndCommands) {
  json enclosure = safteEnclosure();
  // A failing list names the buffers that fail; here buffer 4 fails while buffer 0 and processor
  // commands still work.
  enclosure["failing"] = json::array({4});
  const Bytes identify = {kSafteSlotIdentify, 0, 0x04};
  EXPECT_EQ(answerSafte(enclosure, drives(), 0, readBufferCdb(0, 64), nullptr, 0).firmwareError,
            0);
  EXPECT_EQ(answerSafte(enclosure, drives(), 0, readBufferCdb(4), nullptr, 0).firmwareError,
            kEnclosureNotPresent);
  EXPECT_EQ(answerSafte(enclosure, drives(), 0, writeBufferCdb(3), identify.data(), 3)
                .firmwareError,
            0);
  // true fails every buffer and command, yet INQUIRY below still answers.
  enclosure["failing"] = true;
  EXPECT_EQ(answerSafte(enclosure, drives(), 0, readBufferCdb(0, 64), nullptr, 0).firmwareError,
            kEnclosureNotPresent);
  EXPECT_EQ(answerSafte(enclosure, drives(), 0, writeBufferCdb(3), identify.data(), 3)
                .firmwareError,
            kEnclosureNotPresent);
  EXPECT_EQ(answerSafte(enclosure, drives(), 0, {kScsiInquiry, 0, 0, 0, 255}, nullptr, 0)
                .firmwareError,
            0);
}

}  // namespace
}  // namespace zt::vhost
