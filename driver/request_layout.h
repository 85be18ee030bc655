// Byte layouts of the requests that pass between this program and the kernel
// drivers of the controller family. Both sides read and write exactly these
// offsets. All multi-byte fields are little-endian.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zt {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "request layouts are little-endian structs; a big-endian build needs byte swaps");

/// Requests of the command-queue family; each is also the ioctl request number.
enum DriverRequestCode : uint32_t {
  kRequestCompatibilityInfo = 0x101,
  kRequestNewestEvent = 0x102,
  kRequestOldestEvent = 0x103,
  kRequestNextEvent = 0x104,
  kRequestPreviousEvent = 0x105,
  kRequestTakeLock = 0x106,
  kRequestReleaseLock = 0x107,
  kRequestFirmwareCommand = 0x108,
};

/// Header statuses the command-queue drivers report (message table 6).
enum DriverStatus : uint32_t {
  kDriverStatusOk = 0,
  kDriverStatusNotLocked = 0x1001,
  kDriverStatusAlreadyLocked = 0x1002,
  kDriverStatusNoMoreEvents = 0x1003,
  kDriverStatusEventsClobbered = 0x1004,
};

/// Requests of the legacy family (8-bit ioctl request numbers).
enum LegacyRequestCode : unsigned long {
  kLegacyRequestEvent = 0x1C,
  kLegacyRequestCommand = 0x1F,
};

/// Supplied by the caller, updated by the driver.
struct RequestHeader {
  uint32_t requestCode;
  uint32_t status;  ///< 0, or a DriverStatus
  uint8_t reserved[12];
  uint32_t dataLength;  ///< bytes of data that follow the fixed part of the request
};
static_assert(sizeof(RequestHeader) == 24);
static_assert(offsetof(RequestHeader, requestCode) == 0);
static_assert(offsetof(RequestHeader, status) == 4);
static_assert(offsetof(RequestHeader, reserved) == 8);
static_assert(offsetof(RequestHeader, dataLength) == 20);

/// Bytes of the firmware command packet inside a CommandArea.
constexpr size_t kCommandPacketBytes = 896;
/// Bytes the firmware may use for its two error detail texts.
constexpr size_t kErrorDetailBytes = 98;
/// Value of CommandArea::headerSize on every request.
constexpr uint8_t kCommandHeaderSize = 0x80;

/// A 128-byte command header followed by the firmware command packet.
struct CommandArea {
  uint8_t reserved0[22];
  uint16_t firmwareErrorCode;  ///< set by the firmware when it fails the command
  uint8_t reserved1[2];
  /// Two consecutive NUL-terminated texts; the firmware may fill all 98 bytes
  /// without a terminator, so readers must bound them.
  char errorDetail[kErrorDetailBytes];
  uint8_t headerSize;
  uint8_t reserved2[3];
  uint8_t packet[kCommandPacketBytes];
};
static_assert(sizeof(CommandArea) == 1024);
static_assert(offsetof(CommandArea, firmwareErrorCode) == 22);
static_assert(offsetof(CommandArea, errorDetail) == 26);
static_assert(offsetof(CommandArea, headerSize) == 124);
static_assert(offsetof(CommandArea, packet) == 128);

/// Offset of the status byte within a firmware command packet (both families).
constexpr size_t kPacketStatusByte = 4;
/// Offset of the flags byte within a firmware command packet (both families).
constexpr size_t kPacketFlagsByte = 5;
static_assert(offsetof(CommandArea, packet) + kPacketStatusByte == 132);

/// The fixed part of a command-queue request; the data follows at offset 1536.
struct DriverRequest {
  RequestHeader header;
  uint8_t reserved[488];
  CommandArea area;
};
static_assert(sizeof(DriverRequest) == 1536);
static_assert(offsetof(DriverRequest, header) == 0);
static_assert(offsetof(DriverRequest, area) == 512);

/// The legacy family's 512-byte firmware command packet.
struct LegacyPacket {
  uint8_t opcode;       ///< opcode in the low 5 bits, scatter-gather offset in the high 3
  uint8_t sizeInWords;  ///< packet size in 32-bit words
  uint8_t requestId;
  uint8_t unit;
  uint8_t status;  ///< returned by the firmware; nonzero = the command failed
  uint8_t flags;   ///< returned by the firmware; high byte of the error code
  uint8_t fields[506];
};
static_assert(sizeof(LegacyPacket) == 512);
static_assert(offsetof(LegacyPacket, status) == kPacketStatusByte);
static_assert(offsetof(LegacyPacket, flags) == kPacketFlagsByte);
static_assert(offsetof(LegacyPacket, fields) == 6);

/// The fixed part of a legacy request; the data follows at offset 1024.
struct LegacyRequest {
  uint32_t dataLength;
  uint8_t reserved[508];
  LegacyPacket packet;
};
static_assert(sizeof(LegacyRequest) == 1024);
static_assert(offsetof(LegacyRequest, dataLength) == 0);
static_assert(offsetof(LegacyRequest, packet) == 512);

/// Bytes of parameter data in a ControllerEvent.
constexpr size_t kEventParameterBytes = 98;

/// One event as the command-queue drivers hand it out.
struct ControllerEvent {
  uint32_t sequence;   ///< 0 marks an empty ring slot
  uint32_t timeStamp;  ///< seconds since the epoch, controller clock
  uint16_t code;
  uint8_t severity;
  uint8_t retrieved;
  uint8_t repeatCount;
  uint8_t parameterLength;
  /// A NUL-terminated parameter text followed by a NUL-terminated description.
  char parameterData[kEventParameterBytes];
};
static_assert(sizeof(ControllerEvent) == 112);
static_assert(offsetof(ControllerEvent, sequence) == 0);
static_assert(offsetof(ControllerEvent, timeStamp) == 4);
static_assert(offsetof(ControllerEvent, code) == 8);
static_assert(offsetof(ControllerEvent, severity) == 10);
static_assert(offsetof(ControllerEvent, retrieved) == 11);
static_assert(offsetof(ControllerEvent, repeatCount) == 12);
static_assert(offsetof(ControllerEvent, parameterLength) == 13);
static_assert(offsetof(ControllerEvent, parameterData) == 14);

/// The event ring a `zw-sas` host exposes in sysfs ("zelto_aen_read").
constexpr size_t kEventRingSlots = 256;
constexpr size_t kEventRingBytes = kEventRingSlots * sizeof(ControllerEvent);
/// The ring is read in chunks of this size, each followed by a seek.
constexpr size_t kEventRingChunkBytes = 4096;
static_assert(kEventRingBytes == 28672);
static_assert(kEventRingBytes % kEventRingChunkBytes == 0);

/// A firmware interface level (SRL) with its branch and build.
struct FirmwareLevel {
  uint16_t srl;
  uint16_t branch;
  uint16_t build;
};
static_assert(sizeof(FirmwareLevel) == 6);

/// Offset of the letter that marks a virtual-machine driver in driverVersion.
constexpr size_t kVirtualDriverMarkOffset = 11;

struct CompatibilityInfo {
  char driverVersion[32];  ///< NUL-padded; 'v' at offset 11 = virtual-machine driver
  FirmwareLevel working;
  FirmwareLevel highest;   ///< highest level the driver supports
  FirmwareLevel lowest;    ///< lowest level the driver supports
  FirmwareLevel firmware;  ///< level of the firmware running on the controller
};
static_assert(sizeof(CompatibilityInfo) == 56);
static_assert(offsetof(CompatibilityInfo, working) == 32);
static_assert(offsetof(CompatibilityInfo, highest) == 38);
static_assert(offsetof(CompatibilityInfo, lowest) == 44);
static_assert(offsetof(CompatibilityInfo, firmware) == 50);

/// Data length of a compatibility request; only the first 56 bytes carry meaning.
constexpr uint32_t kCompatibilityRequestBytes = 128;

/// Data of the lock requests (0x106/0x107).
struct LockRequestData {
  uint32_t timeout;  ///< lock time the caller asks for; 0 on release
  uint32_t reserved[2];
};
static_assert(sizeof(LockRequestData) == 12);

}  // namespace zt
