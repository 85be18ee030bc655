// The SAF-TE side of enclosure services: what the processor's buffers
// mean and the control commands written back to it. Pure functions over
// the buffer bytes; the back end reads and writes the buffers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "mgmt/enclosure_cache.h"

namespace zt {

/// READ BUFFER / WRITE BUFFER ids and sizes.
enum SafteBuffer : uint8_t {
  kSafteConfiguration = 0,
  kSafteEnclosureStatus = 1,
  kSafteSlotStatus = 4,
  kSafteGlobalFlags = 5,
};
constexpr uint16_t kSafteConfigurationBytes = 64;
constexpr uint16_t kSafteBufferBytes = 2048;
constexpr uint16_t kSafteSlotCommandBytes = 64;

/// Buffer 0, as far as this system reads it.
struct SafteConfiguration {
  int fans;
  int powerSupplies;
  int slots;
  int doorLock;  ///< nonzero: present
  int temperatureSensors;
  int alarm;  ///< nonzero: present
  bool celsius;
};
SafteConfiguration parseSafteConfiguration(const uint8_t* buffer0);

/// Elements of a kind the processor reports (door lock and alarm: 0 or 1).
int safteElementCount(const SafteConfiguration& configuration, ElementKind kind);

/// Offsets in buffer 1: fans, power supplies, slot SCSI ids, door lock,
/// alarm, then the temperature sensors.
size_t safteFanOffset(const SafteConfiguration& c, int fan);
size_t safteSlotIdOffset(const SafteConfiguration& c, int slot);
size_t safteDoorLockOffset(const SafteConfiguration& c);
size_t safteAlarmOffset(const SafteConfiguration& c);
size_t safteTemperatureOffset(const SafteConfiguration& c, int sensor);

/// Index checks of the single-element readers: 0, or the kind's
/// "does not exist" API error.
uint32_t checkSafteFan(const SafteConfiguration& c, int index);
uint32_t checkSafteAlarm(const SafteConfiguration& c, int index);
uint32_t checkSafteDoorLock(const SafteConfiguration& c, int index);
uint32_t checkSafteTemperatureSensor(const SafteConfiguration& c, int index);
uint32_t checkSafteSlot(const SafteConfiguration& c, int index);

/// Degrees C from the sensor's byte: r − 10 when the processor reports
/// Celsius, else (r × 5 − 210) / 9 from its Fahrenheit.
int safteTemperatureCelsius(uint8_t raw, bool celsius);

/// The slot's status word in buffer 4 (4 bytes per slot, MSB first).
uint32_t safteSlotStatusWord(const uint8_t* buffer4, int slot);
/// Slot state: word bit 0 → 1, bit 2 → 8, bit 1 → 6, ORed.
int safteSlotState(uint32_t statusWord);
/// 1 while the slot's identify is on (the byte at 4 × slots + slot + 1).
int safteSlotIdentify(const uint8_t* buffer4, size_t length, int slots, int slot);

/// The 64-byte slot identify command.
std::vector<uint8_t> makeSafteSlotIdentifyCommand(int slot, uint32_t statusWord, bool on);
/// The 2048-byte global flags command from buffer 5 as read, with the
/// audible bit cleared to mute or set to unmute.
std::vector<uint8_t> makeSafteGlobalFlagsCommand(const uint8_t* buffer5, bool muted);

/// Buffer 5 byte 0 bit 0: the alarm is audible.
constexpr uint8_t kSafteAlarmAudible = 0x01;

}  // namespace zt
