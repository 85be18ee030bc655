// The layout of the firmware's SCSI pass-through command (packet byte 0 =
// 0x10): a 16-byte command descriptor block for a target behind the
// controller's ports. The management back end builds these packets and the
// virtual firmware decodes them, so both read this one layout.
#pragma once

#include <cstddef>
#include <cstdint>

#include "mgmt/command_packet.h"

namespace zt {

constexpr size_t kCdbBytes = 16;

/// Packet byte 0 of a pass-through: opcode 0x10, list offset 0.
constexpr uint8_t kCommandScsiPassThrough = 0x10;
/// Targets from here on are enclosure processors: 64 + enclosure position.
constexpr int kEnclosureTargetBase = 64;
constexpr int kEnclosurePositions = 16;

/// Pass-through packet layout over the CommandPacket bytes.
struct ScsiPassThroughPacket {
  uint8_t opcode;     ///< kCommandScsiPassThrough
  uint8_t target;     ///< 64 + enclosure position, or a drive's port
  uint16_t lunField;  ///< logical unit number in bits 12..15
  uint8_t status;     ///< set by the firmware, as in every packet
  uint8_t cdbLength;
  uint8_t reserved[2];
  uint8_t cdb[kCdbBytes];
};
static_assert(sizeof(ScsiPassThroughPacket) == 24);
static_assert(offsetof(ScsiPassThroughPacket, target) == 1);
static_assert(offsetof(ScsiPassThroughPacket, lunField) == 2);
static_assert(offsetof(ScsiPassThroughPacket, status) == kPacketStatusByte);
static_assert(offsetof(ScsiPassThroughPacket, cdbLength) == kPacketFlagsByte);
static_assert(offsetof(ScsiPassThroughPacket, cdb) == 8);
static_assert(sizeof(ScsiPassThroughPacket) <= sizeof(CommandPacket));

/// SCSI operation codes used with enclosure processors.
enum ScsiOpcode : uint8_t {
  kScsiInquiry = 0x12,
  kScsiReceiveDiagnosticResults = 0x1C,
  kScsiSendDiagnostic = 0x1D,
  kScsiWriteBuffer = 0x3B,
  kScsiReadBuffer = 0x3C,
};

}  // namespace zt
