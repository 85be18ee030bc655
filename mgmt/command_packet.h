// Firmware command packets of the command-queue family and the parameter
// data block that parameter reads and writes carry. Packets are built by
// pure functions here; driver/driver_command.h ships them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "driver/request_layout.h"

namespace zt {

/// The firmware command packet at offset 128 of the CommandArea.
struct CommandPacket {
  uint8_t opcode;       ///< opcode in the low 5 bits, list offset (32-bit words) in the high 3
  uint8_t sizeInWords;  ///< packet size in 32-bit words
  uint8_t requestId;    ///< left 0; the driver assigns it
  uint8_t unit;         ///< unit number for commands that address a unit, else 0
  uint8_t status;       ///< returned by the firmware; nonzero = failed
  uint8_t flags;
  uint16_t parameterCount;                  ///< for parameter commands; command-specific otherwise
  uint8_t fields[kCommandPacketBytes - 8];  ///< command-specific; the driver fills the SG list
};
static_assert(sizeof(CommandPacket) == kCommandPacketBytes);
static_assert(offsetof(CommandPacket, sizeInWords) == 1);
static_assert(offsetof(CommandPacket, requestId) == 2);
static_assert(offsetof(CommandPacket, unit) == 3);
static_assert(offsetof(CommandPacket, status) == kPacketStatusByte);
static_assert(offsetof(CommandPacket, flags) == kPacketFlagsByte);
static_assert(offsetof(CommandPacket, parameterCount) == 6);
static_assert(offsetof(CommandPacket, fields) == 8);

/// Byte 0 of the parameter commands: opcode 0x12/0x13 with list offset 2.
constexpr uint8_t kCommandReadParameter = 0x52;
constexpr uint8_t kCommandWriteParameter = 0x53;

constexpr uint8_t packetOpcode(uint8_t byte0) {
  return byte0 & 0x1F;
}
constexpr uint8_t packetListOffset(uint8_t byte0) {
  return byte0 >> 5;
}
static_assert(packetOpcode(kCommandReadParameter) == 0x12 &&
              packetListOffset(kCommandReadParameter) == 2);
static_assert(packetOpcode(kCommandWriteParameter) == 0x13);

/// Scatter-gather entries take 3 words on 64-bit machines ("x86_64",
/// "ppc64" as uname names them) and 2 elsewhere.
inline uint8_t scatterGatherEntryWords(const char* machine) {
  return std::strcmp(machine, "x86_64") == 0 || std::strcmp(machine, "ppc64") == 0 ? 3 : 2;
}

/// Packet of a parameter read or write: the size byte is the SG entry size + 2.
inline CommandPacket makeParameterPacket(uint8_t command, const char* machine) {
  CommandPacket packet{};
  packet.opcode = command;
  packet.sizeInWords = static_cast<uint8_t>(scatterGatherEntryWords(machine) + 2);
  packet.parameterCount = 1;
  return packet;
}

/// Table ids travel with this bit set.
constexpr uint16_t kParameterTableFlag = 0x8000;

/// Head of the data of a parameter command; the value follows at offset 8.
struct ParameterBlockHeader {
  uint16_t table;  ///< table id | kParameterTableFlag
  uint16_t index;
  uint16_t valueSize;  ///< bytes of the value
  uint16_t reserved;
};
static_assert(sizeof(ParameterBlockHeader) == 8);
static_assert(offsetof(ParameterBlockHeader, table) == 0);
static_assert(offsetof(ParameterBlockHeader, index) == 2);
static_assert(offsetof(ParameterBlockHeader, valueSize) == 4);
static_assert(offsetof(ParameterBlockHeader, reserved) == 6);

inline ParameterBlockHeader makeParameterBlockHeader(uint16_t table, uint16_t index,
                                                     uint16_t valueSize) {
  return ParameterBlockHeader{static_cast<uint16_t>(table | kParameterTableFlag), index, valueSize,
                              0};
}

/// Head of the data of a legacy parameter command; the value follows at offset 4.
struct LegacyParameterHeader {
  uint16_t table;  ///< sent without any extra bit
  uint8_t index;
  uint8_t valueSize;
};
static_assert(sizeof(LegacyParameterHeader) == 4);
static_assert(offsetof(LegacyParameterHeader, index) == 2);
static_assert(offsetof(LegacyParameterHeader, valueSize) == 3);

}  // namespace zt
