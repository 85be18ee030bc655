/*
 * Decodes SAF-TE buffers. parseSafteConfiguration turns the first seven bytes of buffer 0 into
 * element counts and a unit flag, and that struct drives everything else: the buffer 1 offsets,
 * which are computed from the counts; the index checks; and the slot identify lookup. The two
 * builders return command byte vectors that start from zeros or from a copy of buffer 5. Among the
 * readers, only safteSlotIdentify takes a buffer length; the others expect the caller's buffer to
 * cover every offset they compute.
 */
#include "mgmt/safte_readers.h"

#include <cstring>

#include "mgmt/api_errors.h"

namespace zt {
namespace {

// Top bit of configuration byte 6.
constexpr uint8_t kCelsiusFlag = 0x80;
constexpr uint8_t kCommandSlotIdentify = 0x12;
constexpr uint8_t kCommandGlobalFlags = 0x15;
constexpr uint8_t kSlotIdentifyOn = 0x04;
constexpr uint8_t kSlotKeepReady = 0x03;


// The index must be non-negative and below both the reported count and a fixed limit. With 20 fans
// and a limit of 16, for example, index 16 fails.
uint32_t checkIndex(int index, int present, int limit, uint32_t error) {
  return index >= 0 && index < present && index < limit ? 0 : error;
}

}  // namespace

SafteConfiguration parseSafteConfiguration(const uint8_t* b) {
  // Only bytes 0–6 are read. Bits of byte 6 other than the Celsius flag are ignored.
  return SafteConfiguration{b[0], b[1], b[2], b[3], b[4], b[5], (b[6] & kCelsiusFlag) != 0};
}

int safteElementCount(const SafteConfiguration& c, ElementKind kind) {
  switch (kind) {
    case kKindFan:
      return c.fans;
    case kKindPowerSupply:
      return c.powerSupplies;
    case kKindSlot:
      return c.slots;
    case kKindTemperatureSensor:
      return c.temperatureSensors;
    case kKindDoorLock:
      // Any nonzero door lock or alarm byte counts as a single element.
      return c.doorLock != 0 ? 1 : 0;
    case kKindAlarm:
      return c.alarm != 0 ? 1 : 0;
    default:
      return 0;
  }
}

size_t safteFanOffset(const SafteConfiguration&, int fan) {
  return static_cast<size_t>(fan);
}
size_t safteSlotIdOffset(const SafteConfiguration& c, int slot) {
  // Slot ids follow the fans and power supplies: with 3 fans and 2 supplies, slot 0 is at byte 5.
  return static_cast<size_t>(c.fans + c.powerSupplies + slot);
}
size_t safteDoorLockOffset(const SafteConfiguration& c) {
  return static_cast<size_t>(c.fans + c.powerSupplies + c.slots);
}
size_t safteAlarmOffset(const SafteConfiguration& c) {
  return safteDoorLockOffset(c) + 1;
}
size_t safteTemperatureOffset(const SafteConfiguration& c, int sensor) {
  // The door lock and alarm take one byte each, so sensors start two bytes after the door lock.
  // With 3, 2 and 12, that puts sensor 3 at 17 + 2 + 3 = 22.
  return safteDoorLockOffset(c) + 2 + static_cast<size_t>(sensor);
}

uint32_t checkSafteFan(const SafteConfiguration& c, int index) {
  return checkIndex(index, c.fans, 16, kApiFanMissing);
}
uint32_t checkSafteAlarm(const SafteConfiguration& c, int index) {
  // The raw alarm byte is used as the count here, so an alarm byte of 2 admits indexes 0 and 1.
  return checkIndex(index, c.alarm, 16, kApiAlarmMissing);
}
uint32_t checkSafteDoorLock(const SafteConfiguration& c, int index) {
  return checkIndex(index, c.doorLock, 16, kApiDoorLockMissing);
}
uint32_t checkSafteTemperatureSensor(const SafteConfiguration& c, int index) {
  return checkIndex(index, c.temperatureSensors, 32, kApiSensorMissing);
}
uint32_t checkSafteSlot(const SafteConfiguration& c, int index) {
  return checkIndex(index, c.slots, 128, kApiSlotMissing);
}

int safteTemperatureCelsius(uint8_t raw, bool celsius) {
  // raw is promoted to int, so the Celsius case can go negative (5 gives −5). In the Fahrenheit
  // case, 104 gives (520 − 210) / 9 = 34, and division truncates toward zero, so 32 gives −50 / 9
  // = −5.
  return celsius ? raw - 10 : (raw * 5 - 210) / 9;
}

uint32_t safteSlotStatusWord(const uint8_t* buffer4, int slot) {
  // Slot n's word starts at byte 4n. The slot is not range-checked here.
  const uint8_t* word = buffer4 + 4 * slot;
  return (uint32_t{word[0]} << 24) | (uint32_t{word[1]} << 16) | (uint32_t{word[2]} << 8) |
         word[3];
}

int safteSlotState(uint32_t statusWord) {
  int state = 0;
  if (statusWord & 0x1) state |= 1;
  if (statusWord & 0x4) state |= 8;
  // Bit 1 contributes 6 and bit 2 contributes 8, so word 0x7 gives 1 | 8 | 6 = 15.
  if (statusWord & 0x2) state |= 6;
  return state;
}

int safteSlotIdentify(const uint8_t* buffer4, size_t length, int slots, int slot) {
  // With 3 slots, slot 2's identify byte is at 12 + 2 + 1 = 15. An offset at or past length yields
  // 0 instead of a read.
  const size_t offset = 4 * static_cast<size_t>(slots) + static_cast<size_t>(slot) + 1;
  return offset < length && buffer4[offset] != 0 ? 1 : 0;
}

std::vector<uint8_t> makeSafteSlotIdentifyCommand(int slot, uint32_t statusWord, bool on) {
  std::vector<uint8_t> command(kSafteSlotCommandBytes, 0);
  command[0] = kCommandSlotIdentify;
  command[1] = static_cast<uint8_t>(slot);
  // The keep-ready bits 0x03 are set only when status bit 1 is set, and 0x04 is set only when
  // identify is on. Status 0x2 with identify on gives 7.
  command[2] = static_cast<uint8_t>(((statusWord & 0x2) ? kSlotKeepReady : 0) |
                                    (on ? kSlotIdentifyOn : 0));
  return command;
}

std::vector<uint8_t> makeSafteGlobalFlagsCommand(const uint8_t* buffer5, bool muted) {
  // All 2048 bytes are copied and then bytes 0–3 are overwritten. Flag bytes 0–2 move one place
  // right behind the opcode, while bytes from 4 on keep buffer 5's own values.
  std::vector<uint8_t> command(buffer5, buffer5 + kSafteBufferBytes);
  command[0] = kCommandGlobalFlags;
  command[1] = muted ? static_cast<uint8_t>(buffer5[0] & ~kSafteAlarmAudible)
                     : static_cast<uint8_t>(buffer5[0] | kSafteAlarmAudible);
  command[2] = buffer5[1];
  command[3] = buffer5[2];
  return command;
}

}  // namespace zt
