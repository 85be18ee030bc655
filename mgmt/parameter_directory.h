// The directory of firmware parameters that the main and extended back ends
// read and write: for every table and index its size in the firmware's
// parameter layout and whether the firmware accepts writes. Which operation
// reads a parameter is said by the operation (operation_list.def, or its
// back-end method). The virtual firmware builds its parameter store from the same
// table, so the two sides cannot drift apart.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zt {

/// Per-object tables are a base id plus the object's number.
enum class ParameterScope : uint8_t {
  kController,  ///< the table id is fixed
  kPort,        ///< base + port number (0..127)
  kUnit,        ///< base + unit number (0..63)
  kTask,        ///< base + schedule task number (see scheduleTaskNumber)
};

/// How the size column reads.
enum class ParameterSizeKind : uint8_t {
  kFixed,    ///< always exactly `size` bytes
  kUpTo,     ///< at most `size` bytes; the caller says how many
  kEntries,  ///< `size` bytes per entry, up to `maxEntries` entries
};

struct ParameterRow {
  uint16_t table;  ///< the table id, or the base of a per-object table
  uint16_t index;
  ParameterScope scope;
  ParameterSizeKind sizeKind;
  uint16_t size;        ///< bytes (per entry for kEntries)
  uint16_t maxEntries;  ///< kEntries only
  bool writable;        ///< the firmware accepts writes to it
};

/// Numbers of objects a per-object table spans.
constexpr int kParameterPorts = 128;
constexpr int kParameterUnits = 64;
/// Three schedules (rebuild, verify, self-test) of seven slots each.
constexpr int kScheduleKinds = 3;
constexpr int kScheduleSlots = 7;
constexpr int kParameterTasks = kScheduleKinds * kScheduleSlots;

/// Schedule task numbers: one per slot of each schedule, kind-major.
enum ScheduleKind : int { kScheduleRebuild = 0, kScheduleVerify = 1, kScheduleSelftest = 2 };
constexpr int scheduleTaskNumber(int kind, int slot) {
  return kind * kScheduleSlots + slot;
}

/// Table bases and ids.
enum ParameterTable : uint16_t {
  kTablePhys = 0x0001,
  kTableDrives = 0x0002,
  kTableUnits = 0x0003,
  kTableEnclosureSupport = 0x0008,
  kTableDriveMonitor = 0x0009,
  kTableDriveStatisticsBase = 0x0100,
  kTableDriveBase = 0x0200,
  kTableUnitBase = 0x0300,
  kTableControllerInfo = 0x0402,
  kTableControllerSettings = 0x0403,
  kTableEventCapture = 0x0407,
  kTableBattery = 0x8006,
  kTableDiagnostics = 0x800B,
  kTableBackgroundTasks = 0x840C,
  kTableScheduleBase = 0x8410,
};

/// Drive parameters more than one back-end file reads.
/// Table 0x0002, index 3: one status byte per port; kDrivePresent says a drive is there.
constexpr uint16_t kPortStatusIndex = 3;
constexpr uint8_t kDrivePresent = 0x80;
/// Table 0x0200+port: the unit the drive belongs to, and the enclosure
/// position and slot it sits in (0xFF: none).
constexpr uint16_t kDriveUnitIndex = 11;
constexpr uint16_t kDriveEnclosureIndex = 30;
constexpr uint16_t kDriveSlotIndex = 31;
/// Table 0x0403, index 57: one byte per port, 1 while the port detects
/// drives by itself (the auto-detect setting).
constexpr uint16_t kAutoDetectIndex = 57;

/// The whole directory, in the order the firmware documents its tables.
extern const ParameterRow kParameterDirectory[];
extern const size_t kParameterDirectorySize;

/// The row that addresses table/index, resolving per-object tables; null
/// when the firmware has no such parameter. `objectNumber` (may be null)
/// receives the port, unit or task number of a per-object table, else -1.
const ParameterRow* findParameter(uint16_t table, uint16_t index, int* objectNumber = nullptr);

/// The table id of a row for one object (the row's table for controller rows).
uint16_t parameterTableFor(const ParameterRow& row, int objectNumber);

/// Number of objects the row spans (1 for controller rows).
int parameterObjectCount(const ParameterRow& row);

/// Largest value the row can hold.
size_t parameterCapacity(const ParameterRow& row);

/// Value size of a fixed-size parameter as the firmware lays it out; 0 when
/// the parameter is unknown or has no fixed size.
size_t parameterSize(uint16_t table, uint16_t index);

}  // namespace zt
