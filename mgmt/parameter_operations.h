// The operations that are one parameter read or write, as data: which
// parameter serves the operation, for which kind of object, which bits of
// the value it concerns, and what must hold before it may run. The rows come
// from the MGMT_PARAMETER entries of operation_list.def; the main and
// extended back ends look them up by id. Operations with more to them have
// code of their own.
#pragma once

#include <cstdint>

#include "mgmt/operation_id.h"

namespace zt {

/// The object an operation's id names, which also picks the per-object table.
enum class Subject : uint8_t {
  kController,
  kDrive,  ///< tag 3; the table is base + port
  kUnit,   ///< tag 2, an existing unit; the table is base + unit number
};

/// What is checked before the parameter is touched.
enum class Precondition : uint8_t {
  kNone,
  kBattery,       ///< the controller has a battery unit (API error 0x4A)
  kLevelAbove35,  ///< feature level above 35 (API error 2)
  kLevelAbove36,  ///< feature level above 36 (API error 2)
};

enum class Access : uint8_t {
  kRead,
  kWrite,       ///< the caller's value, into the field
  kWriteFixed,  ///< `fixed`, into the field
};

struct ParameterOperation {
  OperationId operation;
  uint16_t table;  ///< the table, or the base of a per-object table
  uint16_t index;
  Subject subject;
  Access access;
  /// The field: (value >> shift) & mask; a mask of 0 means the whole value.
  /// Writing a field is a read-modify-write.
  uint32_t mask;
  uint8_t shift;
  uint32_t fixed;
  Precondition precondition;
  /// The read-modify-write holds the controller's management lock.
  bool locked;
};

/// The row of an operation served by the main back end; null when it is
/// not a plain parameter operation there.
const ParameterOperation* mainParameterOperation(OperationId operation);
/// The extended back end's row: its own, else the main back end's.
const ParameterOperation* extendedParameterOperation(OperationId operation);

/// Lock time asked for around settings' read-modify-writes.
constexpr uint32_t kSettingLockTimeout = 5000;

/// Battery presence word (table 0x8006, index 2).
constexpr uint32_t kBatteryUnitPresent = 0x1;
constexpr uint32_t kBatteryPackPresent = 0x2;

/// Battery status word (table 0x8006, index 64): the firmware's state bits,
/// and the bits a capacity test, a high-current test and stopping a test
/// are asked for with.
constexpr uint32_t kBatteryOnline = 0x1;
constexpr uint32_t kBatteryReady = 0x8;
constexpr uint8_t kBatteryVoltageShift = 4;
constexpr uint8_t kBatteryTemperatureShift = 8;
constexpr uint32_t kBatteryStatusFieldMask = 0xF;
constexpr uint32_t kBatteryStartTest = 0x10000;
constexpr uint32_t kBatteryStartHighCurrentTest = 0x20000;
constexpr uint32_t kBatteryStopTest = 0x40000;

/// Diagnostic trigger word (table 0x800B, index 2).
constexpr uint32_t kTriggerControllerReset = 0x1;
constexpr uint32_t kTriggerFirmwareAssert = 0x2;
constexpr uint32_t kTriggerDriveError = 0x4;
constexpr uint32_t kDiagnosticSaveOnce = 0x8000;

/// Unit cache policy byte (index 13) and read cache kind (index 29).
constexpr uint32_t kCacheReadOff = 0x01;
constexpr uint32_t kCacheWriteOn = 0x04;
constexpr uint32_t kReadCacheBasic = 0x20;

}  // namespace zt
