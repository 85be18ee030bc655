// The oldest series' firmware interface (architecture 3): its 512-byte
// command packet, its short parameter header, the unit descriptor its
// per-unit table hands out and the configuration descriptor its create
// command takes. Pure builders and decoders; legacy_back_end.cc ships them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "driver/request_layout.h"
#include "mgmt/command_packet.h"
#include "mgmt/parameter_directory.h"

namespace zt {

/// Packet byte 0 of the oldest series' commands.
enum LegacyOpcode : uint8_t {
  kLegacyVerify = 0x05,
  kLegacyRescanPorts = 0x06,
  kLegacyImport = 0x07,
  kLegacyRebuild = 0x09,
  kLegacyRemoveDrive = 0x0A,
  kLegacyFlush = 0x0E,
  kLegacyDeleteUnit = 0x15,
  kLegacyTaskControl = 0x17,
  kLegacyReadParameter = 0x52,
  kLegacyWriteParameter = 0x53,
  kLegacyCreateUnit = 0x54,
  kLegacyDownload = 0x56,
  kLegacyFetchEvent = 0x5C,
};

/// Byte 7 of the delete/export command.
constexpr uint8_t kLegacyDeleteFlag = 0x80;
/// Byte 7 of the verify command.
constexpr uint8_t kLegacyVerifyStart = 0x01;
constexpr uint8_t kLegacyVerifyStop = 0x80;
/// Byte 6 of the download command.
constexpr uint8_t kLegacyDownloadWhole = 8;
/// The size field of an image is 32 bits wide.
constexpr uint64_t kLegacyLargestImage = 0xFFFFFFFFu;
/// Legacy firmware code of a download the firmware takes in pieces: the
/// whole image arrived, so it counts as success.
constexpr uint16_t kLegacyNextImageBuffer = 0x0231;

/// Task-control `a` values.
constexpr uint8_t kLegacyTaskPause = 2;
constexpr uint8_t kLegacyTaskResume = 4;
/// The media scan is a task of the whole controller (unit byte 0xFF).
constexpr uint8_t kLegacyTaskMediaScanStart = 8;
constexpr uint8_t kLegacyTaskMediaScanStop = 9;
constexpr uint8_t kLegacyWholeController = 0xFF;

/// The oldest series has 16 ports and 16 units at most.
constexpr int kLegacyPorts = 16;
constexpr int kLegacyUnits = 16;
/// A port status byte of a drive that is present and usable.
constexpr uint8_t kLegacyPortUsable = 0xFF;
/// Unit number byte of a drive that belongs to no unit.
constexpr uint8_t kLegacyNoUnit = 0xFF;

/// A parameter read or write packet: byte 1 = 4, byte 3 = unit, byte 6 = 1.
LegacyPacket makeLegacyParameterPacket(uint8_t opcode, uint8_t unit);
/// A command packet of `sizeInWords` with the unit in byte 3 and bytes 6, 7.
LegacyPacket makeLegacyCommandPacket(uint8_t opcode, uint8_t sizeInWords, uint8_t unit,
                                     uint8_t byte6, uint8_t byte7);
/// The rescan (port bit) and import (caller's value) packets: bytes 8..11.
LegacyPacket makeLegacyWordPacket(uint8_t opcode, uint32_t word);
/// Task control: byte 6 = (b << 6) | (a & 0x3F), byte 7 = c.
LegacyPacket makeLegacyTaskPacket(uint8_t unit, uint8_t a, uint8_t b, uint8_t c);
/// The firmware's error code: flags × 256 + status; 0 for success.
inline uint16_t legacyFirmwareCode(const LegacyPacket& packet) {
  return static_cast<uint16_t>(packet.flags << 8 | packet.status);
}

LegacyParameterHeader makeLegacyParameterHeader(uint16_t table, uint8_t index, uint8_t valueSize);

/// The unit descriptor (per-unit table, index 2), 240 bytes:
///   0      records (RAID 10: its mirrored pairs; any other type: 1)
///   1      type code, 2 stripe code
///   3..4   bitmap of the members to replace (types 1, 2, 5)
///   5      status, 6 percent complete of the running task
///   7      flags (bit 0: the host sees the unit)
///   8..11  capacity in sectors
///   12     1 while the task is paused
///   14+r   status of record r
///   24+36r record r (LegacyUnitRecord)
struct LegacyUnitRecord {
  uint8_t memberCount;
  uint8_t type;
  uint8_t status;
  uint8_t bitmap[2];  ///< members to replace, bit j = member j
  uint8_t percent;
  uint8_t reserved6[2];
  uint8_t ports[12];  ///< 0xFF = a missing member
  uint8_t memberStatus[12];
  uint8_t reserved32[4];
};
static_assert(sizeof(LegacyUnitRecord) == 36);
static_assert(offsetof(LegacyUnitRecord, bitmap) == 3);
static_assert(offsetof(LegacyUnitRecord, ports) == 8);

/// Bit of the descriptor's flag byte.
constexpr uint8_t kLegacyUnitShownToHost = 0x01;

struct LegacyUnitDescriptor {
  uint8_t records;
  uint8_t type;
  uint8_t stripeCode;
  uint8_t bitmap[2];
  uint8_t status;
  uint8_t percent;
  uint8_t flags;
  uint8_t capacity[4];
  uint8_t paused;
  uint8_t reserved13;
  uint8_t recordStatus[10];
  LegacyUnitRecord record[6];
};
static_assert(sizeof(LegacyUnitDescriptor) == 240);
static_assert(offsetof(LegacyUnitDescriptor, bitmap) == 3);
static_assert(offsetof(LegacyUnitDescriptor, capacity) == 8);
static_assert(offsetof(LegacyUnitDescriptor, recordStatus) == 14);
static_assert(offsetof(LegacyUnitDescriptor, record) == 24);
constexpr size_t kLegacyRecordLimit = 6;
constexpr size_t kLegacyMemberLimit = 12;

/// Lowest set bit of a 16-bit bitmap; -1 when none is set.
int lowestSetBit(const uint8_t bitmap[2]);

/// One 12-byte node of the create command's configuration descriptor.
struct LegacyConfigNode {
  uint8_t children;
  uint8_t type;
  uint8_t stripeOrPort;  ///< root: stripe code; drive: port
  uint8_t memberIndex;   ///< drive nodes
  uint8_t reserved[4];
  uint8_t capacity[4];  ///< sectors: the unit's, or what each drive gives
};
static_assert(sizeof(LegacyConfigNode) == 12);
static_assert(offsetof(LegacyConfigNode, capacity) == 8);

/// Type code of a drive node in the configuration descriptor.
constexpr uint8_t kLegacyDriveNode = 12;

/// A drive of a unit being created: its port and capacity in sectors.
struct LegacyCreateDrive {
  int port;
  uint64_t sectors;
};

/// What the create command is given, or the API error that refuses it.
struct LegacyCreatePlan {
  uint32_t apiError = 0;
  std::vector<LegacyConfigNode> nodes;
};

/// Checks the type, drive count and stripe code and builds the nodes with
/// their capacities (drives already checked for controller, port and use).
LegacyCreatePlan planLegacyCreate(int type, int stripeCode,
                                  const std::vector<LegacyCreateDrive>& drives);

}  // namespace zt
